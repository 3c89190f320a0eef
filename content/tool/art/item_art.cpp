// Item recipes: each draws one friendly object with a soft shadow, pastel fills and outlines.
#include "content/tool/art/item_art.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace content::art {
namespace {

using Recipe = std::function<void(Painter&, Rgb, Rgb)>;
const Rgb kWhite{1, 1, 1};
const Rgb kWood = Hex("#c99a6e");
const Rgb kGreen = Hex("#8fd18b");
const Rgb kDark = Hex("#5a5560");
const Rgb kGold = Hex("#f5c84c");
const Rgb kGlass = Hex("#cfeeff");

// Recipes call this first, so that the object covers the shadow. The shadow lies at y 90, which is
// why the feet of standing objects end near there.
void Ground(Painter& p, double rx = 36) {
  p.Shadow(50, 90, rx, 6);
}

// Paints from back to front: body, ears, head, then the face, so the head hides the roots of the
// ears. A value of ears outside 0 to 3 gives an animal without ears.
void Plush(Painter& p, Rgb a, Rgb b, int ears) {
  Ground(p, 30);
  p.Ellipse(50, 68, 25, 22, a);
  if (ears == 0) {  // round bear ears
    // The ear centres lie about 25 from the head's centre. With radii of 9 and 21 the circles
    // overlap by about 5, so no gap opens.
    p.Circle(31, 24, 9, a), p.Circle(69, 24, 9, a);
  } else if (ears == 1) {  // cat ears
    p.Polygon({{28, 32}, {30, 10}, {45, 24}}, a), p.Polygon({{72, 32}, {70, 10}, {55, 24}}, a);
  } else if (ears == 2) {  // floppy dog ears
    p.Ellipse(27, 38, 8, 15, b), p.Ellipse(73, 38, 8, 15, b);
  } else if (ears == 3) {  // bunny ears
    p.Ellipse(40, 16, 6, 16, a), p.Ellipse(60, 16, 6, 16, a);
  }
  p.Circle(50, 40, 21, a);
  p.Ellipse(50, 48, 9, 6, Lighter(b, 0.3));
  p.Circle(42, 37, 3, kDark), p.Circle(58, 37, 3, kDark);
  p.Circle(50, 45, 2.2, kDark);
  p.Ellipse(50, 70, 13, 11, Lighter(b, 0.4));
  p.Shine(43, 30, 6, 3);
}

// Shared by the shirt, the hoodie, the dress and the suit. The sleeves are drawn first, so the
// body covers their shoulder ends.
void Top(Painter& p, Rgb a, Rgb b, bool longSleeves, bool dress) {
  // The hem sets the length of the body and also the height of the stripe, which sits 8 above it:
  // 84 for a dress, 76 otherwise.
  double hem = dress ? 92 : 84;
  if (longSleeves) {
    p.Polygon({{28, 22}, {8, 62}, {20, 68}, {34, 44}}, a);
    p.Polygon({{72, 22}, {92, 62}, {80, 68}, {66, 44}}, a);
  } else {
    p.Polygon({{28, 22}, {12, 42}, {24, 50}, {34, 38}}, a);
    p.Polygon({{72, 22}, {88, 42}, {76, 50}, {66, 38}}, a);
  }
  if (dress)
    p.Polygon({{32, 20}, {68, 20}, {66, 48}, {84, hem}, {16, hem}, {34, 48}}, a);
  else
    p.RoundRect(28, 18, 44, hem - 18, 8, a);
  p.Ellipse(50, 20, 10, 5, b);
  p.Line(30, hem - 8, 70, hem - 8, 3, b);
  p.Heart(50, 50, 7, b);
  p.Shine(38, 32, 5, 3);
}

// Maps a recipe name to its drawing. The drawings use a field of about 100 by 100 with y growing
// downwards; a is the main colour and b the accent that DrawItem hands over. Later shapes cover
// earlier ones, so the order of calls inside a recipe is part of the picture.
const std::map<std::string_view, Recipe, std::less<>>& Recipes() {
  // Built once on the first call and then shared. The keys are views of string literals, which
  // last as long as the program; a key made from a temporary string would dangle. Names must be
  // unique, since the map keeps one entry per name.
  static const std::map<std::string_view, Recipe, std::less<>> recipes = {
      {"sofa",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 42);
         p.RoundRect(14, 30, 72, 34, 12, a);
         // The seat starts at 48 and overlaps the back, which ends at 64, so the two read as one
         // piece.
         p.RoundRect(8, 48, 84, 32, 10, Lighter(a, 0.15));
         p.RoundRect(20, 50, 28, 16, 6, b), p.RoundRect(52, 50, 28, 16, 6, b);
         p.RoundRect(14, 78, 8, 10, 3, kWood), p.RoundRect(78, 78, 8, 10, 3, kWood);
         p.Shine(32, 38, 10, 4);
       }},
      {"chair",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 26);
         p.RoundRect(30, 14, 40, 40, 10, a);
         p.RoundRect(26, 52, 48, 14, 6, b);
         p.RoundRect(30, 64, 6, 24, 3, kWood), p.RoundRect(64, 64, 6, 24, 3, kWood);
         p.Heart(50, 32, 7, b);
       }},
      {"bench",
       [](Painter& p, Rgb a, Rgb) {
         Ground(p, 42);
         // Slats of height 8 start at y 26, 37 and 48, which leaves gaps of 3.
         for (int i = 0; i < 3; ++i) p.RoundRect(10, 26 + i * 11, 80, 8, 3, a);
         p.RoundRect(8, 60, 84, 10, 3, Lighter(a, 0.2));
         p.RoundRect(16, 68, 7, 20, 2, Darker(a, 0.1)), p.RoundRect(77, 68, 7, 20, 2, Darker(a, 0.1));
       }},
      {"cloudchair",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{18, 60}, {26, 42}, {44, 38}, {58, 30}, {76, 40}, {86, 58}, {70, 72}, {30, 72}}, a);
         p.RoundRect(34, 24, 32, 28, 10, b);
         p.Shine(40, 46, 10, 4);
       }},
      {"bed",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 44);
         p.RoundRect(8, 26, 16, 62, 6, kWood);
         // The mattress runs the full length, and the blanket starts at x 30, so a white strip
         // stays visible at the head. The pillow then overlaps the blanket's edge by 4.
         p.RoundRect(10, 50, 80, 26, 8, kWhite);
         p.RoundRect(30, 46, 60, 32, 8, a);
         p.RoundRect(14, 42, 20, 12, 6, b);
         p.RoundRect(84, 50, 10, 38, 4, kWood);
         p.Shine(48, 54, 12, 4);
       }},
      {"bathtub",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 42);
         // The foam is drawn before the tub, whose rim at y 42 hides the lower part of the
         // bubbles.
         for (int i = 0; i < 5; ++i) p.Circle(24 + i * 12, 40 - (i % 2) * 4, 7, kWhite);
         p.RoundRect(10, 42, 80, 36, 16, a);
         p.RoundRect(20, 76, 8, 10, 4, b), p.RoundRect(72, 76, 8, 10, 4, b);
         p.Shine(30, 52, 12, 4);
       }},
      {"window",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(16, 12, 68, 72, 8, a);
         // The pane is painted glass, not a hole, so unlike the house walls' window it doesn't
         // show what lies behind.
         p.RoundRect(22, 18, 56, 60, 4, kGlass);
         p.Line(50, 18, 50, 78, 4, a), p.Line(22, 48, 78, 48, 4, a);
         p.RoundRect(12, 80, 76, 8, 3, b);
         p.Shine(34, 30, 8, 5);
       }},
      {"door",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 30);
         p.RoundRect(22, 8, 56, 82, 24, a);
         p.RoundRect(30, 18, 40, 30, 14, Lighter(a, 0.25));
         p.RoundRect(30, 54, 40, 26, 6, Lighter(a, 0.25));
         p.Circle(66, 56, 4, b);
         p.Shine(40, 26, 6, 4);
       }},
      {"shelf",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(12, 20, 76, 8, 3, a);
         p.RoundRect(12, 56, 76, 8, 3, a);
         // Two small triangles under the upper board serve as brackets. The things drawn last
         // stand on the lower board, whose top is at y 56.
         p.Polygon({{20, 28}, {28, 28}, {20, 40}}, Darker(a, 0.05));
         p.Polygon({{80, 28}, {72, 28}, {80, 40}}, Darker(a, 0.05));
         p.RoundRect(22, 36, 12, 20, 3, b), p.Circle(54, 46, 9, Lighter(b, 0.3)), p.RoundRect(68, 40, 10, 16, 3, b);
       }},
      {"drawer",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 36);
         p.RoundRect(16, 18, 68, 68, 8, a);
         for (int i = 0; i < 3; ++i) {
           p.RoundRect(22, 24 + i * 20, 56, 16, 4, Lighter(a, 0.2));
           // The knob sits in the middle of its drawer: the first starts at 24 and is 16 high, so
           // 32. Both lines use the same step of 20.
           p.Circle(50, 32 + i * 20, 3, b);
         }
       }},
      {"mirror",
       [](Painter& p, Rgb a, Rgb) {
         p.Ellipse(50, 46, 30, 40, a);
         p.Ellipse(50, 46, 23, 33, kGlass);
         p.Line(40, 30, 52, 18, 3, kWhite, 0.9), p.Line(44, 40, 60, 24, 2, kWhite, 0.8);
       }},
      {"closet",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 38);
         p.RoundRect(14, 8, 72, 80, 8, a);
         // The doors end at x 48 and start again at 52; the body's colour between them shows as
         // the gap.
         p.RoundRect(18, 12, 30, 72, 4, Lighter(a, 0.2)), p.RoundRect(52, 12, 30, 72, 4, Lighter(a, 0.2));
         p.Circle(44, 50, 3, b), p.Circle(56, 50, 3, b);
         p.Shine(28, 24, 5, 8);
       }},
      {"painting",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(10, 16, 80, 64, 6, a);
         p.RoundRect(18, 24, 64, 48, 3, Lighter(b, 0.5));
         // The hills end at y 72, exactly the lower edge of the canvas (24 + 48), and keep within
         // its sides.
         p.Polygon({{18, 72}, {40, 40}, {56, 60}, {66, 48}, {82, 72}}, b);
         p.Circle(68, 34, 6, kGold);
       }},
      {"portrait",
       [](Painter& p, Rgb a, Rgb b) {
         p.Ellipse(50, 48, 34, 40, a);
         p.Ellipse(50, 48, 26, 32, Lighter(b, 0.6));
         p.Circle(50, 40, 10, b);
         p.Ellipse(50, 66, 16, 10, b);
       }},
      {"curtain",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(6, 8, 88, 8, 4, b);
         // This half and the next mirror each other about x 50, so a change to one needs the
         // matching change to the other (34 becomes 66).
         p.Blob({{10, 16}, {40, 16}, {34, 50}, {40, 88}, {12, 88}, {16, 50}}, a);
         p.Blob({{90, 16}, {60, 16}, {66, 50}, {60, 88}, {88, 88}, {84, 50}}, a);
       }},
      {"lamp",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 20);
         p.RoundRect(46, 40, 8, 44, 3, b);
         p.RoundRect(32, 82, 36, 8, 4, b);
         // The shade comes after the stand and covers its upper end, from 40 to 44.
         p.Polygon({{30, 44}, {70, 44}, {62, 12}, {38, 12}}, a);
         p.Shine(44, 24, 5, 8, 0.5);
       }},
      {"glowstars",
       [](Painter& p, Rgb, Rgb b) {
         // The stars a glowing painting keeps lit in the dark, placed over its sky.
         for (auto [x, y, r] : {std::tuple{30.0, 34.0, 7.0}, {50.0, 30.0, 5.0}, {70.0, 40.0, 6.0}, {40.0, 52.0, 4.0}})
           p.Star(x, y, r, Lighter(b, 0.2));
       }},
      {"switch",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(28, 18, 44, 64, 10, a);
         p.RoundRect(40, 30, 20, 40, 6, b);
         // The white knob fills the upper half of the slot, which shows the switch pushed up.
         p.RoundRect(42, 32, 16, 18, 5, kWhite);
       }},
      {"table",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         p.Ellipse(50, 40, 42, 12, a);
         p.RoundRect(46, 44, 8, 40, 3, Darker(a, 0.05));
         p.Ellipse(50, 86, 18, 4, Darker(a, 0.05));
         p.Ellipse(50, 38, 12, 4, b);
       }},
      {"clock",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(50, 50, 38, a);
         p.Circle(50, 50, 30, kWhite);
         for (int i = 0; i < 12; ++i) {
           // Twelve marks, 30 degrees apart, at a distance of 25, inside the white dial of radius
           // 30.
           double t = i * M_PI / 6;
           p.Circle(50 + 25 * std::cos(t), 50 + 25 * std::sin(t), 1.8, b);
         }
         p.Line(50, 50, 50, 30, 4, kDark), p.Line(50, 50, 64, 56, 3, kDark);
       }},
      {"calendar",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(14, 16, 72, 70, 8, kWhite);
         p.RoundRect(14, 16, 72, 18, 8, a);
         // Three rows of four days. A day whose row plus column divides by 3 gets the full accent,
         // (0,0), (0,3), (1,2) and (2,1), and the others a lighter one.
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 4; ++c) p.RoundRect(20 + c * 16, 40 + r * 14, 12, 10, 3, (r + c) % 3 ? Lighter(b, 0.5) : b);
       }},
      {"rug",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(8, 36, 84, 40, 14, a);
         p.RoundRect(16, 44, 68, 24, 10, Lighter(a, 0.3));
         p.Heart(50, 56, 8, b);
       }},
      {"plantpot",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 22);
         // The leaves reach down to y 50 and the pot's rim starts at 48, so the rim drawn later
         // hides their ends.
         p.Ellipse(38, 30, 12, 20, b), p.Ellipse(62, 30, 12, 20, b), p.Ellipse(50, 22, 12, 20, Lighter(b, 0.1));
         p.Polygon({{28, 52}, {72, 52}, {64, 88}, {36, 88}}, a);
         p.RoundRect(24, 48, 52, 10, 4, Lighter(a, 0.15));
       }},
      {"trophy",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 24);
         p.RoundRect(32, 78, 36, 10, 3, kWood);
         p.RoundRect(44, 58, 12, 22, 3, a);
         // Half circles for the handles: pi/2 to 3 pi/2 is the left half, -pi/2 to pi/2 the right
         // one. The cup is painted afterwards, over their inner ends.
         p.Arc(24, 34, 10, M_PI / 2, 3 * M_PI / 2, 5, a), p.Arc(76, 34, 10, -M_PI / 2, M_PI / 2, 5, a);
         p.Blob({{26, 16}, {74, 16}, {70, 46}, {50, 60}, {30, 46}}, a);
         p.Star(50, 34, 10, b);
         p.Shine(38, 26, 4, 8);
       }},
      {"wallpaper",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(6, 6, 88, 88, 6, a);
         for (int i = 0; i < 4; ++i) p.Line(18 + i * 21, 8, 18 + i * 21, 92, 6, b, 0.7);
         // The hearts use the same step of 21 as the stripes but start at 28, so they sit midway
         // between stripes at 18 and 39.
         for (int i = 0; i < 3; ++i) p.Heart(28 + i * 21, 50, 4, kWhite);
       }},
      {"floor",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{4, 92}, {96, 92}, {80, 28}, {20, 28}}, a);
         // The lines split the upper edge (60 wide) and the lower edge (92 wide) into fifths, 12
         // and 18.4 per step, so the boards spread towards the viewer.
         for (int i = 1; i < 5; ++i) p.Line(20 + i * 12, 28, 4 + i * 18.4, 92, 2, b, 0.8);
         // For every 16 downwards the floor widens by 4 on each side, so the cross lines end
         // exactly on its slanting edges: the first runs from 16 to 84 at y 44.
         for (int i = 1; i < 4; ++i) p.Line(20 - i * 4, 28 + i * 16, 80 + i * 4, 28 + i * 16, 2, b, 0.8);
       }},
      {"key",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(30, 42, 18, a);
         p.Circle(30, 42, 7, kWhite);
         p.RoundRect(44, 38, 46, 9, 4, a);
         p.RoundRect(72, 44, 7, 14, 2, a), p.RoundRect(82, 44, 7, 10, 2, a);
         p.Star(30, 42, 5, b);
       }},
      {"ticket",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(8, 28, 84, 44, 8, a);
         // Separates a stub on the right, where the text is centred at x 80.
         p.Line(68, 32, 68, 68, 2, kWhite);
         p.Star(38, 50, 12, b);
         p.Text("VIP", 80, 50, 10, kWhite);
       }},
      {"letter",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(10, 24, 80, 54, 6, a);
         p.Polygon({{12, 26}, {88, 26}, {50, 56}}, Lighter(a, 0.3));
         p.Heart(50, 52, 8, b);
       }},
      {"gift",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 32);
         p.RoundRect(18, 40, 64, 48, 6, a);
         p.RoundRect(14, 30, 72, 14, 5, Lighter(a, 0.15));
         // The ribbon follows box and lid and runs from 30 to 88, so it crosses both.
         p.RoundRect(45, 30, 10, 58, 2, b);
         p.Ellipse(40, 24, 10, 7, b), p.Ellipse(60, 24, 10, 7, b);
       }},
      {"makeupkit",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 38);
         // An open palette case: the lid with its mirror, three colour pans and a brush.
         p.RoundRect(16, 14, 68, 34, 8, Lighter(a, 0.25));
         p.RoundRect(22, 19, 56, 24, 6, kGlass), p.Shine(34, 26, 8, 3);
         p.RoundRect(12, 48, 76, 38, 8, a);
         p.Circle(30, 62, 8, b), p.Circle(50, 62, 8, Lighter(b, 0.3)), p.Circle(70, 62, 8, Darker(b, 0.15));
         p.Line(26, 78, 70, 76, 4, kWood), p.Ellipse(74, 76, 6, 4, Darker(a, 0.2));
       }},
      {"gem",
       [](Painter& p, Rgb a, Rgb) {
         p.Polygon({{30, 28}, {70, 28}, {86, 44}, {50, 86}, {14, 44}}, a);
         // The lighter facet shares the upper edge of the stone and ends at its widest height, 44.
         p.Polygon({{30, 28}, {70, 28}, {62, 44}, {38, 44}}, Lighter(a, 0.35));
         p.Shine(40, 36, 6, 3);
       }},
      {"coin",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(50, 50, 36, a);
         p.Circle(50, 50, 27, Lighter(a, 0.25));
         p.Star(50, 50, 14, b);
         p.Shine(38, 34, 8, 4);
       }},
      {"shell",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{50, 14}, {84, 44}, {72, 80}, {28, 80}, {16, 44}}, a);
         // Five ribs leave one point near the top and end 13 apart at the bottom, from x 24 to 76.
         for (int i = -2; i <= 2; ++i) p.Line(50, 20, 50 + i * 13, 76, 2.5, Darker(a, 0.1));
         p.Circle(50, 82, 6, b);
       }},
      {"amulet",
       [](Painter& p, Rgb a, Rgb b) {
         // From pi to 2 pi is the upper half of the circle, so the chain hangs down to both sides
         // of the medallion.
         p.Arc(50, 34, 26, M_PI, 2 * M_PI, 3, kGold);
         p.Circle(50, 62, 24, kGold);
         p.Circle(50, 62, 16, a);
         p.Star(50, 62, 8, b);
       }},
      {"star",
       [](Painter& p, Rgb a, Rgb b) {
         p.Star(50, 52, 40, a);
         p.Circle(42, 48, 3, kDark), p.Circle(58, 48, 3, kDark);
         // With y growing downwards, angles between 0 and pi lie in the lower half, so this arc is
         // a smile.
         p.Arc(50, 56, 6, 0.2, M_PI - 0.2, 2.5, kDark);
         // The cast marks the accent as deliberately unused, because a recipe must take both
         // colours to fit the map. Other recipes below do the same.
         p.Shine(40, 36, 5, 3), (void)b;
       }},
      {"anchor",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(50, 20, 8, b);
         p.RoundRect(45, 26, 10, 56, 4, a);
         p.RoundRect(30, 36, 40, 8, 4, a);
         // The lower half circle forms the arms; leaving out 0.3 radians at both ends keeps the
         // tips below the centre's height.
         p.Arc(50, 58, 28, 0.3, M_PI - 0.3, 8, a);
       }},
      {"chest",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         p.RoundRect(12, 44, 76, 44, 6, a);
         p.RoundRect(12, 24, 76, 26, 14, Lighter(a, 0.15));
         // The lid reaches down to 50 and the body starts at 44; this band covers just that
         // overlap and hides the seam.
         p.RoundRect(12, 44, 76, 6, 2, b);
         p.RoundRect(42, 40, 16, 20, 4, b);
         p.Circle(50, 50, 3, kDark);
       }},
      {"fishtank",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         // Mixes the glass with the main colour, so the tank takes on a tint of the item.
         p.RoundRect(10, 18, 80, 66, 10, Mix(kGlass, a, 0.4));
         p.RoundRect(10, 78, 80, 10, 4, b);
         p.Ellipse(40, 48, 12, 7, Hex("#ffb56b")), p.Polygon({{52, 48}, {62, 40}, {62, 56}}, Hex("#ffb56b"));
         p.Circle(66, 30, 4, kWhite), p.Circle(72, 22, 3, kWhite);
         p.Line(26, 78, 24, 60, 4, Hex("#8fd18b")), p.Line(30, 78, 34, 64, 4, Hex("#8fd18b"));
       }},
      {"glasstank",  // a tank that shows the fish put into it
       [](Painter& p, Rgb a, Rgb b) {
         // Shares its measures, bubbles and plants with "fishtank" but has no fish of its own, a
         // weaker tint and a shine. Keep the measures in step if the two should look alike.
         Ground(p, 40);
         p.RoundRect(10, 18, 80, 66, 10, Mix(kGlass, a, 0.25));
         p.RoundRect(10, 78, 80, 10, 4, b);
         p.Circle(66, 30, 4, kWhite), p.Circle(72, 22, 3, kWhite);
         p.Line(26, 78, 24, 60, 4, Hex("#8fd18b")), p.Line(30, 78, 34, 64, 4, Hex("#8fd18b"));
         p.Shine(28, 30, 8, 4, 0.4);
       }},
      {"globe",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(22, 72, 56, 16, 6, b);
         p.Circle(50, 44, 32, Mix(kGlass, a, 0.3));
         p.Ellipse(50, 66, 22, 6, kWhite);
         // The flakes step 7 to the right and cycle through the heights 30, 39 and 48, which
         // scatters them inside the globe.
         for (int i = 0; i < 6; ++i) p.Circle(32 + i * 7, 30 + (i % 3) * 9, 2, kWhite);
         p.Shine(38, 30, 8, 5);
       }},
      {"mysterybox",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 32);
         p.RoundRect(18, 30, 64, 58, 8, a);
         p.RoundRect(14, 22, 72, 14, 5, Lighter(a, 0.2));
         p.Text("?", 50, 60, 36, b);
       }},
      {"coinbag",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 30);
         p.Blob({{38, 30}, {62, 30}, {84, 62}, {72, 88}, {28, 88}, {16, 62}}, a);
         p.Polygon({{38, 30}, {62, 30}, {70, 16}, {30, 16}}, Lighter(a, 0.2));
         // The band lies over y 30, where the neck and the bag meet.
         p.RoundRect(34, 28, 32, 6, 3, b);
         p.Circle(50, 62, 12, kGold), p.Star(50, 62, 7, b);
       }},
      {"bundle",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         p.RoundRect(10, 50, 40, 38, 5, a);
         p.RoundRect(46, 36, 44, 52, 5, b);
         // The ribbons swap the colours: the box in the main colour gets the accent, the other one
         // the main colour.
         p.RoundRect(26, 50, 8, 38, 2, b), p.RoundRect(64, 36, 8, 52, 2, a);
         p.Star(30, 38, 8, kGold);
       }},
      {"crate",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 36);
         p.RoundRect(14, 26, 72, 62, 6, a);
         p.Line(18, 30, 82, 84, 5, b), p.Line(82, 30, 18, 84, 5, b);
         p.RoundRect(14, 26, 72, 10, 4, Lighter(a, 0.2));
       }},
      {"machine",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 34);
         p.RoundRect(18, 10, 64, 78, 12, a);
         p.Circle(50, 36, 18, kGlass);
         p.Heart(50, 38, 7, b);
         p.RoundRect(38, 62, 24, 14, 5, b);
         p.Circle(72, 66, 4, kGold);
       }},
      {"dye",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 36);
         for (int i = 0; i < 3; ++i) {
           // The hues are 120 apart, a third of the colour circle, so the jars show three distinct
           // dyes whatever the item's own colours are; those colour the splash and the lids.
           Rgb c = Hue(i * 120 + 330);
           p.RoundRect(14 + i * 26, 40, 20, 46, 6, c);
           p.RoundRect(18 + i * 26, 32, 12, 10, 3, b);
         }
         p.Blob({{30, 26}, {50, 10}, {70, 26}, {50, 34}}, a);
       }},
      {"display",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(8, 24, 84, 44, 8, a);
         p.RoundRect(14, 30, 72, 32, 4, Darker(a, 0.3));
         // Eight lamps from x 22 to 78, inside the dark panel that spans 14 to 86.
         for (int i = 0; i < 8; ++i) p.Circle(22 + i * 8, 46, 2.5, b);
         p.RoundRect(46, 68, 8, 16, 3, a), p.RoundRect(32, 82, 36, 6, 3, a);
       }},
      {"carousel",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 42);
         p.Polygon({{50, 6}, {90, 30}, {10, 30}}, a);
         for (int i = 0; i < 4; ++i) p.RoundRect(18 + i * 20, 30, 4, 50, 2, kGold);
         p.Ellipse(32, 56, 9, 7, b), p.Ellipse(68, 50, 9, 7, b);
         p.RoundRect(10, 78, 80, 10, 5, a);
       }},
      {"poop",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 30);
         // The three tiers narrow from 32 to 24 to 15, and each is drawn over the one below.
         p.Ellipse(50, 76, 32, 12, a);
         p.Ellipse(50, 58, 24, 11, a);
         p.Ellipse(50, 42, 15, 10, a);
         p.Polygon({{44, 34}, {56, 34}, {52, 22}}, a);
         p.Circle(43, 58, 3, kDark), p.Circle(57, 58, 3, kDark);
         p.Shine(40, 72, 6, 3), (void)b;
       }},
      {"cookie",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(50, 50, 36, a);
         // The range loop keeps the temporary vector alive until the loop ends, so the list can be
         // written in place. The tree and the bouquet use the same form.
         for (auto [x, y] : std::vector<std::pair<double, double>>{{36, 38}, {60, 34}, {54, 58}, {34, 62}, {68, 60}})
           p.Circle(x, y, 4.5, b);
         p.Shine(38, 32, 8, 4, 0.35);
       }},
      {"drink",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 22);
         p.Polygon({{28, 22}, {72, 22}, {66, 88}, {34, 88}}, Mix(kGlass, kWhite, 0.3));
         // The drink is a narrower shape inside the glass that starts at 42, so the glass shows
         // above it. The straw comes later and stays visible in front.
         p.Polygon({{31, 42}, {69, 42}, {66, 86}, {34, 86}}, a);
         p.Line(58, 10, 52, 60, 4, b);
         p.Shine(40, 56, 3, 10);
       }},
      {"cake",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 36);
         p.RoundRect(16, 48, 68, 38, 8, Hex("#fff3d6"));
         // The icing is 2 wider than the cake on both sides and overlaps its top edge, so it seems
         // to hang over.
         p.RoundRect(14, 40, 72, 18, 9, a);
         p.Circle(50, 30, 9, b);
         p.RoundRect(48, 14, 4, 10, 2, kWhite);
         p.Line(16, 68, 84, 68, 4, a);
       }},
      {"candy",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(47, 50, 6, 40, 3, kWhite);
         p.Circle(50, 36, 26, a);
         // Both arcs stop at 4.5 radians, about 258 degrees, and the open quarter makes the rings
         // read as a swirl.
         p.Arc(50, 36, 16, 0, 4.5, 5, b), p.Arc(50, 36, 7, 0, 4.5, 4, b);
         p.Shine(40, 26, 6, 3);
       }},
      {"sandwich",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 38);
         p.RoundRect(14, 60, 72, 20, 10, Hex("#e8b878"));
         // Drawn from the bottom upwards: bread, salad, filling, upper bread. The filling lies
         // over the salad's upper edge, and the wavy ends stick out at the sides.
         p.Blob({{12, 56}, {30, 50}, {50, 56}, {70, 50}, {88, 56}, {70, 62}, {30, 62}}, Hex("#8fd18b"));
         p.RoundRect(16, 48, 68, 10, 4, a);
         p.RoundRect(14, 26, 72, 24, 12, Hex("#f2c98a"));
         for (int i = 0; i < 4; ++i) p.Ellipse(30 + i * 13, 34, 2, 1.2, b);
       }},
      {"icecream",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{32, 50}, {68, 50}, {50, 92}}, Hex("#e8b878"));
         // The scoop reaches down to 58 and covers the cone's straight rim at 50.
         p.Circle(50, 38, 20, a);
         p.Circle(50, 18, 6, b);
         p.Shine(42, 32, 6, 3);
       }},
      {"apple",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{50, 30}, {76, 24}, {86, 52}, {70, 86}, {50, 80}, {30, 86}, {14, 52}, {24, 24}}, a);
         // The stalk starts at (50, 30), the dip between the apple's two shoulders.
         p.Line(50, 30, 54, 12, 4, kWood);
         p.Ellipse(64, 16, 10, 5, b);
         p.Shine(34, 42, 6, 9);
       }},
      {"carrot",
       [](Painter& p, Rgb a, Rgb b) {
         p.Ellipse(42, 20, 6, 14, b), p.Ellipse(58, 20, 6, 14, b);
         // The tip is 4 wide, not a single point, which keeps it blunt.
         p.Polygon({{30, 32}, {70, 32}, {52, 92}, {48, 92}}, a);
         p.Line(40, 50, 52, 50, 2.5, Darker(a, 0.1)), p.Line(48, 66, 56, 66, 2.5, Darker(a, 0.1));
       }},
      {"fish",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{68, 50}, {92, 30}, {92, 70}}, b);
         p.Ellipse(44, 50, 30, 20, a);
         p.Polygon({{38, 32}, {52, 22}, {56, 34}}, b);
         p.Circle(28, 46, 4, kWhite), p.Circle(28, 46, 2, kDark);
         // A short arc around angle 0 bulges to the right, towards the tail, and suggests the
         // scales.
         p.Arc(44, 50, 12, -0.8, 0.8, 2.5, Lighter(a, 0.4));
       }},
      {"bait",
       [](Painter& p, Rgb a, Rgb b) {
         p.Arc(50, 40, 22, 0.2, M_PI * 1.7, 10, a);
         // Repeats the arc's centre, radius and start angle, so the head sits on the worm's end,
         // about (71.6, 44.4). The eye uses the same formula, moved by 2 right and 2 up; change
         // the three lines together.
         p.Circle(50 + 22 * std::cos(0.2), 40 + 22 * std::sin(0.2), 6, a);
         p.Circle(52 + 22 * std::cos(0.2), 38 + 22 * std::sin(0.2), 1.5, kDark), (void)b;
       }},
      {"seed",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(20, 14, 60, 76, 8, Hex("#f2e2c4"));
         p.RoundRect(20, 14, 60, 16, 6, b);
         p.Circle(50, 56, 18, a);
         p.Ellipse(50, 36, 6, 10, b);
       }},
      {"fertilizer",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 26);
         p.RoundRect(24, 28, 52, 60, 12, a);
         p.RoundRect(38, 14, 24, 18, 4, b);
         p.Ellipse(50, 58, 12, 16, Lighter(b, 0.3));
         p.Line(50, 46, 50, 72, 2.5, b);
       }},
      {"tree",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 26);
         p.RoundRect(43, 56, 14, 32, 4, kWood);
         // The crown takes the accent and the fruits the main colour.
         p.Blob({{50, 8}, {80, 26}, {86, 52}, {64, 66}, {36, 66}, {14, 52}, {20, 26}}, b);
         for (auto [x, y] : std::vector<std::pair<double, double>>{{36, 36}, {60, 28}, {66, 50}, {44, 54}})
           p.Circle(x, y, 5, a);
       }},
      {"bonsai",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{24, 72}, {76, 72}, {68, 90}, {32, 90}}, Hex("#c98f6a"));
         p.Line(50, 72, 42, 48, 7, kWood), p.Line(44, 52, 62, 36, 5, kWood);
         // Here the foliage takes the main colour, the other way round from "tree".
         p.Ellipse(36, 40, 16, 10, a), p.Ellipse(64, 30, 18, 11, a), (void)b;
       }},
      {"flower",
       [](Painter& p, Rgb a, Rgb b) {
         p.Line(50, 50, 50, 90, 5, kGreen);
         p.Ellipse(62, 74, 10, 5, kGreen);
         for (int i = 0; i < 6; ++i) {
           double t = i * M_PI / 3;
           // Petals of radius 11 sit 16 from the middle and 16 apart, so they overlap. They leave
           // a hole of radius 5, which the heart of radius 10 covers.
           p.Circle(50 + 16 * std::cos(t), 38 + 16 * std::sin(t), 11, a);
         }
         p.Circle(50, 38, 10, Mix(b, kGold, 0.5));
       }},
      {"vegetable",
       [](Painter& p, Rgb a, Rgb b) {
         // The leaves come first, so the body drawn over them hides their lower ends.
         p.Ellipse(40, 22, 7, 12, b), p.Ellipse(60, 22, 7, 12, b);
         p.Blob({{50, 30}, {80, 40}, {86, 66}, {66, 88}, {34, 88}, {14, 66}, {20, 40}}, a);
         p.Line(50, 34, 50, 84, 2.5, Darker(a, 0.1));
         p.Shine(34, 52, 5, 9);
       }},
      {"fountain",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 42);
         p.Ellipse(50, 76, 40, 12, b);
         // A smaller ellipse set 4 higher leaves the basin's rim visible around the water, more of
         // it at the front.
         p.Ellipse(50, 72, 32, 8, a);
         p.RoundRect(44, 38, 12, 34, 4, b);
         p.Blob({{50, 12}, {70, 30}, {50, 40}, {30, 30}}, a);
       }},
      {"snowman",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 26);
         p.Circle(50, 68, 22, a), p.Circle(50, 34, 15, a);
         p.Circle(45, 31, 2, kDark), p.Circle(55, 31, 2, kDark);
         p.Polygon({{50, 35}, {62, 38}, {50, 39}}, b);
         // The scarf covers y 46 to 52, where the head (down to 49) meets the body (from 46).
         p.RoundRect(36, 46, 28, 6, 3, b);
       }},
      {"castle",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         p.RoundRect(14, 40, 20, 48, 3, a), p.RoundRect(66, 40, 20, 48, 3, a);
         // The middle wall is painted over the inner sides of both towers, from x 30 to 34 and 66
         // to 70.
         p.RoundRect(30, 50, 40, 38, 3, Lighter(a, 0.2));
         p.Polygon({{12, 42}, {24, 18}, {36, 42}}, b), p.Polygon({{64, 42}, {76, 18}, {88, 42}}, b);
         p.RoundRect(42, 66, 16, 22, 8, Darker(a, 0.1));
       }},
      {"pyramid",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 44);
         p.Polygon({{50, 12}, {92, 86}, {8, 86}}, a);
         // The darker face shares the apex and the right corner with the whole pyramid, and its
         // edge from (50, 12) to (60, 86) makes the ridge.
         p.Polygon({{50, 12}, {92, 86}, {60, 86}}, Darker(a, 0.02));
         p.Line(30, 50, 70, 50, 2, b), p.Line(20, 68, 80, 68, 2, b);
       }},
      {"musicbox",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 36);
         p.RoundRect(16, 46, 68, 40, 6, a);
         p.Polygon({{16, 46}, {84, 46}, {72, 20}, {28, 20}}, Lighter(a, 0.2));
         // A head, a stem and a flag make up the note; stem and flag meet at (43, 6).
         p.Circle(36, 22, 7, b), p.Line(43, 22, 43, 6, 3, b), p.Line(43, 6, 54, 10, 3, b);
         p.Heart(50, 66, 8, b);
       }},
      {"car",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 44);
         p.RoundRect(8, 44, 84, 30, 12, a);
         p.RoundRect(26, 24, 44, 26, 12, Lighter(a, 0.15));
         p.RoundRect(32, 29, 14, 16, 4, kGlass), p.RoundRect(52, 29, 14, 16, 4, kGlass);
         p.Circle(28, 76, 11, kDark), p.Circle(72, 76, 11, kDark);
         p.Circle(28, 76, 4, b), p.Circle(72, 76, 4, b);
       }},
      {"piano",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 44);
         p.RoundRect(8, 20, 84, 46, 8, a);
         p.RoundRect(12, 48, 76, 14, 2, kWhite);
         // Nine lines, 8.5 apart from x 16 to 84, divide the white strip into keys.
         for (int i = 0; i < 9; ++i) p.Line(16 + i * 8.5, 50, 16 + i * 8.5, 61, 1.5, kDark);
         p.RoundRect(14, 64, 8, 24, 3, a), p.RoundRect(78, 64, 8, 24, 3, a);
         p.Shine(30, 30, 12, 4, 0.4), (void)b;
       }},
      {"creature",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 28);
         p.Blob({{50, 26}, {78, 44}, {82, 72}, {50, 86}, {18, 72}, {22, 44}}, a);
         p.Circle(40, 56, 7, kWhite), p.Circle(60, 56, 7, kWhite);
         // The pupils lie 1 right of and 1 below the eyes' centres, so the creature looks slightly
         // aside.
         p.Circle(41, 57, 3.5, kDark), p.Circle(61, 57, 3.5, kDark);
         p.Line(50, 28, 56, 12, 3, a), p.Circle(57, 11, 4, b);
         p.Ellipse(50, 72, 6, 3, b);
       }},
      {"ball",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 28);
         p.Circle(50, 54, 32, a);
         // The arcs use the ball's own centre and radius, so the bands follow its edge, one around
         // the top and one around the bottom.
         p.Arc(50, 54, 32, -2.2, -0.9, 8, b), p.Arc(50, 54, 32, 0.9, 2.2, 8, b);
         p.Shine(40, 40, 8, 5);
       }},
      {"octopus",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 34);
         // The arms start at 66 and the head reaches down to 74, so the head drawn next hides
         // where they begin.
         for (int i = 0; i < 5; ++i) p.Ellipse(22 + i * 14, 78, 6, 12, a);
         p.Ellipse(50, 46, 30, 28, a);
         p.Circle(40, 46, 4, kDark), p.Circle(60, 46, 4, kDark);
         p.Ellipse(50, 58, 5, 3, b);
         p.Shine(40, 30, 8, 4);
       }},
      {"hat",
       [](Painter& p, Rgb a, Rgb b) {
         p.Ellipse(50, 70, 44, 12, a);
         // The crown is drawn over the brim and hides its back edge; the ribbon then covers the
         // crown's lower part.
         p.RoundRect(24, 24, 52, 48, 16, a);
         p.RoundRect(24, 54, 52, 10, 2, b);
         p.Shine(36, 36, 6, 8);
       }},
      {"tiara",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{12, 70}, {20, 34}, {34, 56}, {50, 20}, {66, 56}, {80, 34}, {88, 70}}, a);
         p.Circle(50, 52, 7, b), p.Circle(24, 58, 4, b), p.Circle(76, 58, 4, b);
       }},
      {"wig",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{50, 8}, {84, 22}, {92, 60}, {80, 90}, {66, 60}, {50, 40}, {34, 60}, {20, 90}, {8, 60}, {16, 22}}, a);
         p.Ellipse(66, 22, 10, 6, b);
         p.Shine(34, 22, 10, 5, 0.4);
       }},
      {"mask",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{8, 40}, {30, 28}, {50, 36}, {70, 28}, {92, 40}, {80, 66}, {58, 62}, {50, 54}, {42, 62}, {20, 66}}, a);
         p.Ellipse(30, 46, 9, 7, kWhite), p.Ellipse(70, 46, 9, 7, kWhite);
         p.Star(50, 26, 6, b);
       }},
      {"patch",
       [](Painter& p, Rgb a, Rgb b) {
         p.Line(8, 30, 92, 56, 4, kDark);
         p.Ellipse(62, 52, 20, 16, a);
         p.Star(62, 52, 7, b);
       }},
      {"glasses",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(8, 34, 38, 30, 12, a), p.RoundRect(54, 34, 38, 30, 12, a);
         // The lenses lie 6 inside the frames, which leaves the rims visible all round.
         p.RoundRect(14, 40, 26, 18, 8, Mix(kGlass, b, 0.3)), p.RoundRect(60, 40, 26, 18, 8, Mix(kGlass, b, 0.3));
         p.Line(44, 44, 56, 44, 4, Darker(a, 0.1));
         p.Shine(22, 46, 4, 3);
       }},
      {"shirt", [](Painter& p, Rgb a, Rgb b) { Top(p, a, b, false, false); }},
      {"hoodie", [](Painter& p, Rgb a, Rgb b) { Top(p, a, b, true, false); }},
      {"dress", [](Painter& p, Rgb a, Rgb b) { Top(p, a, b, false, true); }},
      {"suit",
       [](Painter& p, Rgb a, Rgb b) {
         // The suit is a long-sleeved top with a tie in a fixed red, whatever the item's colours.
         Top(p, a, b, true, false);
         p.Polygon({{44, 20}, {56, 20}, {52, 30}, {48, 30}}, Hex("#f07a7a"));
       }},
      {"pants",
       [](Painter& p, Rgb a, Rgb b) {
         // One shape for both legs: the point at (50, 40) cuts the notch between them.
         p.Polygon({{24, 10}, {76, 10}, {82, 90}, {58, 90}, {50, 40}, {42, 90}, {18, 90}}, a);
         p.RoundRect(24, 10, 52, 10, 3, b);
       }},
      {"shoes",
       [](Painter& p, Rgb a, Rgb b) {
         for (int i = 0; i < 2; ++i) {
           // Draws the same shoe twice, 48 apart. A shoe is 42 wide including its sole, so the
           // pair spans x 6 to 96 and doesn't overlap.
           double x = 6 + i * 48;
           p.Blob({{x + 4, 50}, {x + 18, 40}, {x + 30, 50}, {x + 42, 60}, {x + 40, 74}, {x + 4, 74}}, a);
           p.RoundRect(x + 2, 70, 40, 8, 4, b);
         }
       }},
      {"tail",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{20, 82}, {30, 56}, {50, 40}, {60, 20}, {80, 12}, {86, 30}, {70, 54}, {48, 74}}, a);
         p.Ellipse(80, 20, 8, 8, b);
       }},
      {"wings",
       [](Painter& p, Rgb a, Rgb b) {
         // The two wings mirror each other about x 50; edit the points in pairs.
         p.Blob({{48, 50}, {30, 16}, {8, 20}, {6, 48}, {20, 70}, {44, 62}}, a);
         p.Blob({{52, 50}, {70, 16}, {92, 20}, {94, 48}, {80, 70}, {56, 62}}, a);
         p.Ellipse(24, 40, 8, 10, Lighter(b, 0.3)), p.Ellipse(76, 40, 8, 10, Lighter(b, 0.3));
       }},
      {"wand",
       [](Painter& p, Rgb a, Rgb b) {
         p.Line(26, 86, 60, 40, 7, b);
         p.Star(66, 32, 22, a);
         p.Shine(60, 26, 5, 3);
       }},
      {"potion",
       [](Painter& p, Rgb a, Rgb b) {
         p.Circle(50, 62, 26, Mix(kGlass, a, 0.6));
         p.RoundRect(42, 18, 16, 24, 4, Mix(kGlass, kWhite, 0.5));
         p.RoundRect(40, 12, 20, 8, 3, b);
         p.Heart(50, 64, 8, kWhite);
       }},
      {"stick",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(46, 20, 10, 72, 5, kWhite);
         // The stripes run from edge to edge of the stick, x 46 to 56, and fall by 8 on the way,
         // which gives the candy cane slant. The last one ends at 90, inside the stick's 92.
         for (int i = 0; i < 5; ++i) p.Line(46, 26 + i * 14, 56, 34 + i * 14, 4, a);
         p.Circle(51, 16, 10, b);
       }},
      {"purse",
       [](Painter& p, Rgb a, Rgb b) {
         p.Arc(50, 40, 18, M_PI, 2 * M_PI, 5, b);
         // The bag starts at 38 and covers the ends of the handle, which lie at 40.
         p.RoundRect(18, 38, 64, 46, 14, a);
         p.Circle(50, 52, 6, b);
       }},
      {"ring",
       [](Painter& p, Rgb a, Rgb b) {
         p.Arc(50, 60, 26, 0, 2 * M_PI, 9, kGold);
         p.Polygon({{38, 30}, {62, 30}, {70, 20}, {50, 6}, {30, 20}}, a), (void)b;
       }},
      {"bow",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{50, 50}, {20, 24}, {8, 50}, {20, 76}}, a);
         p.Blob({{50, 50}, {80, 24}, {92, 50}, {80, 76}}, a);
         // The loops meet in the point (50, 50), and the knot hides that join.
         p.Circle(50, 50, 10, b);
       }},
      {"bracelet",
       [](Painter& p, Rgb a, Rgb b) {
         for (int i = 0; i < 10; ++i) {
           double t = i * M_PI / 5;
           // Ten beads, 36 degrees apart, on a flattened ring. The count must stay even, or two
           // beads of one colour would meet where the ring closes.
           p.Circle(50 + 28 * std::cos(t), 50 + 20 * std::sin(t), 8, i % 2 ? a : b);
         }
       }},
      {"hook",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(30, 60, 40, 30, 8, a);
         p.Arc(50, 34, 18, M_PI * 0.1, M_PI * 1.2, 7, Hex("#c8c8d4"));
         p.RoundRect(46, 46, 8, 16, 2, Hex("#c8c8d4")), (void)b;
       }},
      {"sword",
       [](Painter& p, Rgb a, Rgb b) {
         p.Polygon({{46, 10}, {54, 10}, {56, 64}, {44, 64}}, a);
         p.RoundRect(28, 62, 44, 8, 4, b);
         p.RoundRect(45, 70, 10, 20, 4, b);
       }},
      {"sceptre",
       [](Painter& p, Rgb a, Rgb b) {
         p.RoundRect(46, 34, 8, 58, 4, kGold);
         p.Circle(50, 24, 14, a);
         p.Star(50, 24, 7, b);
       }},
      {"hand",
       [](Painter& p, Rgb a, Rgb b) {
         p.Blob({{30, 86}, {24, 50}, {30, 30}, {50, 22}, {70, 30}, {76, 50}, {70, 86}}, a);
         p.Ellipse(22, 50, 8, 12, a);
         p.RoundRect(28, 74, 44, 12, 5, b);
       }},
      {"bouquet",
       [](Painter& p, Rgb a, Rgb b) {
         // The stems come first, so the blossoms and then the ribbon cover their upper ends.
         p.Polygon({{36, 56}, {64, 56}, {54, 92}, {46, 92}}, Hex("#8fd18b"));
         for (auto [x, y] : std::vector<std::pair<double, double>>{{34, 36}, {50, 26}, {66, 36}, {42, 50}, {58, 50}})
           p.Circle(x, y, 11, a);
         p.Ellipse(50, 60, 10, 6, b);
       }},
      {"teddy", [](Painter& p, Rgb a, Rgb b) { Plush(p, a, b, 0); }},
      {"cat", [](Painter& p, Rgb a, Rgb b) { Plush(p, a, b, 1); }},
      {"dog", [](Painter& p, Rgb a, Rgb b) { Plush(p, a, b, 2); }},
      {"bunny", [](Painter& p, Rgb a, Rgb b) { Plush(p, a, b, 3); }},
      {"bee",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 30);
         p.Ellipse(36, 30, 14, 10, Hex("#e6f6ff")), p.Ellipse(64, 30, 14, 10, Hex("#e6f6ff"));
         p.Ellipse(50, 56, 32, 26, Hex("#ffe78a"));
         p.Line(40, 34, 40, 80, 6, kDark, 0.8), p.Line(58, 32, 58, 80, 6, kDark, 0.8);
         // The bee ignores both colours, so it looks the same for each item that uses this recipe.
         p.Circle(26, 52, 3, kDark), (void)a, (void)b;
       }},
      {"pony",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 34);
         p.RoundRect(26, 48, 50, 28, 14, a);
         p.RoundRect(30, 70, 8, 18, 3, a), p.RoundRect(62, 70, 8, 18, 3, a);
         p.Ellipse(28, 36, 16, 14, a);
         p.Polygon({{24, 24}, {28, 10}, {34, 22}}, a);
         // The mane follows the head and the ear and lies over the back of the head.
         p.Blob({{34, 22}, {50, 24}, {46, 44}, {36, 36}}, b);
         p.Blob({{74, 52}, {90, 58}, {86, 78}, {76, 66}}, b);
         p.Circle(22, 34, 2.5, kDark);
       }},
      {"sphinx",
       [](Painter& p, Rgb a, Rgb b) {
         Ground(p, 40);
         p.RoundRect(20, 56, 66, 30, 10, a);
         p.RoundRect(18, 22, 32, 40, 10, b);
         // The face is painted inside the headdress, which leaves the accent colour as a frame
         // around it.
         p.RoundRect(24, 30, 20, 26, 8, a);
         p.Circle(30, 40, 2, kDark), p.Circle(38, 40, 2, kDark);
       }},
  };
  return recipes;
}

}  // namespace

