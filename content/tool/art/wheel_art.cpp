// The wheel in the game's pastel style: ten soft sectors with their prizes, a gold rim with studs.
#include "content/tool/art/wheel_art.h"

#include <cmath>
#include <string>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kGold = Hex("#f5c84c");
const Rgb kLilac = Hex("#c9b3f0");

// Sector centres counter-clockwise from the top, as the wheel rests them under its pointer.
constexpr double kSectors[] = {18, 54, 90, 126, 162, 198, 234, 270, 306, 342};
struct SectorLabel {
  const char* amount;
  bool star;
};
constexpr SectorLabel kLabels[] = {{"1000", false}, {"", true},  {"200", false},  {"3", true},
                                   {"600", false},  {"5", true}, {"3000", false}, {"1500", false},
                                   {"350", false},  {"1", true}};

double Rad(double degrees) {
  return degrees * M_PI / 180;
}

// A point at `r` from the middle, `degrees` counter-clockwise from the top.
std::pair<double, double> At(double degrees, double r) {
  return {50 - r * std::sin(Rad(degrees)), 50 - r * std::cos(Rad(degrees))};
}

void Coin(Painter& p, double x, double y, double r) {
  p.Circle(x, y, r, kGold);
  p.Circle(x, y, r * 0.62, Hex("#fff3b0"));
}

void Face(Painter& p) {
  p.Outline(0);
  p.Circle(50, 50, 49, Darker(kGold, 0.2));
  p.Circle(50, 50, 46, kGold);
  for (int i = 0; i < 10; ++i) {
    std::vector<std::pair<double, double>> wedge = {{50, 50}};
    for (int k = 0; k <= 8; ++k) wedge.push_back(At(kSectors[i] - 18 + 4.5 * k, 43));
    p.Polygon(wedge, Hue(36.0 * i + 10, 0.6, i % 2 ? 0.84 : 0.76));
  }
  for (int i = 0; i < 10; ++i) {
    const auto [x1, y1] = At(kSectors[i] - 18, 43);
    p.Line(50, 50, x1, y1, 0.8, kWhite, 0.9);
    const auto [sx, sy] = At(kSectors[i] - 18, 46.5);
    p.Circle(sx, sy, 1.3, kWhite);
  }
  p.Outline(1);
  for (int i = 0; i < 10; ++i) {
    const SectorLabel& label = kLabels[i];
    if (label.amount[0] == '\0') continue;  // the 54-degree sector's prize is drawn over the face
    cairo_t* cr = p.Cairo();
    const auto [ix, iy] = At(kSectors[i], 36);
    const auto [tx, ty] = At(kSectors[i], 23);
    if (label.star)
      p.Star(ix, iy, 5, kLilac);
    else
      Coin(p, ix, iy, 4.2);
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    // Along the radius, read from the middle outwards on the right half and inwards on the left, so no
    // amount stands on its head.
    cairo_rotate(cr, -Rad(kSectors[i]) - M_PI / 2 + (kSectors[i] < 180 ? M_PI : 0));
    p.Text(label.amount, 0, 0, std::string(label.amount).size() > 3 ? 5.4 : 6.4, kWhite);
    cairo_restore(cr);
  }
  p.Outline(2);
  p.Circle(50, 50, 13, Hex("#fff6fa"));
  p.Outline(3);
}

void Pointer(Painter& p) {
  p.Polygon({{20, 18}, {80, 18}, {50, 96}}, Hex("#f07a7a"));
  p.Circle(50, 22, 18, Hex("#f07a7a"));
  p.Circle(50, 22, 8, kWhite);
  p.Shine(40, 14, 8, 4);
}

void SpinButton(Painter& p) {
  p.Circle(50, 52, 46, Darker(Hex("#8fd18b"), 0.15));
  p.Circle(50, 48, 44, Hex("#8fd18b"));
  p.Shine(36, 28, 16, 8);
  // A round arrow: the wheel turns.
  p.Arc(50, 50, 22, 0.4, 2 * M_PI - 0.9, 7, kWhite);
  p.Polygon({{66, 28}, {82, 38}, {64, 46}}, kWhite);
  p.Star(50, 50, 9, Hex("#ffd86b"));
}

void Question(Painter& p) {
  p.Circle(50, 50, 44, kLilac);
  p.Shine(36, 30, 14, 8);
  p.Outline(0);
  p.Text("?", 50, 52, 56, kWhite);
  p.Outline(3);
}

