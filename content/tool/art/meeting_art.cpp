/*
 * Builds the list of six round action icons and two page arrows, each pairing a picture name and a
 * pixel size with a drawing function. The six icons start from a shared disc and then paint their
 * symbol over it. The outline width is state kept in the Painter, so each function sets it again
 * before the shapes that depend on it.
 */
#include "content/tool/art/meeting_art.h"

#include <cmath>

namespace content::art {
namespace {

const Rgb kInk = Hex("#4a3a54");
const Rgb kWhite = Hex("#ffffff");

// Leaves the outline at 4, as Shine does not use it.
void RoundIcon(Painter& p, Rgb back) {
  p.Outline(4);
  p.Circle(50, 50, 44, back);
  p.Shine(36, 30, 14, 8, 0.4);
}

void Hug(Painter& p) {
  RoundIcon(p, Hex("#ffc2d6"));
  p.Outline(3);
  p.Heart(40, 52, 20, Hex("#f25c86"));
  p.Heart(62, 50, 18, kWhite);
  p.Arc(50, 54, 30, M_PI * 0.15, M_PI * 0.85, 6, kInk);
}

void Kiss(Painter& p) {
  RoundIcon(p, Hex("#ffd1dc"));
  p.Outline(3);
  p.Ellipse(44, 56, 20, 14, Hex("#e5607f"));
  p.Outline(0);
  // Drawn across the middle of the ellipse to part it into two lips.
  p.Line(30, 56, 58, 56, 3, kInk);
  p.Outline(2);
  p.Heart(70, 32, 12, Hex("#f25c86"));
}

void Dance(Painter& p) {
  RoundIcon(p, Hex("#c9e7ff"));
  p.Outline(0);
  p.Line(44, 30, 44, 68, 6, kInk);
  p.Line(66, 24, 66, 62, 6, kInk);
  p.Polygon({{44, 30}, {66, 24}, {66, 34}, {44, 40}}, kInk);
  // The note heads sit 6 left of their stems so that their right edges meet: 38 + 9 and 44 + 3 are
  // both 47.
  p.Ellipse(38, 70, 9, 7, kInk);
  p.Ellipse(60, 64, 9, 7, kInk);
}

void Fight(Painter& p) {
  RoundIcon(p, Hex("#ffe08a"));
  p.Outline(3);
  p.Star(50, 50, 30, Hex("#ff9a52"));
  p.Outline(0);
  p.Line(36, 36, 64, 64, 5, kInk), p.Line(64, 36, 36, 64, 5, kInk);
}

void Bath(Painter& p) {
  RoundIcon(p, Hex("#bfeef0"));
  p.Outline(3);
  p.Circle(40, 58, 14, kWhite), p.Circle(62, 44, 11, kWhite), p.Circle(60, 68, 8, kWhite);
  p.Shine(36, 54, 4, 3, 0.9), p.Shine(59, 41, 3, 2, 0.9);
}

void Bye(Painter& p) {
  RoundIcon(p, Hex("#d9d2f0"));
  p.Outline(3);
  p.Blob({{36, 76}, {32, 46}, {40, 30}, {48, 46}, {52, 28}, {60, 46}, {68, 34}, {72, 56}, {62, 78}},
         Hex("#fdfbfa"));
  p.Outline(0);
  // The two arcs mirror each other about 1.5 pi, the top of the circle, and leave a gap there.
  p.Arc(50, 50, 40, M_PI * 1.2, M_PI * 1.45, 4, kInk), p.Arc(50, 50, 40, M_PI * 1.55, M_PI * 1.8, 4, kInk);
}

// The page arrow: bright while it can move on, greyed once its way has reached the last page.
void Arrow(Painter& p, bool canMove) {
  p.Outline(4);
  // The same flag picks the disc and the arrow colour, so both have to change together for the end
  // picture.
  p.Circle(50, 50, 44, canMove ? Hex("#8fd18b") : Hex("#d6d0da"));
  p.Outline(0);
  p.Polygon({{62, 26}, {62, 74}, {30, 50}}, canMove ? kWhite : Hex("#a79fae"));
}

}  // namespace

std::vector<PictureJob> MeetingPictures() {
  return {
      StretchedJob("UI/MeetHug", 160, 160, Hug),
      StretchedJob("UI/MeetKiss", 160, 160, Kiss),
      StretchedJob("UI/MeetDance", 160, 160, Dance),
      StretchedJob("UI/MeetFight", 160, 160, Fight),
      StretchedJob("UI/MeetBath", 160, 160, Bath),
      StretchedJob("UI/MeetBye", 160, 160, Bye),
      StretchedJob("UI/MissionPageArrow", 110, 110, [](Painter& p) { Arrow(p, true); }),
      StretchedJob("UI/MissionPageArrowEnd", 110, 110, [](Painter& p) { Arrow(p, false); }),
  };
}

}  // namespace content::art
