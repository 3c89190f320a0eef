/*
 * Supplies the minigame pictures as a list of jobs, each with a name, a pixel size and a function
 * that draws on a Painter. Larger drawings have a named function, while short ones are written as
 * lambdas inside the list. The balloon pictures are generated from the colour table that
 * BalloonColours also hands to other code, so its names become part of the picture names. Shapes
 * are painted from back to front, and the outline width stays in the Painter until it is set
 * again.
 */
#include "content/tool/art/minigame_art.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace content::art {
namespace {

const Rgb kLeaf = Hex("#8fd18b");
const Rgb kStem = Hex("#9a6a4a");

// The leaf grows up and to the right from (x, y), where the fruit puts its stem. It leaves the
// outline at 3, so the fruit functions set their own width after calling it.
void Leaf(Painter& p, double x, double y) {
  p.Outline(3);
  p.Blob({{x, y}, {x + 14, y - 12}, {x + 26, y - 8}, {x + 14, y + 2}}, kLeaf);
}

void Apple(Painter& p, Rgb skin) {
  p.Line(50, 28, 54, 12, 5, kStem);
  Leaf(p, 54, 20);
  p.Outline(4);
  // The middle point at y 30 lies lower than the shoulders at y 22, which forms the dimple where
  // the stem stands.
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
  // The first pair fixes the type of the list and the braces after it follow, so its numbers need
  // their decimals to make it a list of doubles.
  for (auto [x, y] : {std::pair{40.0, 50.0}, {60.0, 62.0}, {52.0, 74.0}, {66.0, 44.0}})
    p.Circle(x, y, 2, Hex("#f29a4a"));
  p.Shine(38, 42, 9, 7);
}

void Cherries(Painter& p) {
  // Both stems start from (52, 14), and they are drawn first so that the cherries cover their
  // lower ends.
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
  // Neighbours are closer than the 22 of a grape's width, so the order matters: going down the
  // bunch, the lower grapes lie over the upper ones.
  for (auto [x, y] : {std::pair{34.0, 34.0},
                      {50.0, 32.0},
                      {66.0, 34.0},
                      {42.0, 50.0},
                      {58.0, 50.0},
                      {34.0, 64.0},
                      {66.0, 64.0},
                      {50.0, 66.0},
                      {42.0, 80.0},
                      {58.0, 80.0},
                      {50.0, 92.0}})
    p.Circle(x, y, 11, grape);
  p.Outline(0);
  p.Shine(46, 46, 4, 5);
}

void Clock(Painter& p) {
  p.Outline(5);
  p.Circle(50, 52, 40, Hex("#fff6fa"));
  p.Line(50, 52, 50, 26, 6, Hex("#4a3a54")), p.Line(50, 52, 68, 60, 6, Hex("#4a3a54"));
  // The hub comes last to cover the joint of the two hands.
  p.Circle(50, 52, 5, Hex("#f07a7a"));
}

// A balloon with its string; its mark tells the kind: none, a coin, a star or an angry face.
void Balloon(Painter& p, Rgb skin, const std::string& mark) {
  // The string and the knot are painted before the skin, which hides the knot's tip at y 78 behind
  // its lower end at y 82. An empty or unknown mark matches no branch and leaves a plain balloon.
  p.Line(50, 84, 46, 99, 2.5, Hex("#8a7a94"));
  p.Outline(4);
  p.Polygon({{44, 86}, {56, 86}, {50, 78}}, Darker(skin, 0.15));
  p.Blob({{50, 4}, {78, 14}, {88, 40}, {76, 68}, {50, 82}, {24, 68}, {12, 40}, {22, 14}}, skin);
  p.Outline(0);
  p.Shine(34, 26, 8, 13);
  p.Outline(3);
  if (mark == "coin") {
    p.Circle(50, 42, 17, Hex("#ffd86b"));
    p.Text("$", 50, 43, 22, Hex("#b07a20"));
  } else if (mark == "star") {
    p.Star(50, 42, 18, Hex("#fff3a0"));
  } else if (mark == "angry") {
    p.Outline(0);
    // The brows drop towards the middle, from y 30 to y 36, for the angry look.
    p.Line(32, 30, 44, 36, 4, Hex("#2a1a34")), p.Line(68, 30, 56, 36, 4, Hex("#2a1a34"));
    p.Circle(40, 42, 4, Hex("#2a1a34")), p.Circle(60, 42, 4, Hex("#2a1a34"));
    // From 3.5 to 5.9 the arc passes over the top of its circle, so the mouth turns down.
    p.Arc(50, 62, 10, 3.5, 5.9, 4, Hex("#2a1a34"));
  }
}

void Splash(Painter& p, Rgb colour) {
  p.Outline(0);
  for (int i = 0; i < 8; ++i) {
    // Eight rays, 45 degrees apart, run from radius 16 to 44. For i = 1 that is from about (61,
    // 61) to (81, 81). With half the line width of 9 added for the round end, they reach 48.5 and
    // stay inside the picture.
    const double a = i * 3.14159265 / 4;
    p.Line(50 + 16 * std::cos(a), 50 + 16 * std::sin(a), 50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 9,
           colour);
  }
  p.Star(50, 50, 22, Lighter(colour, 0.4));
}

void Sign(Painter& p, const std::string& text, Rgb colour) {
  p.Outline(6);
  p.Circle(50, 50, 44, colour);
  p.Outline(0);
  p.Shine(34, 28, 14, 8);
  // One character gets size 56 and longer text 34, so that "GO!" fits in the disc. The size is
  // counted in bytes, so a single accented letter in UTF-8 would already count as longer text.
  p.Text(text, 50, 54, text.size() > 1 ? 34 : 56, Hex("#ffffff"));
}

void Hourglass(Painter& p) {
  p.Outline(4);
  p.RoundRect(22, 8, 56, 10, 4, Hex("#c99a6e")), p.RoundRect(22, 82, 56, 10, 4, Hex("#c99a6e"));
  // The six points pinch in to a waist from x 46 to 54 at y 50, so one polygon makes both halves
  // of the glass.
  p.Polygon({{28, 18}, {72, 18}, {54, 50}, {72, 82}, {28, 82}, {46, 50}}, Hex("#e8f7ff"));
  p.Outline(0);
  p.Polygon({{36, 24}, {64, 24}, {50, 44}}, Hex("#ffd86b")),
      p.Polygon({{34, 80}, {66, 80}, {50, 64}}, Hex("#ffd86b"));
}

void BrokenHeart(Painter& p) {
  p.Outline(4);
  p.Heart(50, 54, 40, Hex("#f07a7a"));
  p.Outline(0);
  // The crack is a pale zigzag painted over a whole heart, so the picture is not transparent
  // there.
  p.Polygon({{50, 26}, {42, 44}, {56, 54}, {46, 72}, {50, 80}, {62, 56}, {48, 46}, {58, 30}}, Hex("#fff6fa"));
}

void PauseMark(Painter& p) {
  p.Outline(0);
  p.RoundRect(30, 24, 14, 52, 5, Hex("#ffffff")), p.RoundRect(56, 24, 14, 52, 5, Hex("#ffffff"));
}

void Strawberry(Painter& p) {
  p.Outline(4);
  p.Blob({{50, 24}, {80, 30}, {84, 52}, {66, 82}, {50, 92}, {34, 82}, {16, 52}, {20, 30}}, Hex("#f07a7a"));
  p.Outline(0);
  for (auto [x, y] :
       {std::pair{36.0, 44.0}, {52.0, 40.0}, {66.0, 46.0}, {42.0, 60.0}, {58.0, 62.0}, {50.0, 76.0}})
    p.Ellipse(x, y, 2, 3, Hex("#ffe8a0"));
  p.Shine(34, 38, 6, 9);
  p.Outline(3);
  // The leaves are painted last because they lie over the top of the berry.
  p.Polygon({{30, 26}, {42, 14}, {50, 24}, {58, 14}, {70, 26}, {50, 32}}, kLeaf);
}

void RopeLink(Painter& p) {
  p.Outline(3);
  // The radius is half the width of 40, which makes both ends fully round.
  p.RoundRect(30, 4, 40, 92, 20, Hex("#c99a6e"));
  p.Outline(0);
  p.Line(40, 20, 60, 40, 4, Hex("#a87a50")), p.Line(40, 50, 60, 70, 4, Hex("#a87a50"));
}

void RopeHook(Painter& p) {
  p.Outline(4);
  p.Circle(50, 50, 34, Hex("#c8c8d4"));
  p.Outline(0);
  p.Circle(50, 50, 14, Hex("#8a7a94"));
  p.Shine(40, 38, 8, 6);
}

void Spikes(Painter& p) {
  p.Outline(3);
  for (int i = 0; i < 5; ++i)
    p.Polygon({{4.0 + i * 19, 90}, {13.5 + i * 19, 14}, {23.0 + i * 19, 90}}, Hex("#a8a8bc"));
}

void Basket(Painter& p) {
  p.Outline(4);
  p.RoundRect(8, 30, 84, 62, 14, Hex("#e8b878"));
  p.Outline(0);
  for (int i = 0; i < 4; ++i) p.Line(14, 44.0 + i * 12, 86, 44.0 + i * 12, 3, Hex("#c99a6e"));
  p.Outline(4);
  p.Arc(50, 34, 36, 3.3, 6.1, 6, Hex("#c99a6e"));
}

void LevelButton(Painter& p, bool open) {
  p.Outline(5);
  p.RoundRect(6, 6, 88, 88, 24, open ? Hex("#ffd86b") : Hex("#c8c8d4"));
  p.Outline(0);
  p.Shine(32, 24, 16, 8);
}

}  // namespace

