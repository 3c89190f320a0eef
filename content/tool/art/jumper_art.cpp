// Characters, columns, items and menus of the endless jumper, in the game's pastel style with soft
// dark outlines.
#include "content/tool/art/jumper_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/tool/jumper_content.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");

// Takes the job StretchedJob builds and replaces its pixelsPerUnit, leaving name, pixel size and
// drawing alone. A picture's size in units is its pixels over that number: a column of 160 by 600
// at 100 is 1.6 by 6 units, a character of 128 by 128 at 128 is 1 by 1.
PictureJob Sized(std::string name, int w, int h, float pixelsPerUnit, std::function<void(Painter&)> draw) {
  PictureJob job = StretchedJob(std::move(name), w, h, std::move(draw));
  job.pixelsPerUnit = pixelsPerUnit;
  return job;
}

// Runs before the body is painted, so the body covers the lower ends of the ears: a bunny ear
// reaches down to y 40 while the body's top is at y 24. The name picks the shape by exact match
// and any name not listed falls through to the tuft, so a new or renamed character needs its own
// branch here.
void Ears(Painter& p, const JumperCharacter& c) {
  const Rgb fur = Hex(c.fur), inner = Hex(c.ears);
  if (c.name == "Bunny") {
    p.Ellipse(34, 20, 9, 20, fur), p.Ellipse(66, 20, 9, 20, fur);
    p.Outline(0);
    p.Ellipse(34, 22, 4, 13, inner), p.Ellipse(66, 22, 4, 13, inner);
  } else if (c.name == "Kitty") {
    p.Polygon({{18, 40}, {26, 8}, {46, 30}}, fur), p.Polygon({{82, 40}, {74, 8}, {54, 30}}, fur);
    p.Outline(0);
    p.Polygon({{25, 34}, {28, 17}, {39, 30}}, inner), p.Polygon({{75, 34}, {72, 17}, {61, 30}}, inner);
  } else if (c.name == "Puppy") {
    p.Ellipse(18, 46, 11, 20, inner), p.Ellipse(82, 46, 11, 20, inner);
  } else {  // a chick's tuft
    p.Ellipse(46, 16, 5, 10, inner), p.Ellipse(56, 18, 4, 8, inner);
  }
  // The inner ears are painted without an outline, so the width goes back to 4 for the feet and
  // body that Character paints next.
  p.Outline(4);
}

// Paints from back to front: ears, feet, body, belly, then the face. The body must follow the ears
// and feet because it hides the parts of them that lie inside it.
void Character(Painter& p, const JumperCharacter& c) {
  p.Outline(4);
  Ears(p, c);
  p.Ellipse(32, 90, 12, 7, Darker(Hex(c.fur), 0.12)), p.Ellipse(68, 90, 12, 7, Darker(Hex(c.fur), 0.12));
  p.Ellipse(50, 58, 36, 34, Hex(c.fur));
  p.Outline(0);
  p.Ellipse(50, 70, 20, 16, Hex(c.belly));
  p.Circle(38, 50, 5.5, kInk), p.Circle(62, 50, 5.5, kInk);
  // The glints sit 2 right and 2 up from the centre of each eye, and must come after the eyes or
  // they would be covered.
  p.Circle(40, 48, 2, kWhite), p.Circle(64, 48, 2, kWhite);
  p.Ellipse(28, 62, 6, 3.5, Hex("#f5a3b8")), p.Ellipse(72, 62, 6, 3.5, Hex("#f5a3b8"));
  if (c.name == "Chick")
    p.Polygon({{44, 58}, {56, 58}, {50, 66}}, Hex("#f6a05c"));
  else
    p.Arc(50, 58, 7, 0.4, 2.74, 3, kInk);
  p.Shine(36, 36, 10, 6);
}

// The body runs down to y 100, the bottom edge of the picture, and the cap is painted last so that
// it hides the body's rounded top. The cap spans x 2 to 98, which leaves just enough room for half
// of its outline of 4 on either side.
void Column(Painter& p, Rgb body, Rgb cap, bool stone) {
  p.Outline(4);
  p.RoundRect(10, 6, 80, 94, 6, body);
  p.Outline(0);
  for (int i = 0; i < 6; ++i) {
    // Six rows, at y 22, 35, 48, 61, 74 and 87. Stone gets a line across each row; otherwise one
    // spot per row alternates between x 30 and x 70.
    const double y = 22 + i * 13;
    if (stone)
      p.Line(14, y, 86, y, 1.2, Darker(body, 0.15));
    else
      p.Ellipse(30 + (i % 2) * 40, y, 6, 2.5, Lighter(body, 0.3));
  }
  p.Shine(28, 50, 6, 40, 0.3);
  p.Outline(4);
  p.RoundRect(2, 1, 96, 9, 4, cap);
  p.Outline(0);
  p.Shine(30, 4, 20, 1.5, 0.6);
}

