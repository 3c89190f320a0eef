/*
 * Builds the jobs for a key, a mayor in three pieces, buttons, mission icons and help cards, each
 * painted on a scale of 0 to 100. ProgressPictures gathers them: Job wraps a plain painting
 * function, while Page makes the help cards, which share one function and differ in recipe and
 * colours. Some pictures leave the main shape to DrawItem, which is told what to draw by a recipe
 * name. Several functions start with the outline the Painter comes with and switch it off for
 * small details, so the Outline calls have to keep their places.
 */
#include "content/tool/art/progress_art.h"

#include <cmath>
#include <string>
#include <string_view>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite = Hex("#ffffff");
const Rgb kSkin = Hex("#ffd9b8");

// The name and the painting function are taken by value and moved on, so a temporary from the
// caller is not copied again.
PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob(std::move(name), w, h, std::move(draw));
}

void Key(Painter& p) {
  const Rgb gold = Hex("#f5c84c");
  // The shaft starts at x = 44 while the bow, drawn later, reaches to 30 + 22 = 52, so the bow
  // hides the shaft's rounded end. The bits start at y = 54, two units inside the shaft, which
  // leaves no gap.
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
  // With y growing downwards, the angles from 0 to pi run along the bottom of the circle, so this
  // is a smile that stops 0.2 radians short of each side.
  p.Arc(50, 64, 8, 0.2, M_PI - 0.2, 3, Hex("#4a3a54"));
  p.Outline(3);
  // The hat comes last to cover the top of the head, which starts at y = 22. Its band spans 20 to
  // 26 and ends where the brim begins.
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
  // Runs for 48, 42 and 36 only. Each faint disc lies on the one before, so the glow builds up
  // towards the middle.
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
  // Both strokes use the point 44, 68, which closes the corner of the tick; move one and the other
  // has to follow.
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

// The tour's guide: a round, big-eyed pastel creature with small ears.
void Tobble(Painter& p) {
  const Rgb body = Hex("#9fd8cf");
  p.Shadow(50, 94, 30, 5);
  // Ears and feet are drawn before the body so that the body covers their inner parts and their
  // outlines do not cut across it.
  p.Ellipse(24, 20, 9, 14, body), p.Ellipse(76, 20, 9, 14, body);
  p.Ellipse(24, 22, 4, 8, Hex("#f6c3d4")), p.Ellipse(76, 22, 4, 8, Hex("#f6c3d4"));
  p.Ellipse(30, 88, 12, 7, Darker(body, 0.15)), p.Ellipse(70, 88, 12, 7, Darker(body, 0.15));
  p.Blob({{50, 14}, {84, 30}, {90, 62}, {76, 88}, {50, 92}, {24, 88}, {10, 62}, {16, 30}}, body);
  p.Outline(0);
  p.Ellipse(50, 66, 24, 20, Hex("#e9f7f3"));
  p.Circle(37, 46, 9, kWhite), p.Circle(63, 46, 9, kWhite);
  // The pupils sit one unit right of and below the whites, and the glints two units left of and
  // above the pupils; both eyes use the same offsets so that they look the same way.
  p.Circle(38, 47, 5.5, Hex("#4a3a54")), p.Circle(64, 47, 5.5, Hex("#4a3a54"));
  p.Circle(36, 45, 2, kWhite), p.Circle(62, 45, 2, kWhite);
  p.Ellipse(26, 58, 6, 4, Hex("#f6a5c0")), p.Ellipse(74, 58, 6, 4, Hex("#f6a5c0"));
  p.Arc(50, 58, 7, 0.3, M_PI - 0.3, 3, Hex("#4a3a54"));
  p.Outline(3);
  p.Shine(34, 26, 10, 5);
}

void SpeechBubble(Painter& p) {
  // The tail goes under the bubble, whose outline then crosses it at y = 76. The smaller triangle
  // without an outline, from 66 down to 90, paints over that stretch so tail and bubble read as
  // one shape.
  p.Polygon({{14, 70}, {30, 70}, {8, 96}}, kWhite);
  p.RoundRect(4, 4, 92, 72, 18, kWhite);
  p.Outline(0);
  p.Polygon({{15, 66}, {29, 66}, {11, 90}}, kWhite);
}

// A gloved hand pointing down, its fingertip at the bottom middle.
void PointingHand(Painter& p) {
  const Rgb glove = kWhite;
  // The finger starts at y = 40, inside the fist that ends at 54, and is drawn first so the fist
  // hides its upper end.
  p.RoundRect(40, 40, 20, 56, 10, glove);
  p.RoundRect(22, 10, 56, 44, 16, glove);
  p.RoundRect(18, 30, 16, 26, 8, glove);
  p.Outline(0);
  p.RoundRect(26, 4, 48, 10, 4, Hex("#f6a5c0"));
  p.Shine(34, 20, 8, 5);
}

void HelpIcon(Painter& p) {
  p.Circle(50, 50, 42, Hex("#7fb3f5"));
  p.Outline(0);
  p.Text("?", 50, 52, 62, kWhite);
}

void CashRegister(Painter& p) {
  p.RoundRect(14, 46, 72, 44, 8, Hex("#f6a5c0"));
  p.RoundRect(24, 16, 52, 34, 6, Hex("#c9b3f0"));
  p.RoundRect(30, 22, 40, 14, 3, Hex("#e9f7f3"));
  p.Outline(0);
  // Two rows of four keys: the centres lie at x = 28, 42, 56 and 70, and at y = 58 and 70.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) p.Circle(28 + col * 14, 58 + row * 12, 4, kWhite);
  p.RoundRect(30, 80, 40, 6, 3, Hex("#ffd86b"));
  p.Text("$", 50, 30, 14, Hex("#4a3a54"));
}

// The five things the player does with a visited pet, as mission icons.
void ActionHug(Painter& p) {
  p.Heart(50, 52, 40, Hex("#f28aa5"));
  p.Arc(50, 50, 36, 0.5, M_PI - 0.5, 8, Hex("#ffd9b8"));
}

void ActionKiss(Painter& p) {
  p.Ellipse(50, 42, 30, 14, Hex("#f07a7a"));
  p.Ellipse(50, 62, 26, 12, Hex("#f28aa5"));
  p.Outline(0);
  p.Line(24, 52, 76, 52, 3, Hex("#b8506a"));
  p.Heart(82, 22, 16, Hex("#f6a5c0"));
}

void ActionDance(Painter& p) {
  const Rgb note = Hex("#c9b3f0");
  p.Ellipse(30, 76, 13, 10, note), p.Ellipse(72, 66, 13, 10, note);
  p.Line(41, 74, 41, 22, 6, Darker(note)), p.Line(83, 64, 83, 14, 6, Darker(note));
  // The beam reuses the top ends of both stems, 41, 22 and 83, 14, so it has to move with them.
  p.Line(41, 22, 83, 14, 9, Darker(note));
  p.Star(18, 22, 10, Hex("#ffd86b"));
}

void ActionFight(Painter& p) {
  p.Circle(50, 56, 30, Hex("#f07a7a"));
  p.RoundRect(34, 80, 32, 14, 5, kWhite);
  p.Outline(0);
  // Angles between pi and 2 pi run along the top of the circle, which turns the mouth into a
  // frown.
  p.Arc(50, 50, 16, M_PI + 0.5, 2 * M_PI - 0.5, 4, Darker(Hex("#f07a7a")));
  p.Star(84, 20, 12, Hex("#ffd86b")), p.Star(16, 28, 8, Hex("#ffd86b"));
}

void ActionBath(Painter& p) {
  p.Circle(30, 64, 20, Hex("#a9d8f5")), p.Circle(64, 44, 26, Hex("#c6e6fa")),
      p.Circle(76, 80, 12, Hex("#a9d8f5"));
  p.Shine(58, 34, 8, 5), p.Shine(24, 56, 6, 4);
}

// The pictures of the help panel's six pages: a main item with a small hand dragging it.
void HelpPage(Painter& p, std::string_view recipe, Rgb main, Rgb accent) {
  p.RoundRect(4, 4, 92, 92, 14, Hex("#fff6fa"));
  DrawItem(p, recipe, main, accent);
}

// The colours are parsed here, once, and stored in the lambda. The recipe is stored as a
// string_view, so a caller must pass text that outlives the job, as the string literals below do.
PictureJob Page(std::string name, std::string_view recipe, const char* main, const char* accent) {
  return Job(std::move(name), 256, 256,
             [recipe, m = Hex(main), a = Hex(accent)](Painter& p) { HelpPage(p, recipe, m, a); });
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
      Job("UI/Tobble", 256, 256, Tobble),
      Job("UI/SpeechBubble", 256, 192, SpeechBubble),
      Job("UI/PointingHand", 96, 128, PointingHand),
      Job("UI/Help", 80, 80, HelpIcon),
      Job("UI/CashRegister", 128, 128, CashRegister),
      Job("UI/ActionHug", 96, 96, ActionHug),
      Job("UI/ActionKiss", 96, 96, ActionKiss),
      Job("UI/ActionDance", 96, 96, ActionDance),
      Job("UI/ActionFight", 96, 96, ActionFight),
      Job("UI/ActionBath", 96, 96, ActionBath),
      Job("UI/GiftBox", 128, 128, [](Painter& p) { DrawItem(p, "gift", Hex("#f6a5c0"), Hex("#ffd86b")); }),
      Page("UI/HelpDecoration", "sofa", "#f6a5c0", "#fff6fa"),
      Page("UI/HelpFeeding", "cake", "#ffd0de", "#f07a7a"),
      Page("UI/HelpDressing", "shirt", "#7fb3f5", "#ffd86b"),
      Page("UI/HelpPlanting", "tree", "#8fd18b", "#f07a7a"),
      Page("UI/HelpSelling", "coinbag", "#f5c84c", "#fff3b0"),
      Page("UI/HelpGifting", "gift", "#c9b3f0", "#ffd86b"),
  };
}

}  // namespace content::art
