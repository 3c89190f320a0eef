#include "content/tool/art/minigame_art.h"

#include <functional>
#include <string>
#include <utility>

namespace content::art {
namespace {

const Rgb kLeaf = Hex("#8fd18b");
const Rgb kStem = Hex("#9a6a4a");

void Leaf(Painter& p, double x, double y) {
  p.Outline(3);
  p.Blob({{x, y}, {x + 14, y - 12}, {x + 26, y - 8}, {x + 14, y + 2}}, kLeaf);
}

void Apple(Painter& p, Rgb skin) {
  p.Line(50, 28, 54, 12, 5, kStem);
  Leaf(p, 54, 20);
  p.Outline(4);
  p.Blob({{50, 30}, {70, 22}, {88, 44}, {80, 80}, {50, 90}, {20, 80}, {12, 44}, {30, 22}}, skin);
  p.Outline(0);
  p.Shine(34, 44, 8, 12);
}

void Pear(Painter& p) {
  p.Line(50, 20, 52, 6, 5, kStem);
  Leaf(p, 52, 14);
  p.Outline(4);
  p.Blob({{50, 18}, {62, 28}, {66, 48}, {82, 72}, {66, 92}, {34, 92}, {18, 72}, {34, 48}, {38, 28}},
         Hex("#d6e87a"));
  p.Outline(0);
  p.Shine(38, 66, 7, 11);
}

void Orange(Painter& p) {
  Leaf(p, 50, 18);
  p.Outline(4);
  p.Circle(50, 56, 36, Hex("#ffb56b"));
  p.Outline(0);
  for (auto [x, y] : {std::pair{40.0, 50.0}, {60.0, 62.0}, {52.0, 74.0}, {66.0, 44.0}})
    p.Circle(x, y, 2, Hex("#f29a4a"));
  p.Shine(38, 42, 9, 7);
}

void Cherries(Painter& p) {
  p.Line(34, 62, 52, 14, 4, kStem), p.Line(68, 66, 52, 14, 4, kStem);
  Leaf(p, 52, 16);
  p.Outline(4);
  p.Circle(32, 70, 20, Hex("#f07a7a")), p.Circle(68, 72, 20, Hex("#f07a7a"));
  p.Outline(0);
  p.Shine(26, 64, 5, 6), p.Shine(62, 66, 5, 6);
}

void Grapes(Painter& p) {
  p.Line(50, 24, 50, 8, 5, kStem);
  Leaf(p, 52, 16);
  p.Outline(3);
  const Rgb grape = Hex("#c9b3f0");
  for (auto [x, y] : {std::pair{34.0, 34.0}, {50.0, 32.0}, {66.0, 34.0}, {42.0, 50.0}, {58.0, 50.0},
                      {34.0, 64.0}, {66.0, 64.0}, {50.0, 66.0}, {42.0, 80.0}, {58.0, 80.0}, {50.0, 92.0}})
    p.Circle(x, y, 11, grape);
  p.Outline(0);
  p.Shine(46, 46, 4, 5);
}

void Clock(Painter& p) {
  p.Outline(5);
  p.Circle(50, 52, 40, Hex("#fff6fa"));
  p.Line(50, 52, 50, 26, 6, Hex("#4a3a54")), p.Line(50, 52, 68, 60, 6, Hex("#4a3a54"));
  p.Circle(50, 52, 5, Hex("#f07a7a"));
}

}  // namespace

std::vector<PictureJob> MinigamePictures() {
  std::vector<PictureJob> jobs;
  const std::vector<std::function<void(Painter&)>> fruit = {
      [](Painter& p) { Apple(p, Hex("#f07a7a")); }, Orange, Pear, Cherries,
      [](Painter& p) { Apple(p, Hex("#a8e68a")); }, Grapes};
  for (std::size_t i = 0; i < fruit.size(); ++i)
    jobs.push_back(StretchedJob("Minigames/Fruit/Fruit" + std::to_string(i), 96, 96, fruit[i]));
  jobs.push_back(StretchedJob("Minigames/Clock", 96, 96, Clock));
  return jobs;
}

}  // namespace content::art
