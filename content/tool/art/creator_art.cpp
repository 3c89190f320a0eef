// Drawn in a 100 x 100 box; the tabs and swatches are white so the screen tints them.
#include "content/tool/art/creator_art.h"

#include <functional>
#include <string>
#include <utility>

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");
const Rgb kBlush = Hex("#f6a5c0");

// Puts every name under the creator's folder, so "TabHead" becomes "UI/Creator/TabHead".
PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob("UI/Creator/" + std::move(name), w, h, std::move(draw));
}

// The feature icons, one per tab, in tab order.
const std::vector<std::pair<std::string, std::function<void(Painter&)>>>& TabIcons() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // first string of each entry becomes part of the picture's name.
  static const std::vector<std::pair<std::string, std::function<void(Painter&)>>> icons = {
      {"Head", [](Painter& p) { p.Circle(50, 54, 34, kBlush), p.Shine(40, 40, 10, 6); }},
      {"Ears",
       [](Painter& p) {
         p.Polygon({{18, 80}, {30, 18}, {46, 74}}, kBlush);
         p.Polygon({{54, 74}, {70, 18}, {82, 80}}, kBlush);
       }},
      {"Eyes",
       [](Painter& p) {
         p.Ellipse(50, 52, 34, 24, kWhite), p.Circle(50, 52, 15, kInk), p.Shine(44, 46, 5, 4, 0.9);
       }},
      {"Brows", [](Painter& p) { p.Arc(50, 74, 36, 3.6, 5.8, 10, Hex("#7a5040")); }},
      {"Nose",
       [](Painter& p) {
         p.Blob({{30, 40}, {70, 40}, {50, 70}}, Hex("#f28aa5")), p.Shine(46, 46, 8, 4);
       }},
      {"Mouth", [](Painter& p) { p.Arc(50, 38, 28, 0.5, 2.64, 8, kInk); }},
      {"Pattern",
       [](Painter& p) {
         p.Circle(32, 34, 12, Hex("#c9b3f0")), p.Circle(66, 40, 9, Hex("#c9b3f0"));
         p.Circle(44, 68, 14, Hex("#c9b3f0")), p.Circle(74, 72, 7, Hex("#c9b3f0"));
       }},
  };
  return icons;
}

// Draws the sign as strokes and a ring. The male ring sits low and left at 42, 58 to leave room
// for the arrow to 78, 22; the female ring sits high at 50, 40 above its stem and crossbar.
void GenderSign(Painter& p, bool male, Rgb ring) {
  p.Outline(0);
  p.Line(50, 50, male ? 78 : 50, male ? 22 : 88, 8, ring);
  if (male) {
    p.Line(78, 22, 60, 22, 8, ring);
    p.Line(78, 22, 78, 40, 8, ring);
  } else {
    p.Line(36, 76, 64, 76, 8, ring);
  }
  // Both stems start at 50, 50, which is inside the ring, so the disc has to come after them to
  // cover that end and before the ring that frames it.
  p.Circle(male ? 42 : 50, male ? 58 : 40, 20, kWhite);
  // 6.2832 is a full turn in radians.
  p.Arc(male ? 42 : 50, male ? 58 : 40, 20, 0, 6.2832, 8, ring);
}

// The unchosen look swaps the button's colour for grey and greys the sign; the shapes stay the
// same, so the two pictures can replace each other without a jump.
void GenderButton(Painter& p, bool male, bool chosen) {
  const Rgb base = male ? Hex("#7fb3f5") : Hex("#f6a5c0");
  p.Outline(4);
  p.Circle(50, 52, 44, chosen ? base : Hex("#e9e4ec"));
  p.Shine(38, 30, 14, 8);
  GenderSign(p, male, chosen ? kWhite : Hex("#b5aebb"));
}

}  // namespace

std::vector<PictureJob> CreatorPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Job("Tab", 128, 112, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(4, 6, 92, 90, 28, kWhite);
    p.Shine(34, 22, 20, 7, 0.4);
  }));
  // Icons are separate pictures from the plain "Tab" behind them. The job gets its own copy of the
  // draw function.
  for (const auto& [name, draw] : TabIcons()) jobs.push_back(Job("Tab" + name, 96, 96, draw));
  jobs.push_back(Job("PartSlot", 112, 112, [](Painter& p) {
    p.Outline(3);
    p.RoundRect(4, 4, 92, 92, 22, Hex("#fff6fa"));
  }));
  jobs.push_back(Job("Swatch", 80, 80, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 42, kWhite);
    p.Shine(38, 32, 12, 7, 0.5);
  }));
  jobs.push_back(Job("Check", 96, 96, [](Painter& p) {
    // Both strokes share the point 42, 72, which joins them into one tick.
    p.Line(22, 52, 42, 72, 12, kWhite), p.Line(42, 72, 78, 30, 12, kWhite);
  }));
  jobs.push_back(Job("Cross", 96, 96, [](Painter& p) {
    p.Line(28, 28, 72, 72, 12, kWhite), p.Line(72, 28, 28, 72, 12, kWhite);
  }));
  // Gives GenderMaleOn, GenderMaleOff, GenderFemaleOn and GenderFemaleOff, in that order. The
  // flags are captured by value because the loop variables are gone when the callback runs.
  for (bool male : {true, false})
    for (bool chosen : {true, false})
      jobs.push_back(Job(std::string(male ? "GenderMale" : "GenderFemale") + (chosen ? "On" : "Off"), 128,
                         128, [male, chosen](Painter& p) { GenderButton(p, male, chosen); }));
  return jobs;
}

}  // namespace content::art
