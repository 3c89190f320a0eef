// The rocket runner in the game's pastel style with soft dark outlines: a round little rocket, lilac
// moon rocks, a friendly saucer and a starry sky that repeats every 8 units.
#include "content/tool/art/rocket_art.h"

#include <cmath>
#include <string>
#include <tuple>

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");
const Rgb kRock = Hex("#b9a6d6");
const Rgb kRockDark = Hex("#9583b8");
const Rgb kGold = Hex("#f6cf5c");

// Drawn in logical units whose shorter side spans 100.
PictureJob Unit(std::string name, int w, int h, float pixelsPerUnit, std::function<void(Painter&)> draw) {
  // Both fields are set after StretchedJob has filled in the rest. The last one ties pixels to the
  // size in the game: a rock column of 77 by 512 pixels at 64 pixels per unit comes out about 1.2
  // units wide and 8 high.
  PictureJob job = StretchedJob(std::move(name), w, h, std::move(draw));
  job.unit = 100;
  job.pixelsPerUnit = pixelsPerUnit;
  return job;
}

// The nose points right. The wreck keeps the same outline shapes, so either picture can stand in
// the other's place; it only changes colours, drops the flame and the window's glint, and adds two
// cracks.
void Ship(Painter& p, bool wreck) {
  const Rgb body = wreck ? Hex("#b8b0bf") : Hex("#fff3e6");
  const Rgb trim = wreck ? Hex("#8c8494") : Hex("#f28a8a");
  // Drawn first because the flame's flat end at x = 30 has to disappear under the hull, which
  // starts at x = 62 - 38 = 24.
  if (!wreck) {  // the flame behind
    p.Outline(3);
    p.Polygon({{30, 40}, {4, 50}, {30, 60}}, Hex("#f6a05c"));
    p.Outline(0);
    p.Polygon({{30, 44}, {14, 50}, {30, 56}}, kGold);
  }
  p.Outline(4);
  // The fins' roots reach in to y = 30 and 70, inside the hull's span of 28 to 72, and the hull
  // drawn next covers them.
  p.Polygon({{48, 30}, {34, 12}, {62, 30}}, trim);  // fins
  p.Polygon({{48, 70}, {34, 88}, {62, 70}}, trim);
  p.Ellipse(62, 50, 38, 22, body);
  p.Polygon({{92, 50}, {84, 38}, {84, 62}}, trim);
  p.Circle(68, 50, 11, wreck ? Hex("#6f6878") : Hex("#8cc8f0"));
  p.Outline(0);
  if (!wreck) p.Shine(64, 46, 4, 3, 0.8);
  p.Shine(56, 36, 16, 4, 0.5);
  if (wreck) {
    p.Line(40, 40, 52, 60, 3, kInk), p.Line(80, 42, 74, 58, 3, kInk);
  }
}

void RockColumn(Painter& p, bool top, bool damaged) {
  // The shorter side, 77 pixels, counts as 100 units, so a column 512 pixels high is about 665
  // units high. Everything along its length is worked out from this value.
  const double h = p.H();
  p.Outline(5);
  // One end is pushed past the picture so that only the free end shows its full rounding: a top
  // column runs from -20 to h - 4, a bottom one from 4 to h + 20.
  p.RoundRect(6, top ? -20 : 4, 88, h + 16, 30, kRock);
  p.Outline(0);
  // Seven spots spread evenly from y = 40 to h - 40, about 97 units apart for a height of 665,
  // alternating between x = 30 and x = 68.
  for (int i = 0; i < 7; ++i) {
    const double y = 40 + i * (h - 80) / 6;
    p.Ellipse(30 + (i % 2) * 38, y, 12, 9, kRockDark);
  }
  p.Shine(28, top ? h - 60 : 60, 10, 30, 0.35);
  // The three cracks meet 60 units from the free end. For a top column that end is at h, so each y
  // is mirrored as h minus the same distance.
  if (damaged) {
    p.Line(20, top ? h - 110 : 110, 60, top ? h - 60 : 60, 5, kInk);
    p.Line(60, top ? h - 60 : 60, 44, top ? h - 20 : 20, 5, kInk);
    p.Line(60, top ? h - 60 : 60, 84, top ? h - 90 : 90, 4, kInk);
  }
}

