/*
 * Paints pastel cards, round badges and small icons, and returns them as a list of named jobs.
 * Each job pairs a name and a pixel size with a function that draws on the Painter it is given,
 * and small lambdas bind the colours and flags where one function serves several pictures. Shapes
 * are laid out from 0 to 100 on both axes, whatever the pixel size. Later shapes cover earlier
 * ones, and an outline width stays in force until the next Outline call, so the order of calls
 * decides the look.
 */
#include "content/tool/art/portrait_art.h"

#include <cmath>
#include <string>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite = Hex("#ffffff");
const Rgb kInk = Hex("#4a3a54");

// A soft card: a pastel wash from top to bottom with a few small motifs scattered over it.
void Background(Painter& p, Rgb top, Rgb bottom, Rgb motif, bool hearts) {
  p.Outline(0);
  p.RoundRect(2, 2, 96, 96, 14, bottom);
  // The clip ends at y = 64, so the upper colour keeps its rounded top corners but stops in a
  // straight edge, with the lower colour showing beneath. The restore lifts the clip; without it
  // the two lowest motifs would vanish.
  cairo_save(p.Cairo());
  cairo_new_path(p.Cairo());
  cairo_rectangle(p.Cairo(), 4, 4, 92, 60);
  cairo_clip(p.Cairo());
  p.RoundRect(4, 4, 92, 92, 12, top);
  cairo_restore(p.Cairo());
  const double spots[][3] = {{16, 18, 5}, {82, 14, 4}, {88, 52, 5}, {12, 60, 4}, {24, 86, 5}, {78, 84, 4}};
  for (const auto& s : spots) {
    if (hearts)
      p.Heart(s[0], s[1], s[2] * 1.6, Mix(motif, kWhite, 0.35));
    else
      p.Star(s[0], s[1], s[2] * 1.4, Mix(motif, kWhite, 0.35));
  }
  p.Shine(30, 14, 22, 5, 0.35);
}

void NewFriendBackground(Painter& p) {
  Background(p, Hex("#fff6d8"), Hex("#ffe9a8"), Hex("#f5c84c"), false);
  p.Outline(0);
  p.Circle(50, 50, 30, Mix(Hex("#ffffff"), Hex("#ffe9a8"), 0.4));
}

// The mark's round badge with a symbol: a ring and a stroke (male: arrow up right; female: cross below).
void GenderMark(Painter& p, Rgb badge, bool male) {
  p.Outline(3);
  p.Circle(50, 50, 44, badge);
  p.Shine(38, 30, 14, 8);
  const Rgb line = kWhite;
  if (male) {
    // The shaft starts 12 right of and 12 above the ring's centre, about 17 units out, so it meets
    // the ring of radius 16.
    p.Arc(44, 56, 16, 0, 2 * M_PI, 7, line);
    p.Line(56, 44, 72, 28, 7, line);
    p.Line(58, 27, 73, 27, 7, line), p.Line(73, 27, 73, 42, 7, line);
  } else {
    p.Arc(50, 40, 16, 0, 2 * M_PI, 7, line);
    p.Line(50, 56, 50, 80, 7, line);
    p.Line(40, 70, 60, 70, 7, line);
  }
}

void VisitCoin(Painter& p) {
  DrawItem(p, "coin", Hex("#f5c84c"), Hex("#fff3b0"));
  p.Outline(2);
  p.Polygon({{78, 62}, {92, 74}, {64, 74}}, Hex("#f07a7a"));  // a small roof: the home not yet visited
  p.RoundRect(68, 74, 20, 16, 2, kWhite);
}

void MutualMark(Painter& p) {
  p.Outline(3);
  p.Circle(50, 50, 44, Hex("#fff6fa"));
  p.Heart(38, 52, 30, Hex("#f6a5c0"));
  p.Heart(62, 52, 30, Hex("#f07a7a"));
  p.Shine(36, 30, 10, 6);
}

// Strokes two outlines and fills nothing, so whatever lies behind the frame shows through its
// middle.
void SlotFrame(Painter& p) {
  cairo_t* cr = p.Cairo();
  cairo_new_path(cr);
  cairo_set_line_width(cr, 4);
  // Four quarter arcs are enough, since cairo_arc joins the current point to the start of the next
  // arc with a straight side. The new sub-path keeps a stray line out of the first corner.
  const auto rounded = [&](double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  };
  rounded(3, 3, 94, 94, 13);
  cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
  cairo_stroke(cr);
  // The dark stroke, 4 wide around 3, covers 1 to 5 and the white one covers 5.7 to 7.3, so a thin
  // gap stays between them.
  rounded(6.5, 6.5, 87, 87, 10);
  cairo_set_line_width(cr, 1.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_stroke(cr);
}

// The pet's book: a closed book with a paw on its cover.
void PetInfoBook(Painter& p) {
  p.Outline(3);
  p.RoundRect(22, 16, 60, 70, 6, Hex("#f07a7a"));
  p.RoundRect(22, 78, 60, 10, 3, Hex("#fff6fa"));
  p.Outline(0);
  // The spine ends at y = 78, where the strip of pages begins.
  p.RoundRect(26, 16, 6, 62, 2, Darker(Hex("#f07a7a"), 0.2));
  const Rgb paw = Hex("#fff3b0");
  p.Ellipse(56, 54, 11, 9, paw);
  for (const auto& toe : {std::pair{44.0, 40.0}, {52.0, 35.0}, {61.0, 35.0}, {69.0, 40.0}})
    p.Circle(toe.first, toe.second, 4.5, paw);
  p.Shine(40, 26, 10, 5);
}

void Mannequin(Painter& p) {
  const Rgb grey = Hex("#d9d9e4");
  p.Outline(3);
  p.Ellipse(50, 34, 34, 14, grey);  // ears
  p.Ellipse(50, 56, 34, 28, grey);
  p.Outline(0);
  p.Circle(38, 54, 4, Hex("#b8b8c8")), p.Circle(62, 54, 4, Hex("#b8b8c8"));
  p.Text("?", 50, 70, 18, Hex("#9a9ab0"));
}

}  // namespace

std::vector<PictureJob> PortraitPictures() {
  return {
      StretchedJob("UI/FriendBackFemale", 220, 260,
                   [](Painter& p) { Background(p, Hex("#ffe3ee"), Hex("#ffc9dd"), Hex("#f6a5c0"), true); }),
      StretchedJob("UI/FriendBackMale", 220, 260,
                   [](Painter& p) { Background(p, Hex("#e2f0ff"), Hex("#c4e0ff"), Hex("#7fb3f5"), false); }),
      StretchedJob("UI/FriendBackNew", 220, 260, NewFriendBackground),
      StretchedJob("UI/GenderMale", 96, 96, [](Painter& p) { GenderMark(p, Hex("#7fb3f5"), true); }),
      StretchedJob("UI/GenderFemale", 96, 96, [](Painter& p) { GenderMark(p, Hex("#f6a5c0"), false); }),
      StretchedJob("UI/VisitCoin", 96, 96, VisitCoin),
      StretchedJob("UI/MutualMark", 96, 96, MutualMark),
      StretchedJob("UI/FriendSlotFrame", 220, 260, SlotFrame),
      StretchedJob("UI/Mannequin", 160, 160, Mannequin),
      StretchedJob("UI/PetInfoBook", 96, 96, PetInfoBook),
  };
}

}  // namespace content::art
