#include "content/tool/art/progress_art.h"

#include <cmath>
#include <string>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite = Hex("#ffffff");
const Rgb kSkin = Hex("#ffd9b8");

PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob(std::move(name), w, h, std::move(draw));
}

void Key(Painter& p) {
  const Rgb gold = Hex("#f5c84c");
  p.RoundRect(44, 44, 46, 12, 5, gold);
  p.RoundRect(72, 54, 8, 16, 3, gold), p.RoundRect(84, 54, 8, 12, 3, gold);
  p.Circle(30, 50, 22, gold);
  p.Circle(30, 50, 9, Hex("#fff3b0"));
  p.Shine(22, 40, 6, 4);
}

void MayorHead(Painter& p) {
  p.Circle(50, 56, 34, kSkin);
  p.Ellipse(50, 80, 20, 10, Hex("#d9d9e4"));  // beard
  p.Outline(0);
  p.Circle(38, 52, 5, Hex("#4a3a54")), p.Circle(62, 52, 5, Hex("#4a3a54"));
  p.Circle(36, 50, 1.8, kWhite), p.Circle(60, 50, 1.8, kWhite);
  p.Ellipse(30, 64, 6, 4, Hex("#f6a5c0")), p.Ellipse(70, 64, 6, 4, Hex("#f6a5c0"));
  p.Arc(50, 64, 8, 0.2, M_PI - 0.2, 3, Hex("#4a3a54"));
  p.Outline(3);
  p.RoundRect(26, 6, 48, 24, 4, Hex("#4a3a54"));  // top hat
  p.RoundRect(16, 26, 68, 8, 4, Hex("#4a3a54"));
  p.RoundRect(26, 20, 48, 6, 2, Hex("#f07a7a"));
}

void MayorBody(Painter& p) {
  p.Blob({{20, 20}, {80, 20}, {90, 90}, {10, 90}}, Hex("#7fb3f5"));
  p.Polygon({{42, 20}, {58, 20}, {50, 46}}, kWhite);
  p.Polygon({{46, 26}, {54, 26}, {50, 60}}, Hex("#f07a7a"));
  p.Circle(50, 70, 4, Hex("#ffd86b")), p.Circle(50, 82, 4, Hex("#ffd86b"));
}

void MayorArm(Painter& p) {
  p.RoundRect(30, 20, 40, 64, 18, Hex("#7fb3f5"));
  p.Circle(50, 84, 14, kSkin);
}

void LevelStar(Painter& p) {
  for (int r = 48; r > 30; r -= 6) p.Shine(50, 50, r, r, 0.15);
  p.Outline(4);
  p.Star(50, 52, 44, Hex("#ffd86b"));
  p.Shine(38, 36, 10, 6);
}

void Confetti(Painter& p) {
  p.Outline(0);
  p.RoundRect(15, 30, 70, 40, 8, kWhite);
}

void Tick(Painter& p) {
  p.Circle(50, 50, 44, Hex("#8fd18b"));
  p.Line(28, 52, 44, 68, 11, kWhite), p.Line(44, 68, 74, 34, 11, kWhite);
}

void OkButton(Painter& p) {
  p.Circle(50, 52, 44, Hex("#8fd18b"));
  p.Shine(38, 30, 14, 8);
  p.Line(30, 52, 45, 67, 10, kWhite), p.Line(45, 67, 72, 38, 10, kWhite);
}

void LockedTrophy(Painter& p) {
  DrawItem(p, "trophy", Hex("#e6dfea"), Hex("#f6f1f8"));
}

void TrophyBook(Painter& p) {
  p.RoundRect(14, 12, 72, 80, 10, Hex("#f6a5c0"));
  p.RoundRect(22, 18, 58, 68, 6, Hex("#fff6fa"));
  DrawItem(p, "trophy", Hex("#f5c84c"), Hex("#fff3b0"));
}

}  // namespace

std::vector<PictureJob> ProgressPictures() {
  return {
      Job("UI/Key", 128, 128, Key),
      Job("UI/MayorHead", 192, 192, MayorHead),
      Job("UI/MayorBody", 192, 160, MayorBody),
      Job("UI/MayorArm", 96, 128, MayorArm),
      Job("UI/LevelStar", 256, 256, LevelStar),
      Job("UI/Confetti", 32, 32, Confetti),
      Job("UI/Tick", 64, 64, Tick),
      Job("UI/ButtonOk", 128, 128, OkButton),
      Job("UI/TrophyLocked", 128, 128, LockedTrophy),
      Job("UI/TrophyBook", 128, 128, TrophyBook),
  };
}

}  // namespace content::art
