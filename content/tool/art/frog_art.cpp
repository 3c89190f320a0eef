// Frogs, worlds and menus of the frog tongue game, in the game's pastel style with soft dark outlines.
#include "content/tool/art/frog_art.h"

#include <cmath>
#include <string>

#include "content/tool/frog_content.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");

// A stretched job with its pixels per unit set, for pictures placed in the game's world. That
// number fixes the world size: 720 x 960 at 75 is 9.6 by 12.8 units, and a 128 pixel wide body at
// 128 is 1 unit wide.
PictureJob Sized(std::string name, int w, int h, float pixelsPerUnit, std::function<void(Painter&)> draw) {
  PictureJob job = StretchedJob(std::move(name), w, h, std::move(draw));
  job.pixelsPerUnit = pixelsPerUnit;
  return job;
}

// Every offset and radius is multiplied by s, so the cloud keeps its form at any size around x, y.
// It leaves the outline at 3 whatever it was before, so callers must set their own width
// afterwards.
void Cloud(Painter& p, double x, double y, double s, Rgb colour) {
  p.Outline(0);
  p.Ellipse(x, y, 12 * s, 6 * s, colour), p.Circle(x - 6 * s, y + 1 * s, 5 * s, colour);
  p.Circle(x + 7 * s, y + 2 * s, 4.5 * s, colour), p.Circle(x + 1 * s, y - 4 * s, 6 * s, colour);
  p.Outline(3);
}

// Paints sky, clouds, hills and ground flecks in that order. The index is the world's place in the
// list and serves just to shift the hills.
void Backdrop(Painter& p, const FrogWorld& w, int index) {
  p.VerticalGradient(0, 100, Hex(w.sky), Hex(w.skyLow));
  // The remainders vary place and size in a fixed way: cloud 1 is at 12 + 20 + 6 = 38 across and
  // 10 + 7 = 17 down with scale 1.1.
  for (int i = 0; i < 5; ++i)
    Cloud(p, 12 + 20 * i + (i % 2) * 6, 10 + (i * 37) % 30, 0.9 + 0.2 * (i % 3), Lighter(Hex(w.sky), 0.6));
  p.Outline(0);
  // The polygon starts and ends at the bottom corners, so the ground is filled down to the edge
  // beneath the wavy top.
  std::vector<std::pair<double, double>> hills{{0, 100}};
  // Thirteen points from x 0 to 100; 100.0 keeps the division from being cut to whole numbers. The
  // height swings 4 either side of 78, and the index moves the phase: the left edge is at 78 for
  // world 0 and about 74.6 for world 1.
  for (int i = 0; i <= 12; ++i) hills.emplace_back(100.0 * i / 12, 78 - 4 * std::sin(i * 0.9 + index));
  hills.emplace_back(100, 100);
  p.Polygon(hills, Hex(w.ground));
  for (int i = 0; i < 7; ++i) p.Ellipse(7 + 14 * i, 90 + (i % 2) * 3, 2.4, 1.8, Lighter(Hex(w.ground), 0.35));
  p.Outline(3);
}

// Has no face, since the head is a picture of its own. The feet go first so that the body overlaps
// them.
void FrogBody(Painter& p, const FrogWorld& w) {
  p.Outline(4);
  p.Ellipse(22, 80, 18, 12, Darker(Hex(w.skin), 0.1));  // feet
  p.Ellipse(78, 80, 18, 12, Darker(Hex(w.skin), 0.1));
  p.Ellipse(50, 62, 40, 34, Hex(w.skin));
  p.Outline(0);
  p.Ellipse(50, 68, 24, 22, Hex(w.belly));
  p.Shine(34, 48, 8, 5);
}

