/*
 * Builds the list of picture jobs for the photo, gift code and report pieces, pairing a name and a
 * size with a drawing function. The drawing functions share one coordinate space of roughly 0 to
 * 100 on both axes, whatever size the job asks for. Shapes are painted back to front, so the order
 * of calls decides what covers what. The outline width set on the painter carries over to the
 * shapes that follow, so helpers that change it affect their callers.
 */
#include "content/tool/art/sharing_art.h"

#include <cmath>

namespace content::art {
namespace {

const Rgb kInk = Hex("#4a3a54");
const Rgb kPink = Hex("#f6a5c0");
const Rgb kCream = Hex("#fff6fa");
const Rgb kWhite = Hex("#ffffff");

// Leaves the outline at 4, so callers set their own width before adding a symbol on the disc.
void RoundIcon(Painter& p, Rgb back) {
  p.Outline(4);
  p.Circle(50, 50, 44, back);
  p.Shine(36, 30, 14, 8, 0.4);
}

// Offsets and sizes scale around (cx, cy), but the outline stays 3 at any scale. At 0.55 around
// (30, 52), as in Tag, the body runs from x 15.7 to 44.3. It ends with the outline at 0, which Tag
// relies on for its heart.
void CameraBody(Painter& p, double cx, double cy, double scale) {
  p.Outline(3);
  p.RoundRect(cx - 14 * scale, cy - 22 * scale, 16 * scale, 10 * scale, 3 * scale, Hex("#8d7aa0"));
  p.RoundRect(cx - 26 * scale, cy - 16 * scale, 52 * scale, 36 * scale, 8 * scale, Hex("#b7a6c9"));
  p.Circle(cx, cy + 2 * scale, 13 * scale, kWhite);
  p.Circle(cx, cy + 2 * scale, 8 * scale, Hex("#7fb3f5"));
  p.Outline(0);
  p.Circle(cx + 18 * scale, cy - 9 * scale, 3 * scale, Hex("#ffd86b"));
  p.Shine(cx - 3 * scale, cy - 2 * scale, 3 * scale, 2 * scale, 0.7);
}

void Camera(Painter& p) {
  RoundIcon(p, kPink);
  CameraBody(p, 50, 52, 1);
}

// The flag changes colours only; the shapes stay put, so the two states line up when swapped.
void WithPet(Painter& p, bool on) {
  p.Outline(4);
  p.RoundRect(4, 4, 92, 92, 20, on ? Hex("#bfe8b8") : Hex("#e6dde8"));
  p.Outline(3);
  // a small pet face: the option's subject
  p.Circle(46, 54, 24, on ? Hex("#ffd3a8") : Hex("#d8ccd8"));
  p.Ellipse(30, 32, 8, 12, on ? Hex("#ffd3a8") : Hex("#d8ccd8"));
  p.Ellipse(62, 32, 8, 12, on ? Hex("#ffd3a8") : Hex("#d8ccd8"));
  p.Outline(0);
  p.Circle(38, 52, 3.5, kInk);
  p.Circle(54, 52, 3.5, kInk);
  p.Ellipse(46, 62, 4, 2.5, Hex("#e07a8a"));
}

void Check(Painter& p) {
  p.Outline(0);
  // Both strokes share the point (42, 74), which joins them into one tick.
  p.Line(22, 54, 42, 74, 14, Hex("#4fae5a"));
  p.Line(42, 74, 80, 28, 14, Hex("#4fae5a"));
}

void Tag(Painter& p) {
  p.Outline(4);
  p.RoundRect(4, 14, 92, 72, 16, kCream);
  p.Outline(0);
  p.RoundRect(10, 20, 80, 60, 12, Hex("#ffe3ec"));
  CameraBody(p, 30, 52, 0.55);
  p.Heart(66, 52, 22, Hex("#f07a7a"));
}

void Logo(Painter& p) {
  p.Outline(4);
  p.RoundRect(3, 10, 94, 80, 26, kPink);
  p.Outline(3);
  // a little house with a heart door
  p.Polygon({{16, 48}, {32, 26}, {48, 48}}, Hex("#ff8fb1"));
  // Painted after the roof and starting at y 46, so the wall covers the middle of the roof's base
  // at y 48.
  p.RoundRect(20, 46, 24, 28, 4, kCream);
  p.Outline(0);
  p.Heart(32, 60, 10, Hex("#f07a7a"));
  p.Star(70, 34, 9, Hex("#ffd86b"));
  p.Star(84, 62, 6, Hex("#ffd86b"));
  p.Circle(66, 64, 10, kWhite);
  p.Shine(60, 22, 18, 6, 0.35);
}

// A soft studio backdrop: wide and tall enough for the widest framing of a room.
void Backdrop(Painter& p) {
  p.VerticalGradient(0, 100, Hex("#fff3f8"), Hex("#f4dcec"));
  p.Outline(0);
  // Odd rows shift by 6, about half the 12.5 step, to stagger the hearts. The last one in such a
  // row centres at 8 + 87.5 + 6 = 101.5, so the pattern runs off the right edge.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col)
      p.Heart(8 + col * 12.5 + (row % 2) * 6, 10 + row * 20, 3.2, Hex("#f9cfe0"));
}

// Washi tape strips above and below the room's picture.
void TapeWall(Painter& p) {
  p.Outline(0);
  const Rgb tape = Hex("#ffd6a5");
  // Only the two strips are painted; y 6 to 94 stays untouched for the picture.
  p.RoundRect(0, 0, 100, 6, 1, tape);
  p.RoundRect(0, 94, 100, 6, 1, tape);
  for (int i = 0; i < 10; ++i) {
    p.Circle(5 + i * 10, 3, 1.2, kWhite);
    p.Circle(5 + i * 10, 97, 1.2, kWhite);
  }
}

void Gift(Painter& p) {
  p.Outline(4);
  p.RoundRect(16, 42, 68, 50, 8, Hex("#8fd18b"));
  p.RoundRect(10, 30, 80, 18, 6, Hex("#a8e3a4"));
  p.Outline(0);
  // Spans y 30 to 92, from the lid's top to the box's bottom, so it must follow both.
  p.RoundRect(44, 30, 12, 62, 2, Hex("#f07a7a"));
  p.Outline(3);
  p.Ellipse(38, 22, 12, 9, Hex("#f07a7a"));
  p.Ellipse(62, 22, 12, 9, Hex("#f07a7a"));
  p.Circle(50, 26, 6, Hex("#e05a6a"));
  p.Outline(0);
  p.Star(80, 14, 8, Hex("#ffd86b"));
  p.Shine(28, 58, 8, 5, 0.4);
}

void CodeButton(Painter& p) {
  RoundIcon(p, Hex("#ffd86b"));
  p.Outline(3);
  p.RoundRect(24, 38, 52, 30, 6, kWhite);
  p.Outline(0);
  // Dots land at x 33, 44, 55 and 66, on the label's middle height of 38 + 15 = 53.
  for (int i = 0; i < 4; ++i) p.Circle(33 + i * 11, 53, 3.5, kInk);
}

void ReportFlag(Painter& p) {
  RoundIcon(p, Hex("#f3a6a6"));
  p.Outline(0);
  p.RoundRect(30, 22, 6, 58, 3, kInk);
  p.Outline(3);
  // The flag's straight edge at x 36 meets the right side of the pole, 30 + 6.
  p.Polygon({{36, 24}, {74, 32}, {36, 52}}, Hex("#e05a6a"));
}

}  // namespace

// WithPet takes an extra argument, so lambdas fix its state to fit the painter-only form the other
// drawings have.
std::vector<PictureJob> SharingPictures() {
  return {
      StretchedJob("UI/Camera", 110, 110, Camera),
      StretchedJob("UI/PhotoWithPetOff", 120, 120, [](Painter& p) { WithPet(p, false); }),
      StretchedJob("UI/PhotoWithPetOn", 120, 120, [](Painter& p) { WithPet(p, true); }),
      StretchedJob("UI/PhotoCheck", 80, 80, Check),
      StretchedJob("Photo/Tag", 200, 130, Tag),
      StretchedJob("Photo/Logo", 260, 180, Logo),
      StretchedJob("Photo/Backdrop", 400, 400, Backdrop),
      StretchedJob("Photo/TapeWall", 400, 240, TapeWall),
      StretchedJob("UI/RedeemGift", 200, 200, Gift),
      StretchedJob("UI/RedeemCode", 110, 110, CodeButton),
      StretchedJob("UI/ReportFlag", 110, 110, ReportFlag),
  };
}

}  // namespace content::art