void Enemy(Painter& p, bool damaged) {
  p.Outline(4);
  // The dome reaches down to y = 56 and the saucer, drawn over it, starts at 42, so the dome seems
  // to sit inside.
  p.Ellipse(50, 36, 22, 20, Hex("#bfeec0"));  // the dome
  p.Ellipse(50, 58, 44, 16, damaged ? Hex("#c9b3b3") : Hex("#f6a5c0"));
  p.Outline(0);
  p.Circle(42, 34, 5, kInk), p.Circle(58, 34, 5, kInk);
  p.Circle(43, 33, 1.8, kWhite), p.Circle(59, 33, 1.8, kWhite);
  for (int i = 0; i < 4; ++i) p.Circle(22 + i * 19, 60, 4, kGold);
  p.Shine(36, 26, 8, 4);
  if (damaged) p.Line(24, 52, 44, 66, 4, kInk), p.Line(60, 50, 74, 64, 4, kInk);
}

// Leaves the outline switched off, so a caller that wants a lined symbol on the button sets the
// width again afterwards.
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
  // The arcs span 0.9 radians to either side of the angle 0, which points right, so they open away
  // from the speaker as two waves. Switched off, a cross takes their place.
  if (on) {
    p.Arc(58, 50, 12, -0.9, 0.9, 4, kWhite);
    p.Arc(58, 50, 22, -0.9, 0.9, 4, kWhite);
  } else {
    p.Line(64, 38, 80, 62, 6, Hex("#f28a8a"));
    p.Line(80, 38, 64, 62, 6, Hex("#f28a8a"));
  }
}

// The far sky: stars laid out once per half, so the picture repeats at its middle.
void StarLayer(Painter& p) {
  p.VerticalGradient(0, p.H(), Hex("#2b2a5c"), Hex("#5a4a8a"));
  // The picture is 16 game units wide, so half of it is one period. Both copies run through the
  // same indices, which gives each star the same height, size and colour half a picture further
  // on.
  const double half = p.W() / 2;
  p.Outline(0);
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < 26; ++i) {
      const double x = copy * half + std::fmod(i * 37.3, half);
      // Remainders of fixed steps scatter the stars without random numbers, so each run gives the
      // same sky. The result stays between 3 and H - 3, clear of the top and bottom edges.
      const double y = std::fmod(i * 23.7 + 7, p.H() - 6) + 3;
      const double r = 0.5 + (i % 3) * 0.45;
      // Indices 0, 5, 10, 15, 20 and 25 become pointed stars; the other twenty are plain dots with
      // a tint that cycles in four steps.
      if (i % 5 == 0)
        p.Star(x, y, r * 2.2, Hex("#fff3d6"));
      else
        p.Circle(x, y, r, Mix(kWhite, Hex("#ffe78a"), (i % 4) / 4.0));
    }
}

// Small far planets and a soft nebula, high and low so the middle stays clear for the play.
void PlanetLayer(Painter& p) {
  // Half the width is about 73 units here, and the shapes keep to roughly 10 to 64 within each
  // copy, so none is cut by the seam. No background is painted, so the stars behind can show.
  const double half = p.W() / 2;
  for (int copy = 0; copy < 2; ++copy) {
    const double x0 = copy * half;
    p.Outline(0);
    p.Ellipse(x0 + 24, 14, 12, 4, Hex("#4a4a86"));
    p.Ellipse(x0 + 32, 16, 8, 3, Hex("#55559a"));
    p.Outline(2);
    p.Circle(x0 + 56, 10, 4.5, Hex("#f6a5c0"));
    p.Outline(0);
    p.Shine(x0 + 54.5, 8.5, 1.6, 1);
    p.Outline(1.5);
    p.Arc(x0 + 56, 10, 6.5, 2.8, 6.8, 1.2, Hex("#ffe78a"));
    p.Outline(2);
    p.Circle(x0 + 14, 86, 3, Hex("#8cc8f0"));
    p.Outline(0);
    p.Shine(x0 + 13.3, 85.2, 1, 0.7);
  }
}