void FrogHead(Painter& p, const FrogWorld& w) {
  p.Outline(4);
  p.Ellipse(50, 62, 44, 30, Hex(w.skin));
  // The eye bumps come after the head and the whites after the bumps; each layer needs the one
  // below it already painted.
  p.Circle(28, 36, 18, Hex(w.skin)), p.Circle(72, 36, 18, Hex(w.skin));
  p.Circle(28, 34, 11, kWhite), p.Circle(72, 34, 11, kWhite);
  p.Outline(0);
  // The pupils are 2 units nearer the middle than the whites, so the frog looks slightly inwards.
  p.Circle(30, 36, 6, kInk), p.Circle(70, 36, 6, kInk);
  p.Circle(32, 33, 2, kWhite), p.Circle(72, 33, 2, kWhite);
  p.Ellipse(24, 64, 6, 3.5, Hex("#f5a3b8")), p.Ellipse(76, 64, 6, 3.5, Hex("#f5a3b8"));
  // The angles are centred on pi / 2, the lowest point of the circle, which keeps the smile level.
  p.Arc(50, 62, 14, 0.3, 2.84, 3.5, kInk);
}

void Platform(Painter& p, const FrogWorld& w, bool start) {
  p.Outline(4);
  p.RoundRect(3, 18, 94, 64, 30, Hex(w.platform));
  p.Outline(0);
  p.RoundRect(6, 58, 88, 18, 9, Hex(w.platformEdge));
  // The start platform's picture is wider, so it gets more dots, closer together in box units: six
  // end at 16 + 5 * 14 = 86, four end at 16 + 3 * 22 = 82.
  for (int i = 0; i < (start ? 6 : 4); ++i)
    p.Circle(16 + i * (start ? 14 : 22), 34, 3, Lighter(Hex(w.platform), 0.4));
  p.Shine(30, 30, 14, 4, 0.4);
}

void Fly(Painter& p, const std::string& kind) {
  // Kinds other than "Bee" and "Moth" get the grey body; the stripes below belong to the bee
  // alone.
  const Rgb body = kind == "Bee" ? Hex("#f6cf5c") : kind == "Moth" ? Hex("#c9b3f0") : Hex("#6f7a8a");
  p.Outline(3);
  p.Ellipse(34, 34, 20, 14, Mix(kWhite, Hex("#cfeeff"), 0.5));  // wings
  p.Ellipse(66, 34, 20, 14, Mix(kWhite, Hex("#cfeeff"), 0.5));
  p.Outline(4);
  p.Ellipse(50, 60, 22, 26, body);
  if (kind == "Bee") {
    p.Line(30, 58, 70, 58, 5, kInk);
    p.Line(32, 70, 68, 70, 5, kInk);
  }
  p.Outline(0);
  p.Circle(42, 48, 5, kWhite), p.Circle(58, 48, 5, kWhite);
  p.Circle(43, 49, 2.5, kInk), p.Circle(57, 49, 2.5, kInk);
}

void Element(Painter& p, const std::string& kind) {
  p.Outline(3);
  if (kind == "Bubble") {
    p.Circle(50, 50, 40, Hex("#d8f2ff"));
    p.Shine(38, 36, 12, 8, 0.8);
  } else if (kind == "Snowflake") {
    for (int i = 0; i < 6; ++i) {
      // Six arms, 60 degrees apart; arm 0 ends at 90, 50 and arm 1 at about 70, 84.6. The disc
      // that follows covers the point where they meet.
      const double a = i * M_PI / 3;
      p.Line(50, 50, 50 + 40 * std::cos(a), 50 + 40 * std::sin(a), 7, kWhite);
    }
    p.Circle(50, 50, 10, kWhite);
  } else {  // candy
    // Any kind other than "Bubble" or "Snowflake" comes here. The wrapper ends go first so that
    // the sweet covers their inner tips.
    p.Polygon({{8, 36}, {24, 50}, {8, 64}}, Hex("#f6a5c0"));
    p.Polygon({{92, 36}, {76, 50}, {92, 64}}, Hex("#f6a5c0"));
    p.Circle(50, 50, 28, Hex("#fff3d6"));
    p.Outline(0);
    p.Arc(50, 50, 16, 0, 4.5, 7, Hex("#f28aa5"));
  }
}