// A band of hills whose left and right ends meet, so two copies side by side loop without a seam.
void Hills(Painter& p, Rgb colour, double top, double wave, int bumps) {
  // An outline would also run down the left and right edges and show as a dark line where two
  // copies meet.
  p.Outline(0);
  std::vector<std::pair<double, double>> outline{{0, 100}};
  for (int i = 0; i <= 48; ++i) {
    const double x = 100.0 * i / 48;
    // The cosine is 1 at both ends, so the edges share the height `top` as long as bumps is a
    // whole number. y points down, so `top` is the crest and top + wave the valley: with 30, 30
    // and 2 the crests of y 30 are at x 0, 50 and 100, and the valleys of y 60 at x 25 and 75.
    outline.emplace_back(x, top + wave * (1 - std::cos(2 * std::numbers::pi * bumps * x / 100)) / 2);
  }
  outline.emplace_back(100, 100);
  p.Polygon(outline, colour);
}

// Leaves the outline at 0, so a symbol that wants an outline has to set it after this call.
void Button(Painter& p, Rgb fill) {
  p.Outline(5);
  p.Circle(50, 50, 44, fill);
  p.Outline(0);
  p.Shine(36, 30, 16, 8);
}

// Sets its own outline first, so it can be painted over a button as well as alone. A kind that
// matches none of the names becomes the mushroom, which is how "Shrink" gets its picture.
void Item(Painter& p, const std::string& kind) {
  p.Outline(4);
  if (kind == "Token") {
    p.Circle(50, 50, 40, Hex("#8cc8f0"));
    p.Outline(0);
    p.Circle(50, 50, 28, Hex("#c9e6fa"));
    p.Star(50, 52, 18, kWhite);
  } else if (kind == "Powerup") {
    p.Star(50, 52, 44, Hex("#f6cf5c"));
    p.Outline(0);
    p.Text("x2", 50, 56, 26, Hex("#c9762c"));
  } else if (kind == "ExtraLife") {
    p.Circle(35, 40, 20, Hex("#f28aa5")), p.Circle(65, 40, 20, Hex("#f28aa5"));
    // The triangle comes after the two circles and covers the lower part of their outlines, which
    // joins the three shapes into one heart.
    p.Polygon({{17, 48}, {83, 48}, {50, 86}}, Hex("#f28aa5"));
    p.Outline(0);
    p.Shine(32, 34, 8, 5);
  } else {  // shrink: a small mushroom
    p.Ellipse(50, 44, 40, 26, Hex("#c9b3f0"));
    p.RoundRect(38, 52, 24, 34, 8, Hex("#fff3d6"));
    p.Outline(0);
    p.Circle(36, 38, 6, kWhite), p.Circle(62, 34, 7, kWhite);
  }
}

}  // namespace

