// Garden plants in the game's soft pastel look: round crowns, tall flowers and leafy beds rooted in a
// little mound of soil, so that they stand on their plots.
#include "content/tool/art/garden_art.h"

#include <cmath>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWood = Hex("#c99a6e");
const Rgb kSoil = Hex("#9c6b4a");
const Rgb kLeaf = Hex("#8fd18b");
const Rgb kWhite{1, 1, 1};

// The ellipse is 0.28 times as high as it is wide, so Mound(p, 94, 18) covers about y 89 to 99.
// The grown plants draw it last so that it hides the foot of the stem; Young draws it first.
void Mound(Painter& p, double y, double rx) {
  p.Ellipse(50, y, rx, rx * 0.28, kSoil);
}

// The angle is in radians. Moving the origin to the leaf's centre before rotating turns the leaf
// on the spot, and the restore keeps that turn away from later shapes.
void Leaf(Painter& p, double x, double y, double rx, double ry, double angle, Rgb colour) {
  cairo_t* cr = p.Cairo();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  p.Ellipse(0, 0, rx, ry, colour);
  cairo_restore(cr);
}

// Paint order matters: the crown reaches down to 66 and hides the top of the trunk, which starts
// at 52.
void Tree(Painter& p, Rgb leaves) {
  p.RoundRect(44, 52, 12, 42, 4, kWood);
  p.Blob({{50, 4}, {80, 12}, {94, 36}, {82, 60}, {50, 66}, {18, 60}, {6, 36}, {20, 12}}, leaves);
  p.Blob({{34, 16}, {52, 12}, {62, 22}, {46, 28}}, Lighter(leaves, 0.3));
  Mound(p, 94, 18);
}

void Bonsai(Painter& p, Rgb leaves) {
  // The second stroke starts where the first ends, at (40, 64), and the widths fall from 9 to 6,
  // so the trunk bends and tapers.
  p.Line(50, 92, 40, 64, 9, kWood), p.Line(40, 64, 58, 42, 8, kWood), p.Line(56, 46, 40, 26, 6, kWood);
  p.Ellipse(30, 50, 22, 12, leaves), p.Ellipse(68, 36, 24, 13, leaves), p.Ellipse(42, 22, 24, 13, leaves);
  p.Ellipse(64, 60, 18, 10, Lighter(leaves, 0.2));
  Mound(p, 94, 18);
}

// The leaves colour just tints the hearts of the blossoms; stalks and leaves stay kLeaf.
void Flower(Painter& p, Rgb blossom, Rgb leaves) {
  p.Line(50, 94, 50, 30, 5, kLeaf), p.Line(50, 70, 30, 50, 4, kLeaf), p.Line(50, 62, 70, 46, 4, kLeaf);
  Leaf(p, 38, 80, 12, 5, -0.5, kLeaf), Leaf(p, 62, 76, 12, 5, 0.5, kLeaf);
  // Each row is x, y and size. The two side heads sit exactly on the ends of the side stalks drawn
  // above.
  const double heads[][3] = {{50, 26, 20}, {30, 50, 12}, {70, 46, 12}};
  for (const auto& head : heads) {
    for (int i = 0; i < 6; ++i) {
      const double t = i * M_PI / 3;
      // Petal centres lie one head size from the middle, 60 degrees apart, so neighbours are also
      // one size apart. With a radius of 0.62 they overlap: at size 20, centres 20 apart and
      // radius 12.4.
      p.Circle(head[0] + head[2] * std::cos(t), head[1] + head[2] * std::sin(t), head[2] * 0.62, blossom);
    }
    p.Circle(head[0], head[1], head[2] * 0.55, Mix(leaves, Hex("#f5c84c"), 0.6));
  }
  Mound(p, 94, 16);
}

void Vegetable(Painter& p, Rgb crop, Rgb leaves) {
  for (int i = 0; i < 7; ++i) {
    // Runs from -162 to -18 degrees in six steps of 24. Since y grows downwards, negative angles
    // fan the leaves upwards; the middle one (i = 3) lands at (50, 32).
    const double t = -M_PI * 0.9 + i * M_PI * 0.8 / 6;
    Leaf(p, 50 + 24 * std::cos(t), 62 + 30 * std::sin(t), 20, 9, t, i % 2 ? leaves : Lighter(leaves, 0.2));
  }
  p.Blob({{50, 20}, {78, 34}, {86, 60}, {50, 76}, {14, 60}, {22, 34}}, leaves);
  p.Ellipse(34, 86, 9, 6, crop), p.Ellipse(66, 86, 9, 6, crop);
  Mound(p, 94, 26);
}