void GroundLayer(Painter& p) {
  const double half = p.W() / 2;
  p.Outline(4);
  // The outline starts and ends 5 units below the picture, which keeps the polygon's closing
  // bottom line out of sight.
  std::vector<std::pair<double, double>> ridge{{0, p.H() + 5}};
  for (int i = 0; i <= 32; ++i) {
    // The two waves repeat after 16 and 4 steps, so the 32 steps hold whole periods of both. The
    // ridge stands at y = 28 for i = 0, 16 and 32 and joins itself at the middle and at the edges.
    const double x = p.W() * i / 32;
    ridge.emplace_back(x, 28 + 10 * std::sin(i * 2 * M_PI / 16) + 5 * std::sin(i * 2 * M_PI / 4));
  }
  ridge.emplace_back(p.W(), p.H() + 5);
  p.Polygon(ridge, Hex("#9a8fb8"));
  p.Outline(3);
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < 5; ++i)
      p.Ellipse(copy * half + 20 + i * 70, 62 + (i % 2) * 14, 18, 7, Hex("#867ba6"));
}

}  // namespace

std::vector<PictureJob> RocketPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Unit("Rocket/Ship", 128, 96, 100, [](Painter& p) { Ship(p, false); }));
  jobs.push_back(Unit("Rocket/Wreck", 128, 96, 100, [](Painter& p) { Ship(p, true); }));
  // See-through, so the ship shows inside.
  jobs.push_back(Unit("Rocket/Bubble", 150, 150, 100, [](Painter& p) {
    // The bubble is painted at full strength on a layer of its own, and the whole layer is then
    // laid down at 0.55. Fading each shape by itself would let the fill show through the outline
    // and the shine.
    cairo_push_group(p.Cairo());
    p.Outline(3);
    p.Circle(50, 50, 46, Mix(Hex("#cfeeff"), kWhite, 0.3));
    p.Outline(0);
    p.Shine(34, 30, 14, 8, 0.9);
    cairo_pop_group_to_source(p.Cairo());
    cairo_paint_with_alpha(p.Cairo(), 0.55);
  }));
  jobs.push_back(Unit("Rocket/Explosion", 128, 128, 100, [](Painter& p) {
    p.Outline(4);
    p.Star(50, 50, 46, Hex("#f6a05c"));
    p.Star(50, 50, 28, kGold);
    p.Outline(0);
    p.Circle(50, 50, 10, Hex("#fff3d6"));
  }));
  jobs.push_back(Unit("Rocket/Shot", 64, 26, 100, [](Painter& p) {
    p.Outline(3);
    p.Polygon({{8, 30}, {20, 50}, {8, 70}}, Hex("#f6a05c"));
    p.Ellipse(56, 50, 40, 22, Hex("#fff3e6"));
    p.Polygon({{96, 50}, {86, 34}, {86, 66}}, Hex("#f28a8a"));
  }));
  jobs.push_back(Unit("Rocket/CoinSpark", 80, 80, 100, [](Painter& p) {
    p.Outline(3);
    p.Star(50, 50, 40, Hex("#fff3d6"));
    p.Outline(0);
    p.Star(50, 50, 20, kGold);
  }));
  // The rock columns: 1.2 units wide, 8 high.
  for (const auto& [name, top, damaged] :
       {std::tuple{"Rocket/RockUp", true, false}, std::tuple{"Rocket/RockUpDamaged", true, true},
        std::tuple{"Rocket/RockDown", false, false}})
    jobs.push_back(Unit(name, 77, 512, 64, [top, damaged](Painter& p) { RockColumn(p, top, damaged); }));
  jobs.push_back(Unit("Rocket/Enemy", 112, 90, 100, [](Painter& p) { Enemy(p, false); }));
  jobs.push_back(Unit("Rocket/EnemyDamaged", 112, 90, 100, [](Painter& p) { Enemy(p, true); }));
  jobs.push_back(Unit("Rocket/Coin", 64, 64, 100, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 40, kGold);
    p.Outline(0);
    p.Star(50, 52, 20, Hex("#fff3d6"));
  }));
  jobs.push_back(Unit("Rocket/Healt", 72, 72, 100, [](Painter& p) {
    p.Outline(4);
    p.Heart(50, 54, 40, Hex("#f28a8a"));
    p.Outline(0);
    p.Shine(38, 40, 8, 5);
  }));
  jobs.push_back(Unit("Rocket/PowerUp", 80, 80, 100, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 40, Hex("#8cc8f0"));
    p.Outline(3);
    p.Polygon({{50, 22}, {74, 32}, {70, 60}, {50, 78}, {30, 60}, {26, 32}}, kWhite);
    p.Outline(0);
    p.Star(50, 50, 12, kGold);
  }));
  // Layers: 16 units wide, two periods of 8.
  jobs.push_back(Unit("Rocket/Layer/Stars", 768, 528, 48, StarLayer));
  jobs.push_back(Unit("Rocket/Layer/Planets", 768, 528, 48, PlanetLayer));
  // At 48 pixels per unit this strip is 144 / 48 = 3 units high, while the two layers above are
  // 11.
  jobs.push_back(Unit("Rocket/Layer/Ground", 768, 144, 48, GroundLayer));
  // The panels' pieces.
  jobs.push_back(StretchedJob("Rocket/UI/SoundOn", 128, 128, [](Painter& p) { Speaker(p, true); }));
  jobs.push_back(StretchedJob("Rocket/UI/SoundOff", 128, 128, [](Painter& p) { Speaker(p, false); }));
  jobs.push_back(StretchedJob("Rocket/UI/Play", 128, 128, [](Painter& p) {
    Button(p, Hex("#8fd18b"));
    p.Outline(3);
    p.Polygon({{38, 26}, {74, 50}, {38, 74}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Rocket/UI/Pause", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    p.RoundRect(32, 28, 12, 44, 4, kWhite), p.RoundRect(56, 28, 12, 44, 4, kWhite);
  }));
  jobs.push_back(StretchedJob("Rocket/UI/Fire", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6a05c"));
    p.Outline(3);
    p.Polygon({{24, 42}, {60, 42}, {60, 32}, {80, 50}, {60, 68}, {60, 58}, {24, 58}}, kWhite);
  }));
  // Both names get the same picture. The colour is copied into the lambda as a std::string, so the
  // job does not depend on the loop's list.
  for (const auto& [name, colour] :
       {std::pair{"Rocket/UI/Replay", "#f6cf5c"}, std::pair{"Rocket/UI/Restart", "#f6cf5c"}})
    jobs.push_back(StretchedJob(name, 128, 128, [colour = std::string(colour)](Painter& p) {
      Button(p, Hex(colour));
      // The arc leaves a gap around the right side and ends near 67, 36, a point inside the
      // arrowhead drawn next, so the arrow seems to grow out of the stroke.
      p.Arc(50, 50, 22, 0.6, 5.6, 8, kWhite);
      p.Outline(0);
      p.Polygon({{66, 22}, {80, 38}, {60, 42}}, kWhite);
    }));
  jobs.push_back(StretchedJob("Rocket/UI/Home", 128, 128, [](Painter& p) {
    Button(p, Hex("#c9b3f0"));
    p.Outline(3);
    p.Polygon({{50, 24}, {78, 48}, {70, 48}, {70, 74}, {30, 74}, {30, 48}, {22, 48}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Rocket/UI/City", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    // All three towers stand on y = 76: 44 + 32, 30 + 46 and 50 + 26.
    p.RoundRect(24, 44, 20, 32, 3, kWhite), p.RoundRect(46, 30, 18, 46, 3, kWhite);
    p.RoundRect(66, 50, 12, 26, 3, kWhite);
  }));
  jobs.push_back(StretchedJob("Rocket/UI/Heart", 96, 96, [](Painter& p) {
    p.Outline(4);
    p.Heart(50, 54, 40, Hex("#f28a8a"));
  }));
  jobs.push_back(StretchedJob("Rocket/UI/Title", 640, 240, [](Painter& p) {
    p.Outline(5);
    p.RoundRect(4, 14, 92, 72, 30, Hex("#6a5aa0"));
    p.Outline(0);
    p.Shine(30, 30, 24, 8, 0.3);
    p.Star(12, 22, 6, kGold), p.Star(88, 76, 5, kGold);
  }));
  jobs.push_back(StretchedJob("Rocket/UI/Band", 8, 8, [](Painter& p) { p.Fill(kWhite); }));
  jobs.push_back(StretchedJob("Rocket/UI/Panel", 256, 320, [](Painter& p) {
    p.Outline(5);
    p.RoundRect(4, 4, 92, 92, 10, Hex("#4a4a7a"));
    p.Outline(0);
    p.RoundRect(9, 9, 82, 82, 8, Hex("#5a5a8e"));
  }));
  return jobs;
}

}  // namespace content::art