std::vector<PictureJob> JumperPictures() {
  std::vector<PictureJob> jobs;
  // The drawing holds its own copy of the character, since it can run after this loop and its
  // reference are gone.
  for (const JumperCharacter& c : JumperCharacters())
    jobs.push_back(Sized("Jumper/Character/" + c.name, 128, 128, 128, [c](Painter& p) { Character(p, c); }));
  jobs.push_back(Sized("Jumper/Column", 160, 600, 100,
                       [](Painter& p) { Column(p, Hex("#f6d6a8"), Hex("#8fd18b"), false); }));
  jobs.push_back(Sized("Jumper/ColumnStone", 160, 600, 100,
                       [](Painter& p) { Column(p, Hex("#d9d3e0"), Hex("#a9c8e8"), true); }));
  jobs.push_back(Sized("Jumper/MovingColumn", 160, 600, 100,
                       [](Painter& p) { Column(p, Hex("#f6c7da"), Hex("#f6cf5c"), false); }));
  for (const char* kind : {"Token", "Powerup", "ExtraLife", "Shrink"})
    jobs.push_back(
        Sized(std::string("Jumper/Item/") + kind, 96, 96, 100, [kind](Painter& p) { Item(p, kind); }));
  jobs.push_back(Sized("Jumper/Sparkle", 32, 32, 100, [](Painter& p) {
    p.Outline(0);
    p.Star(50, 50, 46, kWhite);
  }));
  jobs.push_back(Sized("Jumper/Backdrop/Hills", 1200, 600, 100, [](Painter& p) {
    // The paler band is painted first and the lower, stronger one over it. Each band meets its own
    // height at the edges, so they may have different numbers of bumps and still loop.
    Hills(p, Hex("#cfe8d6"), 30, 30, 2);
    Hills(p, Hex("#b6dcc0"), 60, 18, 3);
  }));
  jobs.push_back(Sized("Jumper/Backdrop/Meadow", 1200, 500, 100, [](Painter& p) {
    Hills(p, Hex("#9bd48c"), 20, 16, 4);
    p.Outline(0);
    // The dots stay between x 2.4 and 97.3, so none is cut by the looping edge, and from y 38.4
    // down, below the deepest valley at 36.
    for (int i = 0; i < 12; ++i) p.Circle(4 + i * 8.33, 40 + (i % 3) * 6, 1.6, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Play", 128, 128, [](Painter& p) {
    Button(p, Hex("#8fd18b"));
    p.Outline(3);
    p.Polygon({{38, 26}, {74, 50}, {38, 74}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Pause", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    p.RoundRect(32, 28, 12, 44, 4, kWhite), p.RoundRect(56, 28, 12, 44, 4, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Restart", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6cf5c"));
    p.Arc(50, 50, 22, 0.6, 5.6, 8, kWhite);
    p.Outline(0);
    // The arc ends near (67, 36), inside this triangle, so the arrow head hides its round end.
    p.Polygon({{66, 22}, {80, 38}, {60, 42}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Menu", 128, 128, [](Painter& p) {
    Button(p, Hex("#c9b3f0"));
    p.Outline(0);
    for (int i = 0; i < 3; ++i) p.RoundRect(28, 31 + i * 15, 44, 8, 4, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/City", 128, 128, [](Painter& p) {
    Button(p, Hex("#8cc8f0"));
    p.Outline(3);
    p.Polygon({{22, 50}, {36, 36}, {50, 50}, {50, 74}, {22, 74}}, kWhite);
    p.Polygon({{48, 42}, {64, 26}, {80, 42}, {80, 74}, {48, 74}}, kWhite);
    p.Outline(0);
    // The door and window take the button's own colour, so they look like holes in the houses.
    p.RoundRect(31, 56, 10, 18, 2, Hex("#8cc8f0")), p.RoundRect(58, 48, 12, 10, 2, Hex("#8cc8f0"));
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Close", 128, 128, [](Painter& p) {
    Button(p, Hex("#f28a8a"));
    p.Line(34, 34, 66, 66, 9, kWhite);
    p.Line(66, 34, 34, 66, 9, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Sound", 128, 128, [](Painter& p) {
    Button(p, Hex("#8fd18b"));
    p.Outline(3);
    p.Polygon({{28, 40}, {40, 40}, {56, 26}, {56, 74}, {40, 60}, {28, 60}}, kWhite);
    p.Arc(58, 50, 12, -0.9, 0.9, 4, kWhite);
    p.Arc(58, 50, 22, -0.9, 0.9, 4, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Stats", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6a5c0"));
    p.Outline(3);
    // The three bars differ in height but all end at y 74, giving them a common ground line.
    p.RoundRect(26, 50, 12, 24, 3, kWhite), p.RoundRect(44, 36, 12, 38, 3, kWhite);
    p.RoundRect(62, 26, 12, 48, 3, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Left", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6cf5c"));
    p.Outline(3);
    p.Polygon({{62, 26}, {30, 50}, {62, 74}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Right", 128, 128, [](Painter& p) {
    Button(p, Hex("#f6cf5c"));
    p.Outline(3);
    p.Polygon({{38, 26}, {70, 50}, {38, 74}}, kWhite);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Continue", 128, 128, [](Painter& p) {
    Button(p, Hex("#f28aa5"));
    // The heart has the same fill as the button, so the outline that Item sets is what makes it
    // stand out.
    Item(p, "ExtraLife");
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Lock", 160, 160, [](Painter& p) {
    p.Outline(5);
    p.Arc(50, 42, 18, 3.14, 6.28, 8, Hex("#9a8fa6"));
    // Painted after the shackle, whose ends at y 42 vanish behind the body starting at y 40.
    p.RoundRect(24, 40, 52, 44, 10, Hex("#f6cf5c"));
    p.Outline(0);
    p.Shine(38, 50, 10, 5);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Title", 640, 240, [](Painter& p) {
    p.Outline(5);
    p.RoundRect(4, 14, 92, 72, 30, Hex("#f6a5c0"));
    p.Outline(0);
    p.Shine(30, 30, 24, 8);
  }));
  jobs.push_back(StretchedJob("Jumper/UI/BarBase", 200, 40, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(2, 10, 96, 80, 40, Hex("#fff3d6"));
  }));
  jobs.push_back(StretchedJob("Jumper/UI/BarFill", 200, 40, [](Painter& p) {
    p.Outline(0);
    // Made at the same size as the base so the two line up when laid over each other. The inset of
    // 2 units across and 10 down comes to 4 pixels on every side, at 2 and 0.4 pixels per unit.
    p.RoundRect(4, 20, 92, 60, 30, Hex("#f6a05c"));
  }));
  jobs.push_back(StretchedJob("Jumper/UI/Bonus", 320, 120, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(4, 10, 92, 80, 40, Hex("#fff3d6"));
  }));
  return jobs;
}

}  // namespace content::art