void Young(Painter& p, double height, int leaves, bool crown) {
  Mound(p, 90, 22);
  const double top = 90 - height;
  p.Line(50, 88, 50, top, 4, Darker(kLeaf, 0.05));
  for (int i = 0; i < leaves; ++i) {
    // Dividing by leaves + 1 spaces the leaves evenly and also works for zero leaves. Height 18
    // with two leaves gives y 80 and 74, below the tip at 72.
    const double y = 86 - (i + 1) * height / (leaves + 1);
    const double side = i % 2 ? 1 : -1;
    Leaf(p, 50 + side * 9, y, 10, 4.5, side * 0.45, i % 2 ? kLeaf : Lighter(kLeaf, 0.2));
  }
  if (crown) p.Blob({{50, top - 12}, {66, top}, {62, top + 14}, {38, top + 14}, {34, top}}, kLeaf);
  p.Shine(44, top + 2, 3, 2);
}

}  // namespace

// An unknown recipe falls through to Tree. Tree and Bonsai take just the leaves colour, so main
// has no effect on them.
PictureJob GrownPlantJob(std::string name, std::string_view recipe, Rgb main, Rgb leaves) {
  PictureJob job;
  job.name = std::move(name);
  job.width = job.height = 256;
  job.pivotY = 0.06f;  // the foot of the plant stands on the plot
  // The recipe is copied into a string because the drawing runs later, when the caller's view may
  // no longer be valid.
  job.draw = [recipe = std::string(recipe), main, leaves](Painter& p) {
    p.Outline(2.5);
    if (recipe == "flower") return Flower(p, main, leaves);
    if (recipe == "vegetable") return Vegetable(p, main, leaves);
    if (recipe == "bonsai") return Bonsai(p, leaves);
    Tree(p, leaves);
  };
  return job;
}

PictureJob FruitJob(std::string name, std::string_view recipe, Rgb main, Rgb accent) {
  PictureJob job;
  job.name = std::move(name);
  job.width = job.height = 40;
  // DrawItem gives an unknown recipe its badge, so the fruit job still yields a picture.
  job.draw = [recipe = std::string(recipe), main, accent](Painter& p) { DrawItem(p, recipe, main, accent); };
  return job;
}

std::vector<PictureJob> GardenPictures() {
  std::vector<PictureJob> jobs;
  auto add = [&](std::string name, std::function<void(Painter&)> draw) {
    PictureJob job;
    job.name = std::move(name);
    job.draw = std::move(draw);
    jobs.push_back(std::move(job));
  };
  add("Garden/Sprout", [](Painter& p) { Young(p, 18, 2, false); });
  add("HUD/PlantPhase2", [](Painter& p) { Young(p, 40, 4, false); });
  add("HUD/PlantPhase3", [](Painter& p) { Young(p, 58, 4, true); });
  // The sky's cloud, the clock's face and the heads-up display's two buttons.
  PictureJob cloud;
  cloud.name = "Garden/Cloud";
  cloud.width = 192, cloud.height = 96;
  cloud.unit = 0;
  cloud.draw = [](Painter& p) {
    p.Outline(1.5);
    p.Blob(
        {{8, 78}, {12, 52}, {28, 40}, {40, 16}, {62, 12}, {74, 34}, {90, 40}, {94, 70}, {80, 84}, {20, 86}},
        Hex("#fdfdff"));
    p.Shine(44, 34, 14, 8, 0.5);
  };
  jobs.push_back(std::move(cloud));
  PictureJob face = StretchedJob("Garden/ClockFace", 200, 90, [](Painter& p) {
    p.Outline(3);
    p.RoundRect(3, 6, 94, 88, 40, Hex("#fff6fa"));
    p.Circle(18, 50, 13, Hex("#a0d2f0"));
    // Both hands start at the dial's centre; the long one points straight up and the short one
    // shows about four o'clock.
    p.Line(18, 50, 18, 41, 3, Hex("#5a5560")), p.Line(18, 50, 24, 53, 3, Hex("#5a5560"));
  });
  jobs.push_back(std::move(face));
  add("Garden/PlotPanelIcon", [](Painter& p) {
    p.Ellipse(50, 76, 40, 14, kSoil);
    Leaf(p, 38, 46, 16, 7, -0.6, kLeaf), Leaf(p, 62, 40, 16, 7, 0.6, Lighter(kLeaf, 0.2));
    p.Line(50, 72, 50, 34, 5, Darker(kLeaf, 0.05));
    p.RoundRect(62, 56, 30, 34, 6, Hex("#fff3d6"));
    for (double y : {66.0, 74.0, 82.0}) p.Line(67, y, 87, y, 2.5, Hex("#c99a6e"));
  });
  add("Garden/TreeInfoIcon", [](Painter& p) {
    p.Circle(50, 50, 38, Hex("#a0d2f0"));
    // This dot and the bar below it form a letter i.
    p.Circle(50, 28, 6, kWhite);
    p.RoundRect(44, 40, 12, 36, 5, kWhite);
    Leaf(p, 74, 22, 12, 6, -0.8, kLeaf);
  });
  add("Garden/Light", [](Painter& p) {
    // Seven discs with radii 46 down to 10 lie on one another. The middle gets seven layers and
    // the rim one, which makes the glow fade outwards.
    for (int r = 46; r > 4; r -= 6) p.Shine(50, 50, r, r, 0.12);
    p.Star(50, 50, 10, kWhite);
  });
  return jobs;
}

}  // namespace content::art
