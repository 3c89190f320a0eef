// Shop pictures in the game's pastel style: soft fills, rounded dark outlines, a shine on the top left.
#include "content/tool/art/shop_art.h"

#include <cmath>
#include <string>

namespace content::art {
namespace {

// Describes the shop interface's pictures as a list of jobs, each with a name, a pixel size and a
// recipe that draws it. The recipes use coordinates from 0 to 100 on both axes whatever the pixel
// size, so a plate of 170 by 64 is laid out in the same box as a round button. Small lambdas bind
// a colour or a state to a shared recipe, which gives the plain and the "off" or lit look of one
// shape. A recipe that changes the painter's outline sets it back to 3 before it ends.
const Rgb kWhite{1, 1, 1};

PictureJob Stretched(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob(std::move(name), w, h, std::move(draw));
}

// A hanging price plate: a rounded card on a string, in the currency's colour.
void PricePlate(Painter& p, Rgb card) {
  // The string goes first: it ends at y 14 while the card starts at 12, so the card covers its end
  // and no gap shows.
  p.Line(50, 0, 50, 14, 3, Hex("#8a7a94"));
  p.RoundRect(3, 12, 94, 82, 30, card);
  p.Shine(30, 30, 18, 8, 0.5);
  p.Circle(50, 20, 4, Darker(card, 0.2));
}

void RoundControl(Painter& p, Rgb colour, bool plus) {
  p.Circle(50, 52, 44, colour);
  p.Shine(36, 30, 16, 9);
  // This bar alone makes the minus. The plus adds an upright one of the same length, 44, and
  // width.
  p.Line(28, 52, 72, 52, 11, kWhite);
  if (plus) p.Line(50, 30, 50, 74, 11, kWhite);
}

void Rays(Painter& p) {
  p.Outline(0);
  for (int i = 0; i < 12; ++i) {
    // Wedge i spans 15 of every 30 degrees, so rays and gaps are equally wide: i = 1 runs from 30
    // to 45 degrees.
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 12;
    p.Polygon({{50, 50},
               {50 + 60 * std::cos(a0), 50 + 60 * std::sin(a0)},
               {50 + 60 * std::cos(a1), 50 + 60 * std::sin(a1)}},
              kWhite);
  }
  p.Circle(50, 50, 22, kWhite);
  p.Outline(3);
}

// The lift: a cabin with its two doors and the up and down marks over them.
void Lift(Painter& p) {
  p.RoundRect(16, 18, 68, 74, 10, Hex("#c9b3f0"));
  // The doors cover x 24 to 49 and 51 to 76, so a seam of cabin colour 2 units wide stays between
  // them.
  p.RoundRect(24, 32, 25, 54, 4, Hex("#fff6fa"));
  p.RoundRect(51, 32, 25, 54, 4, Hex("#fff6fa"));
  p.Polygon({{36, 12}, {44, 4}, {52, 12}}, Hex("#ffd86b"));
  p.Polygon({{56, 4}, {64, 12}, {72, 4}}, Hex("#ffd86b"));
}

void LiftPanel(Painter& p) {
  p.Outline(5);
  p.RoundRect(3, 3, 94, 94, 10, Hex("#e9dcf7"));
  p.Outline(0);
  p.RoundRect(8, 8, 84, 84, 8, Hex("#f6efff"));
  for (double x : {14.0, 86.0}) p.RoundRect(x - 2, 14, 4, 72, 2, Hex("#c9b3f0"));
  p.Outline(3);
}

void FloorButton(Painter& p, bool lit) {
  const Rgb face = lit ? Hex("#ffd86b") : Hex("#c9b3f0");
  // The darker plate reaches y 92 and the face above it stops at 84. The 8 units left over look
  // like the button's thickness.
  p.RoundRect(4, 8, 92, 84, 40, Darker(face, 0.1));
  p.RoundRect(4, 4, 92, 80, 40, face);
  p.Shine(30, 22, 20, 8, 0.45);
  p.Circle(14, 44, 6, lit ? Hex("#f07a7a") : kWhite);
}

}  // namespace

// Every name has to be unique in the whole content build, because Pictures::Add throws on a
// repeated one.
std::vector<PictureJob> ShopPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Stretched("UI/PriceTagCoin", 170, 64, [](Painter& p) { PricePlate(p, Hex("#fff3b0")); }));
  jobs.push_back(Stretched("UI/PriceTagStar", 170, 64, [](Painter& p) { PricePlate(p, Hex("#b9a3ec")); }));
  jobs.push_back(Stretched("UI/Plus", 96, 96, [](Painter& p) { RoundControl(p, Hex("#8fd18b"), true); }));
  jobs.push_back(Stretched("UI/PlusOff", 96, 96, [](Painter& p) { RoundControl(p, Hex("#c8c8d4"), true); }));
  jobs.push_back(Stretched("UI/Minus", 96, 96, [](Painter& p) { RoundControl(p, Hex("#f07a7a"), false); }));
  jobs.push_back(
      Stretched("UI/MinusOff", 96, 96, [](Painter& p) { RoundControl(p, Hex("#c8c8d4"), false); }));
  jobs.push_back(Stretched("UI/TurningRays", 256, 256, Rays));
  jobs.push_back(Stretched("UI/Lift", 96, 96, Lift));
  jobs.push_back(Stretched("UI/LiftPanel", 256, 256, LiftPanel));
  jobs.push_back(Stretched("UI/FloorButton", 192, 72, [](Painter& p) { FloorButton(p, false); }));
  jobs.push_back(Stretched("UI/FloorButtonOn", 192, 72, [](Painter& p) { FloorButton(p, true); }));
  return jobs;
}

}  // namespace content::art