void WheelPanel(Painter& p) {
  p.Outline(5);
  p.RoundRect(3, 3, 94, 94, 8, Hex("#e9dcf7"));
  p.Outline(0);
  p.RoundRect(6, 5, 88, 90, 6, Hex("#fff6fa"));
  for (double x : {10.0, 90.0})
    for (double y : {8.0, 92.0}) p.Star(x, y, 2.6, kGold);
  p.Outline(3);
}

void BarBack(Painter& p) {
  p.RoundRect(2, 10, 96, 80, 40, Hex("#e9dcf7"));
}

void BarFill(Painter& p) {
  p.Outline(0);
  p.RoundRect(0, 0, 100, 100, 45, Hex("#8fd18b"));
  p.RoundRect(4, 12, 92, 28, 14, Lighter(Hex("#8fd18b"), 0.4));
  p.Outline(3);
}

// A hanging tag: the offer's with a star and a clock, the sold-out one crossed.
void Tag(Painter& p, Rgb colour, bool soldOut) {
  p.Polygon({{4, 50}, {20, 10}, {96, 10}, {96, 90}, {20, 90}}, colour);
  p.Circle(20, 50, 7, kWhite);
  if (soldOut) {
    p.Line(44, 26, 80, 74, 9, kWhite);
    p.Line(80, 26, 44, 74, 9, kWhite);
    return;
  }
  p.Star(48, 50, 16, Hex("#ffd86b"));
  p.Circle(78, 50, 15, kWhite);
  p.Line(78, 50, 78, 40, 3, Hex("#4a3f4f"));
  p.Line(78, 50, 86, 54, 3, Hex("#4a3f4f"));
}

// The clip's card: a sky over a hill, the picture's stage, in a rounded frame.
void ClipCard(Painter& p) {
  p.Outline(5);
  p.RoundRect(3, 3, 94, 94, 8, Hex("#fff3b0"));
  p.Outline(0);
  p.RoundRect(7, 7, 86, 62, 6, Hex("#cfeeff"));
  p.Ellipse(50, 72, 48, 14, Hex("#bfe3a8"));
  p.RoundRect(7, 72, 86, 21, 6, Hex("#fff6fa"));
  for (double x : {18.0, 34.0, 66.0, 82.0}) p.Circle(x, 16 + (x > 50 ? 3 : 0), 2.2, kWhite);
  p.Outline(3);
}

void ClipStar(Painter& p) {
  p.Shadow(50, 94, 26, 4);
  p.Star(50, 50, 44, Hex("#ffd86b"));
  p.Outline(0);
  p.Circle(38, 46, 4, Hex("#4a3f4f")), p.Circle(62, 46, 4, Hex("#4a3f4f"));
  p.Ellipse(30, 58, 5, 3, Hex("#f6a5c0")), p.Ellipse(70, 58, 5, 3, Hex("#f6a5c0"));
  p.Outline(3);
  p.Arc(50, 56, 7, 0.3, M_PI - 0.3, 2.5, Hex("#4a3f4f"));
  p.Shine(40, 30, 10, 6);
}

}  // namespace

std::vector<PictureJob> WheelPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(StretchedJob("UI/WheelFace", 512, 512, Face));
  jobs.push_back(StretchedJob("UI/WheelPointer", 96, 120, Pointer));
  jobs.push_back(StretchedJob("UI/WheelSpin", 160, 160, SpinButton));
  jobs.push_back(StretchedJob("UI/WheelQuestion", 96, 96, Question));
  jobs.push_back(StretchedJob("UI/WheelPanel", 400, 624, WheelPanel));
  jobs.push_back(StretchedJob("UI/WheelBarBack", 320, 30, BarBack));
  jobs.push_back(StretchedJob("UI/WheelBarFill", 320, 20, BarFill));
  jobs.push_back(StretchedJob("UI/LimitedTag", 220, 90, [](Painter& p) { Tag(p, Hex("#f28aa5"), false); }));
  jobs.push_back(StretchedJob("UI/SoldOutTag", 220, 90, [](Painter& p) { Tag(p, Hex("#8a7a94"), true); }));
  jobs.push_back(StretchedJob("UI/AdClipCard", 410, 550, ClipCard));
  jobs.push_back(StretchedJob("UI/AdClipStar", 200, 200, ClipStar));
  return jobs;
}

}  // namespace content::art
