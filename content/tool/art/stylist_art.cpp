// Drawn in a 100 x 100 box, in the creator's pastel style; the colour pad is painted edge to edge with
// no outline, since every pixel of it is a colour the player may pick.
#include "content/tool/art/stylist_art.h"

#include <functional>
#include <string>
#include <utility>

namespace content::art {
namespace {

// Builds the jobs for the stylist's interface pictures, all named under "UI/Stylist/". The colour
// pad is painted straight on the cairo context as two layered gradients, while the other pictures
// use the painter's shapes. The shirt and the face are shared recipes whose parameter selects the
// variant, so both buttons of a pair keep the same outline and size.
const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");
const Rgb kBlush = Hex("#f6a5c0");
const Rgb kSkin = Hex("#fff1e8");

PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob("UI/Stylist/" + std::move(name), w, h, std::move(draw));
}

// Hues from left to right, full colour at the top fading to white at the bottom.
void ColourPad(Painter& p) {
  cairo_t* cr = p.Cairo();
  cairo_pattern_t* hues = cairo_pattern_create_linear(0, 0, 100, 0);
  // Seven stops, 60 degrees apart: i = 2 puts hue 120 at 2/6 of the width. Between two such stops
  // a full colour changes in one channel, so straight blends pass through the right hues.
  for (int i = 0; i <= 6; ++i) {
    const Rgb c = Hue(i * 60.0, 1.0, 0.5);
    cairo_pattern_add_color_stop_rgb(hues, i / 6.0, c.r, c.g, c.b);
  }
  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_set_source(cr, hues);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so this releases just the one that the create call
  // gave us.
  cairo_pattern_destroy(hues);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, 100);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 1, 1, 1, 0);
  // The white layer ends at 0.92, so a trace of hue is left on the bottom edge: a channel of 0
  // rises to 0.92 there, not to 1.
  cairo_pattern_add_color_stop_rgba(fade, 1.0, 1, 1, 1, 0.92);
  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

void Shirt(Painter& p, Rgb colour) {
  p.Outline(4);
  // The points mirror around x = 50: the sleeve tip at (14, 36) answers the one at (86, 36). Move
  // them in pairs.
  p.Polygon({{30, 20},
             {42, 16},
             {50, 24},
             {58, 16},
             {70, 20},
             {86, 36},
             {76, 46},
             {70, 40},
             {70, 84},
             {30, 84},
             {30, 40},
             {24, 46},
             {14, 36}},
            colour);
  p.Heart(50, 54, 8, kWhite);
}

// A small face: the first layout keeps the eyes high, the second sets them lower and wider.
void Face(Painter& p, bool second) {
  p.Outline(4);
  p.Circle(50, 52, 40, kSkin);
  // The first layout puts the eyes at x 34 and 66, y 46; the second at x 30 and 70, y 58. The
  // mouth and cheeks drop by 8 with it.
  const double eyeY = second ? 58 : 46, eyeX = second ? 20 : 16;
  p.Circle(50 - eyeX, eyeY, 7, kInk), p.Circle(50 + eyeX, eyeY, 7, kInk);
  // Both glints sit 2 left of and 3 above their eye's centre, so the light comes from one side and
  // is not mirrored.
  p.Shine(48 - eyeX, eyeY - 3, 2.5, 2, 0.9), p.Shine(48 + eyeX, eyeY - 3, 2.5, 2, 0.9);
  // The angles 0.5 and 2.64 add up to about pi, which centres the arc on straight down and makes a
  // level smile.
  p.Arc(50, second ? 70 : 62, 9, 0.5, 2.64, 4, kInk);
  p.Outline(0);
  p.Ellipse(26, second ? 72 : 64, 7, 4, kBlush), p.Ellipse(74, second ? 72 : 64, 7, 4, kBlush);
}

}  // namespace

std::vector<PictureJob> StylistPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Job("ColorPad", 256, 256, ColourPad));
  jobs.push_back(Job("Picker", 96, 96, [](Painter& p) {
    p.Outline(4);
    p.Blob({{18, 50}, {30, 20}, {66, 14}, {88, 40}, {82, 66}, {60, 62}, {56, 82}, {30, 80}}, kWhite);
    const Rgb dots[] = {Hex("#f07a7a"), Hex("#f5c84c"), Hex("#8fd18b"), Hex("#7fb3f5"), Hex("#c9b3f0")};
    const double at[][2] = {{32, 42}, {46, 28}, {64, 28}, {74, 44}, {40, 64}};
    p.Outline(2);
    // Dot i takes its place from at[i], so the two tables must keep the same length as the loop's
    // count.
    for (int i = 0; i < 5; ++i) p.Circle(at[i][0], at[i][1], 7, dots[i]);
  }));
  jobs.push_back(Job("ClothesOn", 96, 96, [](Painter& p) { Shirt(p, Hex("#7fb3f5")); }));
  jobs.push_back(Job("ClothesOff", 96, 96, [](Painter& p) {
    Shirt(p, Hex("#e9e4ec"));
    p.Line(20, 20, 80, 84, 8, Hex("#f07a7a"));
  }));
  jobs.push_back(Job("FaceFirst", 96, 96, [](Painter& p) { Face(p, false); }));
  jobs.push_back(Job("FaceSecond", 96, 96, [](Painter& p) { Face(p, true); }));
  jobs.push_back(Job("Smoke", 160, 160, [](Painter& p) {
    p.Outline(0);
    const double puffs[][3] = {{50, 56, 26}, {30, 50, 18}, {70, 48, 20},
                               {44, 34, 16}, {62, 70, 18}, {36, 70, 14}};
    for (const auto& c : puffs) p.Circle(c[0], c[1], c[2], Hex("#f4eef8"));
    // A second pass, so that no later puff covers an earlier highlight. The first puff, of radius
    // 26, gets its shine at (42.2, 46.9).
    for (const auto& c : puffs) p.Shine(c[0] - c[2] * 0.3, c[1] - c[2] * 0.35, c[2] * 0.4, c[2] * 0.25, 0.7);
  }));
  jobs.push_back(Job("PriceTag", 160, 48, [](Painter& p) {
    p.Outline(3);
    p.RoundRect(4, 8, 92, 84, 40, Hex("#fff8e0"));
  }));
  return jobs;
}

}  // namespace content::art