void Spikes(Painter& p, bool pointingUp) {
  p.Outline(0);
  // The downward strip is the upward one mirrored top to bottom: each y becomes 100 - y, so 75
  // turns into 25 and 8 into 92. The teeth start 5 units inside the bar, which leaves no gap.
  p.RoundRect(0, pointingUp ? 70 : 0, 100, 30, 0, Hex("#9a8fa6"));
  p.Outline(3);
  for (int i = 0; i < 16; ++i) {
    // Sixteen teeth of 6.25 make exactly 100, so the row fills the strip from edge to edge with no
    // half tooth.
    const double x = i * 6.25;
    if (pointingUp)
      p.Polygon({{x, 75}, {x + 3.1, 8}, {x + 6.25, 75}}, Hex("#d9d3e0"));
    else
      p.Polygon({{x, 25}, {x + 3.1, 92}, {x + 6.25, 25}}, Hex("#d9d3e0"));
  }
}

// The outline is off on return, so a symbol that wants a border has to set it first.
void Button(Painter& p, Rgb fill) {
  p.Outline(5);
  p.Circle(50, 50, 44, fill);
  p.Outline(0);
  p.Shine(36, 30, 16, 8);
}

void Speaker(Painter& p, bool on) {
  Button(p, on ? Hex("#8fd18b") : Hex("#c9c2cf"));
  p.Outline(3);
  p.Polygon({{28, 40}, {40, 40}, {56, 26}, {56, 74}, {40, 60}, {28, 60}}, kWhite);
  if (on) {
    // Two arcs about one centre, 0.9 radians above and below the level line, make the sound waves
    // on the right; the off look puts a cross in that place.
    p.Arc(58, 50, 12, -0.9, 0.9, 4, kWhite);
    p.Arc(58, 50, 22, -0.9, 0.9, 4, kWhite);
  } else {
    p.Line(64, 38, 80, 62, 6, Hex("#f28a8a"));
    p.Line(80, 38, 64, 62, 6, Hex("#f28a8a"));
  }
}

}  // namespace

