/*
 * Describes the friend panel's tiles, buttons and badges, and the pictures for calling a friend's
 * pet, as one list of named jobs. Small helpers carry the shared parts: a round badge behind most
 * buttons, a plus sign, and the tile frame that the add hint builds on. Each routine paints back
 * to front in a 100 by 100 box that is stretched to the job's pixel size. The tile's outline alone
 * goes straight to cairo, because it strokes a path without filling it.
 */
#include "content/tool/art/friend_art.h"

#include <cmath>
#include <tuple>

namespace content::art {
namespace {

const Rgb kInk = Hex("#4a3a54");
const Rgb kPink = Hex("#f6a5c0");
const Rgb kCream = Hex("#fff6fa");

// Returns with the outline still at 4, so a caller sets its own width before it adds filled
// shapes.
void RoundIcon(Painter& p, Rgb back) {
  p.Outline(4);
  p.Circle(50, 50, 44, back);
  p.Shine(36, 30, 14, 8, 0.4);
}

// Size is half the length of a bar; the thickness is half of size and the corner radius half of
// that, which makes the ends fully round. Size 22 at 50, 50 gives bars from 28 to 72 that are 11
// thick. The outline is off on return.
void Plus(Painter& p, double cx, double cy, double size, Rgb colour) {
  p.Outline(0);
  p.RoundRect(cx - size, cy - size / 4, size * 2, size / 2, size / 4, colour);
  p.RoundRect(cx - size / 4, cy - size, size / 2, size * 2, size / 4, colour);
}

void Tile(Painter& p) {
  p.Outline(4);
  p.RoundRect(3, 3, 94, 94, 14, kCream);
  p.Outline(0);
  p.RoundRect(8, 70, 84, 24, 10, Hex("#ffe3ec"));
}

// Follows the same rectangle and radius as Tile, and its job has the same pixel size, so it fits
// on the frame when laid over it. A change to one needs the same change in the other.
void TileOutline(Painter& p) {
  p.Outline(0);
  cairo_t* cr = p.Cairo();
  const double sx = p.W() / 100, sy = p.H() / 100;
  // The scale applies to the path alone. Cairo keeps the path across the restore, so the stroke
  // below is made with an unscaled pen and is equally thick on all sides, although a 220 x 270
  // tile scales by 2.2 across and 2.7 down.
  cairo_save(cr);
  cairo_scale(cr, sx, sy);
  const double r = 14, x = 3, y = 3, w = 94, h = 94;
  // Starts fresh, so no line is drawn from an earlier point to the first corner. The four arcs
  // then go clockwise from the top right, and cairo links each to the one before with a straight
  // side.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.95, 0.45, 0.55);
  // The width is converted by hand because the scale is gone: 6 units at 2.2 are 13.2 pixels.
  cairo_set_line_width(cr, 6 * sx);
  cairo_stroke(cr);
}

void PortraitBack(Painter& p) {
  p.Outline(3);
  p.Ellipse(50, 50, 46, 46, Hex("#f3e6f0"));
  p.Outline(0);
  p.Ellipse(50, 84, 30, 8, Hex("#e7d4e4"));
}

void Mannequin(Painter& p) {
  const Rgb wood = Hex("#e8cfa8");
  p.Outline(3);
  p.Circle(50, 26, 18, wood);
  p.RoundRect(32, 44, 36, 36, 12, wood);
  p.RoundRect(46, 78, 8, 16, 3, Hex("#b89870"));
  p.RoundRect(30, 90, 40, 6, 3, Hex("#b89870"));
}

void AddHint(Painter& p) {
  Tile(p);
  p.Outline(4);
  p.Circle(50, 36, 24, Hex("#8fd18b"));
  Plus(p, 50, 36, 13, Hex("#ffffff"));
  // Plus has turned the outline off, so the heart needs it set again.
  p.Outline(3);
  p.Heart(74, 58, 12, kPink);
}

void Reload(Painter& p) {
  RoundIcon(p, Hex("#7fb3f5"));
  // Leaves 0.9 radians open at the right, from -0.3 to 0.6, and the arrowhead sits at the upper
  // end of that gap.
  p.Arc(50, 52, 22, 0.6, 2 * M_PI - 0.3, 8, Hex("#ffffff"));
  p.Outline(0);
  p.Polygon({{66, 26}, {80, 40}, {62, 44}}, Hex("#ffffff"));
}

void Dice(Painter& p) {
  RoundIcon(p, Hex("#c9b3f0"));
  p.Outline(4);
  p.RoundRect(26, 26, 48, 48, 10, Hex("#ffffff"));
  p.Outline(0);
  for (auto [x, y] : {std::pair{38.0, 38.0}, {62.0, 38.0}, {50.0, 50.0}, {38.0, 62.0}, {62.0, 62.0}})
    p.Circle(x, y, 5, kInk);
}

void Call(Painter& p) {
  RoundIcon(p, kPink);
  p.Outline(3);
  p.Heart(50, 54, 26, Hex("#ffffff"));
}

void Loading(Painter& p) {
  p.Outline(0);
  for (int i = 0; i < 8; ++i) {
    // Eight dots, 45 degrees apart, start at the right. The radius grows from 5 to 12 and the
    // colour moves from pink towards ink, up to 7/8, so the ring has a clear head and tail when it
    // turns.
    const double angle = i * M_PI / 4;
    p.Circle(50 + 34 * std::cos(angle), 50 + 34 * std::sin(angle), 5 + i, Mix(kPink, kInk, i / 8.0));
  }
}

void Crown(Painter& p) {
  const Rgb gold = Hex("#f5c84c");
  p.Outline(4);
  p.Polygon({{10, 80}, {14, 30}, {32, 54}, {50, 18}, {68, 54}, {86, 30}, {90, 80}}, gold);
  // Covers the lower edge of the spikes. It spans y 74 to 88, which puts the jewels at 81 on its
  // middle line.
  p.RoundRect(10, 74, 80, 14, 5, Hex("#e8b43c"));
  p.Outline(2);
  for (double x : {30.0, 50.0, 70.0}) p.Circle(x, 81, 4, kPink);
  p.Shine(40, 50, 8, 5);
}

// One little cloud of the call's puff.
void PuffCloud(Painter& p) {
  const Rgb cloud = Hex("#fdf8ff");
  p.Outline(3);
  // The first tuple sets the type for the rest. List order is stacking order, so the top puff lies
  // over the other three.
  for (auto [x, y, r] :
       {std::tuple{50.0, 56.0, 26.0}, {30.0, 54.0, 18.0}, {70.0, 52.0, 20.0}, {50.0, 36.0, 18.0}})
    p.Circle(x, y, r, cloud);
  p.Outline(0);
  p.Shine(42, 38, 10, 6, 0.7);
}

// The outfit choices of a called pet: a veil with a flower, a bow tie, a little shirt with a heart.
void OutfitBride(Painter& p) {
  RoundIcon(p, Hex("#ffe3ec"));
  p.Outline(3);
  p.Polygon({{30, 30}, {70, 30}, {84, 82}, {16, 82}}, Hex("#ffffff"));
  p.Ellipse(50, 30, 22, 10, Hex("#fdfdfd"));
  p.Outline(2);
  for (auto [x, y] : {std::pair{40.0, 26.0}, {50.0, 22.0}, {60.0, 26.0}}) p.Circle(x, y, 6, kPink);
  p.Shine(36, 50, 6, 14, 0.5);
}

void OutfitGroom(Painter& p) {
  RoundIcon(p, Hex("#e3e6f5"));
  p.Outline(3);
  const Rgb tie = Hex("#5a5560");
  p.Polygon({{20, 34}, {46, 46}, {46, 56}, {20, 68}}, tie);
  p.Polygon({{80, 34}, {54, 46}, {54, 56}, {80, 68}}, tie);
  // The two wings mirror each other about x 50 and stop at 46 and 54; the knot from 42 to 58 goes
  // last to hide both ends.
  p.RoundRect(42, 42, 16, 18, 5, Hex("#6d6773"));
  p.Outline(0);
  p.Shine(30, 44, 5, 4, 0.5);
}

void OutfitFree(Painter& p) {
  RoundIcon(p, Hex("#e4f5e1"));
  p.Outline(3);
  // The outline runs clockwise from the left of the collar and is symmetrical about x 50, so a
  // moved point needs its partner moved too: 86, 38 pairs with 14, 38.
  p.Polygon(
      {{34, 22}, {66, 22}, {86, 38}, {76, 50}, {68, 44}, {68, 82}, {32, 82}, {32, 44}, {24, 50}, {14, 38}},
      Hex("#8fd18b"));
  p.Outline(2);
  p.Heart(50, 56, 16, Hex("#ffffff"));
}

void FamousCard(Painter& p) {
  p.Outline(4);
  p.RoundRect(2, 4, 96, 92, 18, kCream);
  p.Outline(0);
  p.RoundRect(4, 70, 92, 22, 12, Hex("#ffe3ec"));
}

}  // namespace

// Returns the list in one expression; the vector copies the jobs out of the initializer list.
std::vector<PictureJob> FriendPictures() {
  return {
      StretchedJob("UI/FriendTile", 220, 270, Tile),
      StretchedJob("UI/FriendTileOutline", 220, 270, TileOutline),
      StretchedJob("UI/FriendPortraitBack", 180, 160, PortraitBack),
      StretchedJob("UI/FriendMutual", 64, 64,
                   [](Painter& p) { p.Outline(4), p.Heart(50, 52, 40, Hex("#f07a7a")); }),
      StretchedJob("UI/FriendMannequin", 120, 140, Mannequin),
      StretchedJob("UI/FriendAddHint", 220, 270, AddHint),
      StretchedJob("UI/FriendAdd", 110, 110,
                   [](Painter& p) {
                     RoundIcon(p, Hex("#8fd18b"));
                     Plus(p, 50, 50, 22, Hex("#ffffff"));
                   }),
      StretchedJob("UI/FriendRemove", 110, 110,
                   [](Painter& p) {
                     RoundIcon(p, Hex("#f28b9b"));
                     p.Outline(0);
                     // The same bar as the horizontal one in the add button's plus, so add and
                     // remove match in size and weight.
                     p.RoundRect(28, 44.5, 44, 11, 5.5, Hex("#ffffff"));
                   }),
      StretchedJob("UI/FriendReload", 110, 110, Reload),
      StretchedJob("UI/FriendRandomVisit", 110, 110, Dice),
      StretchedJob("UI/FriendCall", 110, 110, Call),
      StretchedJob("UI/FriendSendGift", 110, 110,
                   [](Painter& p) {
                     RoundIcon(p, Hex("#8ec9f0"));
                     p.Outline(3);
                     p.Polygon({{24, 26}, {80, 50}, {24, 74}, {34, 50}}, Hex("#ffffff"));
                   }),
      StretchedJob("UI/FriendLoading", 140, 140, Loading),
      StretchedJob("UI/StaffCrown", 130, 110, Crown),
      StretchedJob(
          "UI/StaffStar", 130, 110,
          [](Painter& p) { p.Outline(4), p.Star(50, 52, 44, Hex("#ffd86b")), p.Shine(40, 34, 8, 5); }),
      StretchedJob("UI/RankingButton", 110, 110,
                   [](Painter& p) {
                     RoundIcon(p, Hex("#ffd86b"));
                     p.Outline(3);
                     p.Star(50, 52, 26, Hex("#ffffff"));
                   }),
      StretchedJob("UI/FamousCard", 820, 260, FamousCard),
      StretchedJob("UI/FriendCallPuff", 64, 64, PuffCloud),
      StretchedJob("UI/OutfitBride", 200, 200, OutfitBride),
      StretchedJob("UI/OutfitGroom", 200, 200, OutfitGroom),
      StretchedJob("UI/OutfitFree", 200, 200, OutfitFree),
  };
}

}  // namespace content::art