// Matches the exact name. DrawItem doesn't report an unknown recipe, so callers that need to know
// must ask here.
bool HasItemArt(std::string_view recipe) {
  return Recipes().count(recipe) > 0;
}

// The names come out in the map's sorted order, not in the order written above. The views point at
// literals, so they stay valid after the call.
std::vector<std::string_view> ItemArtRecipes() {
  std::vector<std::string_view> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

// Never fails: a recipe that the map lacks, including an empty name, gets a plain disc with a star
// in the two colours.
void DrawItem(Painter& p, std::string_view recipe, Rgb main, Rgb accent) {
  auto found = Recipes().find(recipe);
  if (found != Recipes().end()) {
    found->second(p, main, accent);
    return;
  }
  p.Circle(50, 50, 36, main);  // a recipe nobody wrote yet still gives a tidy badge
  p.Star(50, 50, 16, accent);
}

// A name that matches none of the four gets the last shape, a low wedge on a sole, so a misspelt
// piece shows up as that and not as an empty picture.
void DrawLimbPiece(Painter& p, std::string_view piece, Rgb main, Rgb accent) {
  if (piece == "sleeve") {
    p.RoundRect(30, 8, 40, 84, 18, main);
    // The cuff lies from 76 to 90, inside the sleeve's end at 92, so a thin edge of the main
    // colour remains below it.
    p.RoundRect(30, 76, 40, 14, 6, accent);
  } else if (piece == "leg") {
    p.RoundRect(28, 6, 44, 88, 14, main);
    p.RoundRect(28, 80, 44, 12, 5, accent);
  } else if (piece == "wing") {
    // The left wing; the right one is its mirror.
    p.Blob({{92, 56}, {66, 14}, {24, 10}, {8, 42}, {30, 78}, {80, 72}}, main);
    p.Ellipse(44, 40, 14, 12, Lighter(accent, 0.3));
    p.Shine(40, 26, 8, 4, 0.5);
  } else if (piece == "hanger") {
    // Runs from the left over the top to 0.4 radians past the right side, which leaves the hook
    // open below.
    p.Arc(50, 30, 10, -M_PI, 0.4, 5, kDark);
    p.Polygon({{50, 40}, {90, 86}, {10, 86}}, kDark);
    // The inner triangle is painted in cream over the dark one to leave a frame. It is a filled
    // surface, not a hole.
    p.Polygon({{50, 48}, {80, 80}, {20, 80}}, Hex("#fff3d6"));
  } else {
    p.Blob({{14, 50}, {40, 34}, {62, 48}, {88, 60}, {86, 80}, {14, 80}}, main);
    p.RoundRect(10, 76, 80, 10, 5, accent);
  }
}

// Unlike DrawItem and DrawLimbPiece there is no fallback: an unknown name draws nothing and the
// picture stays as it was.
void DrawCustomPiece(Painter& p, std::string_view piece) {
  // Drawn pale, so the sprite colour of each part is the colour that shows.
  const Rgb pale = Hex("#f4f4f4");
  if (piece == "mask") {
    // Switched off so that the disc stays purely white up to its edge. The setting isn't put back,
    // so further drawing with the same painter starts without outlines; the same holds after
    // "wig9".
    p.Outline(0);
    p.Circle(50, 50, 32, kWhite);
  } else if (piece == "wig1") {
    p.Blob({{16, 24}, {50, 8}, {84, 24}, {78, 40}, {50, 30}, {22, 40}}, pale);
  } else if (piece == "wig2") {
    // The left strand; "wig3" is its mirror about x 50, so both need the same edits.
    p.Blob({{16, 28}, {34, 26}, {30, 58}, {20, 66}, {10, 46}}, pale);
  } else if (piece == "wig3") {
    p.Blob({{84, 28}, {66, 26}, {70, 58}, {80, 66}, {90, 46}}, pale);
  } else if (piece == "wig4") {
    p.Ellipse(50, 24, 14, 7, pale);
  } else if (piece == "wig5") {
    // The same ten points as the "wig" recipe, without its bow and shine. Change both if the two
    // hairstyles should keep one outline.
    p.Blob({{50, 8}, {84, 22}, {92, 60}, {80, 90}, {66, 60}, {50, 40}, {34, 60}, {20, 90}, {8, 60}, {16, 22}},
           pale);
  } else if (piece == "wig6") {
    p.Blob(
        {{50, 14}, {78, 26}, {84, 58}, {76, 78}, {64, 56}, {50, 40}, {36, 56}, {24, 78}, {16, 58}, {22, 26}},
        pale);
  } else if (piece == "wig7") {
    p.Blob({{50, 16}, {72, 26}, {76, 48}, {62, 42}, {50, 34}, {38, 42}, {24, 48}, {28, 26}}, pale);
  } else if (piece == "wig8") {
    p.Blob({{50, 12}, {64, 18}, {60, 28}, {50, 24}, {40, 28}, {36, 18}}, pale);
  } else if (piece == "wig9") {
    p.Outline(0);
    // Two small white highlights without outlines, one near the top and one at the right side,
    // drawn in pure white while the strands use the pale grey.
    p.Ellipse(36, 20, 9, 4, kWhite);
    p.Ellipse(72, 46, 4, 8, kWhite);
  }
}

}  // namespace content::art