std::vector<PictureJob> FrogPictures() {
  std::vector<PictureJob> jobs;
  const std::vector<FrogWorld>& worlds = FrogWorlds();
  // Each world adds seven pictures. The callbacks copy the world, and the backdrop also copies i,
  // because both loop variables are gone when the jobs run.
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const FrogWorld& w = worlds[i];
    jobs.push_back(Sized("Frog/Backdrop/" + w.character, 720, 960, 75,
                         [w, i](Painter& p) { Backdrop(p, w, static_cast<int>(i)); }));
    jobs.push_back(Sized("Frog/Body/" + w.character, 128, 112, 128, [w](Painter& p) { FrogBody(p, w); }));
    jobs.push_back(Sized("Frog/Head/" + w.character, 128, 96, 128, [w](Painter& p) { FrogHead(p, w); }));
    jobs.push_back(
        Sized("Frog/Platform/" + w.character, 200, 100, 100, [w](Painter& p) { Platform(p, w, false); }));
    jobs.push_back(
        Sized("Frog/StartPlatform/" + w.character, 320, 110, 100, [w](Painter& p) { Platform(p, w, true); }));
    // The fly and the element are named after their kind and not the character, so these names
    // stay unique only while no two worlds share a kind.
    jobs.push_back(Sized("Frog/Fly/" + w.fly, 64, 64, 100, [w](Painter& p) { Fly(p, w.fly); }));
    jobs.push_back(
        Sized("Frog/Element/" + w.element, 96, 96, 100, [w](Painter& p) { Element(p, w.element); }));
  }
  jobs.push_back(Sized("Frog/TongueTip", 48, 48, 120, [](Painter& p) {
    p.Outline(5);
    p.Circle(50, 50, 42, Hex("#f28aa5"));
    p.Shine(38, 36, 12, 8);
  }));
  // A flat fill has no border or shading to distort when it is stretched, and it has the tip's
  // colour, so the two join without a seam.
  jobs.push_back(Sized("Frog/Tongue", 16, 16, 100, [](Painter& p) { p.Fill(Hex("#f28aa5")); }));
  jobs.push_back(Sized("Frog/Indicator", 48, 128, 100, [](Painter& p) {
    p.Outline(4);
    p.Polygon({{50, 4}, {90, 30}, {62, 30}, {62, 96}, {38, 96}, {38, 30}, {10, 30}}, Hex("#fff3d6"));
  }));
  jobs.push_back(Sized("Frog/SpikesUp", 512, 64, 64, [](Painter& p) { Spikes(p, true); }));
  jobs.push_back(Sized("Frog/SpikesDown", 512, 64, 64, [](Painter& p) { Spikes(p, false); }));
  jobs.push_back(Sized("Frog/Coin", 64, 64, 100, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 40, Hex("#f6cf5c"));
    p.Outline(0);
    p.Star(50, 52, 20, Hex("#fff3d6"));
  }));
  jobs.push_back(Sized("Frog/Crash", 128, 128, 100, [](Painter& p) {
    p.Outline(4);
    p.Star(50, 50, 44, Hex("#f6a05c"));
    p.Star(50, 50, 24, Hex("#f6cf5c"));
  }));
  jobs.push_back(Sized("Frog/Smoke", 128, 128, 100, [](Painter& p) {
    p.Outline(3);
    p.Circle(36, 60, 22, Hex("#eeeaf2")), p.Circle(64, 58, 24, Hex("#eeeaf2")), p.Circle(50, 38, 24, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/SoundOn", 128, 128, [](Painter& p) { Speaker(p, true); }));
  jobs.push_back(StretchedJob("Frog/UI/SoundOff", 128, 128, [](Painter& p) { Speaker(p, false); }));
  jobs.push_back(StretchedJob("Frog/UI/Pause", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    p.RoundRect(32, 28, 12, 44, 4, kWhite), p.RoundRect(56, 28, 12, 44, 4, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/Play", 128, 128, [](Painter& p) {
    Button(p, Hex("#8fd18b"));
    p.Outline(3);
    p.Polygon({{38, 26}, {74, 50}, {38, 74}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/Restart", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6cf5c"));
    // Leaves about 1.3 radians open at the upper right for the arrowhead, which hides the arc's
    // end near 67, 36.
    p.Arc(50, 50, 22, 0.6, 5.6, 8, kWhite);
    p.Outline(0);
    p.Polygon({{66, 22}, {80, 38}, {60, 42}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/Home", 128, 128, [](Painter& p) {
    Button(p, Hex("#c9b3f0"));
    p.Outline(3);
    p.Polygon({{50, 24}, {78, 48}, {70, 48}, {70, 74}, {30, 74}, {30, 48}, {22, 48}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/Shop", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6a5c0"));
    p.Outline(3);
    p.RoundRect(28, 40, 44, 34, 6, kWhite);
    // The upper half circle, centred on the bag's top edge at y 40, forms the handle.
    p.Arc(50, 40, 12, 3.14, 6.28, 5, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/City", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    p.RoundRect(24, 44, 20, 32, 3, kWhite), p.RoundRect(46, 30, 18, 46, 3, kWhite);
    p.RoundRect(66, 50, 12, 26, 3, kWhite);
  }));
  jobs.push_back(StretchedJob("Frog/UI/Credits", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6cf5c"));
    p.Text("i", 50, 52, 48, kWhite);
  }));
  // Just the plate in the shape of a frog's head; no lettering is painted into it.
  jobs.push_back(StretchedJob("Frog/UI/Title", 640, 240, [](Painter& p) {
    p.Outline(5);
    p.RoundRect(4, 14, 92, 72, 30, Hex("#8fd18b"));
    p.Outline(0);
    p.Shine(30, 30, 24, 8);
    p.Circle(14, 20, 10, Hex("#8fd18b")), p.Circle(86, 20, 10, Hex("#8fd18b"));
  }));
  // "Fly" matches neither named kind, so the icon is the plain grey fly whatever the world.
  jobs.push_back(StretchedJob("Frog/UI/FlyIcon", 96, 96, [](Painter& p) { Fly(p, "Fly"); }));
  jobs.push_back(StretchedJob("Frog/UI/Fade", 16, 16, [](Painter& p) { p.Fill(kWhite); }));
  return jobs;
}

}  // namespace content::art