const std::vector<BalloonColour>& BalloonColours() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<BalloonColour> colours = {
      {"rojo", "Red", "#f07a7a"},  {"azul", "Blue", "#7fb3f5"},    {"verde", "Green", "#8fd18b"},
      {"rosa", "Pink", "#f6a5c0"}, {"azulada", "Teal", "#7fd1c7"}, {"dorado", "Gold", "#ffc94a"}};
  return colours;
}

std::vector<PictureJob> MinigamePictures() {
  std::vector<PictureJob> jobs;
  const std::vector<std::function<void(Painter&)>> fruit = {
      [](Painter& p) { Apple(p, Hex("#f07a7a")); }, Orange, Pear, Cherries,
      [](Painter& p) { Apple(p, Hex("#a8e68a")); }, Grapes};
  // The place in the list is the number in the name: 0 is the red apple, 1 the orange, 2 the pear,
  // 3 the cherries, 4 the green apple and 5 the grapes. Reordering the list would put other fruit
  // under the same names.
  for (std::size_t i = 0; i < fruit.size(); ++i)
    jobs.push_back(StretchedJob("Minigames/Fruit/Fruit" + std::to_string(i), 96, 96, fruit[i]));
  jobs.push_back(StretchedJob("Minigames/Clock", 96, 96, Clock));
  for (const BalloonColour& colour : BalloonColours()) {
    // The mark goes straight onto the end of the name, giving "BalloonRed", "BalloonRedcoin" and
    // "BalloonRedstar". The colour and the mark are copied into the drawing, so it does not depend
    // on the loop variables.
    for (const char* mark : {"", "coin", "star"})
      jobs.push_back(
          StretchedJob("Minigames/Balloon/Balloon" + colour.name + mark, 96, 120,
                       [c = Hex(colour.hex), m = std::string(mark)](Painter& p) { Balloon(p, c, m); }));
    jobs.push_back(StretchedJob("Minigames/Balloon/Burst" + colour.name, 128, 128,
                                [c = Hex(colour.hex)](Painter& p) { Splash(p, c); }));
  }
  // The angry face is kept out of the loop above, as it comes in a single colour.
  jobs.push_back(StretchedJob("Minigames/Balloon/BalloonBad", 96, 120,
                              [](Painter& p) { Balloon(p, Hex("#8a7a94"), "angry"); }));
  jobs.push_back(StretchedJob("Minigames/Balloon/CoinPopup", 96, 96, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 36, Hex("#ffd86b"));
    p.Text("+", 50, 52, 40, Hex("#b07a20"));
  }));
  jobs.push_back(StretchedJob("Minigames/Balloon/XPPopup", 96, 96, [](Painter& p) {
    p.Outline(4);
    p.Star(50, 52, 40, Hex("#9fd8ff"));
    p.Text("XP", 50, 56, 24, Hex("#2f5f90"));
  }));
  const std::pair<const char*, const char*> signs[] = {
      {"Count3", "3"}, {"Count2", "2"}, {"Count1", "1"}, {"CountGo", "GO!"}};
  // The text doubles as the switch for the colour, so changing "GO!" in the table also needs the
  // comparison below changed, or the sign turns pink like the numbers.
  for (const auto& [name, text] : signs)
    jobs.push_back(StretchedJob(
        std::string("Minigames/Balloon/") + name, 192, 192,
        [t = std::string(text)](Painter& p) { Sign(p, t, t == "GO!" ? Hex("#8fd18b") : Hex("#f6a5c0")); }));
  jobs.push_back(StretchedJob("Minigames/Balloon/Life", 64, 64, [](Painter& p) {
    p.Outline(4);
    p.Heart(50, 54, 40, Hex("#f07a7a"));
    p.Outline(0);
    p.Shine(36, 40, 6, 5);
  }));
  jobs.push_back(StretchedJob("Minigames/Balloon/ReasonTime", 160, 160, Hourglass));
  jobs.push_back(StretchedJob("Minigames/Balloon/ReasonLives", 160, 160, BrokenHeart));
  jobs.push_back(StretchedJob("Minigames/Balloon/Pause", 80, 80, PauseMark));
  jobs.push_back(StretchedJob("Minigames/Confetti", 16, 16, [](Painter& p) {
    p.Outline(0);
    p.RoundRect(10, 10, 80, 80, 20, Hex("#ffffff"));
  }));
  jobs.push_back(StretchedJob("Minigames/Rope/Strawberry", 96, 96, Strawberry));
  jobs.push_back(StretchedJob("Minigames/Rope/Link", 24, 52, RopeLink));
  jobs.push_back(StretchedJob("Minigames/Rope/Hook", 48, 48, RopeHook));
  jobs.push_back(StretchedJob("Minigames/Rope/Pickup", 64, 64, [](Painter& p) {
    p.Outline(4);
    p.Star(50, 52, 40, Hex("#ffd86b"));
    p.Outline(0);
    p.Shine(40, 40, 6, 5);
  }));
  jobs.push_back(StretchedJob("Minigames/Rope/Trap", 100, 50, Spikes));
  jobs.push_back(StretchedJob("Minigames/Rope/Goal", 120, 80, Basket));
  jobs.push_back(
      StretchedJob("Minigames/Rope/LevelButton", 128, 128, [](Painter& p) { LevelButton(p, true); }));
  jobs.push_back(
      StretchedJob("Minigames/Rope/LevelLocked", 128, 128, [](Painter& p) { LevelButton(p, false); }));
  jobs.push_back(StretchedJob("Minigames/Rope/Win", 160, 160, [](Painter& p) {
    p.Outline(5);
    p.Star(50, 50, 44, Hex("#ffd86b"));
  }));
  jobs.push_back(StretchedJob("Minigames/Rope/Lost", 160, 160, [](Painter& p) {
    // Reuses the whole berry and strikes it through, so a change to Strawberry shows in this
    // picture too.
    Strawberry(p);
    p.Outline(0);
    p.Line(24, 20, 80, 88, 8, Hex("#8a7a94"));
  }));
  return jobs;
}

}  // namespace content::art
