// Pet and plush part pictures. Heads, ears and tinted brows are drawn pale so the game can tint them.
#include "content/tool/art/pet_art.h"

#include <cmath>
#include <string>

namespace content::art {
namespace {

// Builds lists of picture jobs, each a name and pixel size with a recipe that paints it on a
// Painter. The two public functions loop over part numbers and bind each number into a stored
// lambda, so nothing is painted while the lists are made. Inside a recipe the remainder of the
// number picks the shape, while thresholds or further remainders vary colour, size and extras. No
// recipe uses chance or keeps state, so changing a divisor or threshold redraws existing numbers,
// and changing a loop bound adds or drops names.
const Rgb kPale = Hex("#fbf8f6");
const Rgb kInk = Hex("#4a3f4f");
const Rgb kWhite{1, 1, 1};

PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return StretchedJob(std::move(name), w, h, std::move(draw));
}

// The remainder by 7 picks the outline and the size of n picks the extras, so numbers 1 to 21 show
// seven outlines three times: 1 to 7 plain, 8 to 14 with a shine, 15 to 21 with a shine and a
// tuft. Head 16, for example, is the rounded pentagon of case 2 with both extras.
void Head(Painter& p, int n) {
  double cx = p.W() / 2, cy = p.H() / 2, rx = p.W() * 0.42, ry = p.H() * 0.44;
  switch (n % 7) {
    case 0:
      p.Ellipse(cx, cy, rx, ry, kPale);
      break;
    case 1:
      p.RoundRect(cx - rx, cy - ry, 2 * rx, 2 * ry, rx * 0.7, kPale);
      break;
    case 2:
      p.Blob({{cx, cy - ry},
              {cx + rx, cy - ry * 0.3},
              {cx + rx * 0.8, cy + ry},
              {cx - rx * 0.8, cy + ry},
              {cx - rx, cy - ry * 0.3}},
             kPale);
      break;
    case 3:
      p.Ellipse(cx, cy + ry * 0.05, rx, ry * 0.9, kPale);
      break;
    case 4:
      p.Blob(
          {{cx, cy - ry}, {cx + rx, cy}, {cx + rx * 0.6, cy + ry}, {cx - rx * 0.6, cy + ry}, {cx - rx, cy}},
          kPale);
      break;
    case 5:
      // Starting 0.9 ry above the centre with a height of 1.9 ry puts the bottom edge at cy + ry,
      // level with the other box in case 1.
      p.RoundRect(cx - rx, cy - ry * 0.9, 2 * rx, ry * 1.9, rx * 0.45, kPale);
      break;
    default:
      // The cheeks are centred 0.6 rx out and are 0.4 rx wide each way, so they reach the full rx
      // while the main oval stops at 0.95 rx.
      p.Ellipse(cx, cy, rx * 0.95, ry, kPale);
      p.Ellipse(cx - rx * 0.6, cy + ry * 0.35, rx * 0.4, ry * 0.4, kPale);
      p.Ellipse(cx + rx * 0.6, cy + ry * 0.35, rx * 0.4, ry * 0.4, kPale);
      break;
  }
  if (n > 7) p.Shine(cx - rx * 0.4, cy - ry * 0.55, rx * 0.2, ry * 0.1, 0.6);
  if (n > 14) p.Ellipse(cx, cy - ry * 0.85, rx * 0.25, ry * 0.12, kPale);  // a tuft on top
}

void Ears(Painter& p, int n) {
  double w = p.W(), h = p.H();
  for (int side = 0; side < 2; ++side) {
    // dir points away from the middle of the picture, so adding a multiple of it moves outwards on
    // either side and one set of offsets draws both ears as mirror images.
    double x = side ? w * 0.82 : w * 0.18, dir = side ? 1 : -1;
    switch (n % 5) {
      case 0:
        p.Polygon({{x - 14 * dir, h * 0.95}, {x + 6 * dir, h * 0.08}, {x + 16 * dir, h * 0.95}}, kPale);
        break;
      case 1:
        p.Circle(x, h * 0.55, h * 0.36, kPale);
        break;
      case 2:
        p.Ellipse(x + 4 * dir, h * 0.6, h * 0.2, h * 0.38, kPale);
        break;
      case 3:
        p.Ellipse(x, h * 0.45, h * 0.16, h * 0.44, kPale);
        break;
      default:
        p.Blob({{x - 12 * dir, h * 0.9}, {x, h * 0.1}, {x + 14 * dir, h * 0.3}, {x + 10 * dir, h * 0.9}},
               kPale);
    }
    // Drawn after the ear so that it lies on top; ears 1 to 5 stay plain.
    if (n > 5) p.Ellipse(x, h * 0.58, h * 0.1, h * 0.18, Hex("#f6c3d0"));
  }
}

void Brow(Painter& p, int n, bool tinted) {
  Rgb c = tinted ? kPale : Hex("#6b4f3f");
  // The tilt runs from -6 to 6 and the thickness is 4, 6, 8 or 10. For n = 5, 35 % 9 is 8, which
  // gives a tilt of 6, and 5 % 4 is 1, which gives a thickness of 6; the bar then starts at y = 46
  // and is 8 high.
  double tilt = ((n * 7) % 9 - 4) * 1.5, thick = 4 + (n % 4) * 2;
  if (n == 0) thick = 2.5;
  p.Outline(tinted ? 2 : 0);
  if (n % 3 == 0)
    p.Arc(50, 60 + tilt, 30, M_PI * 1.15, M_PI * 1.85, thick, c);
  else
    p.RoundRect(18, 40 + tilt, 64, thick + 2, thick, c);
  // Puts a width of 3 in place of the brow's own 0 or 2, so that later drawing on the same painter
  // does not inherit it.
  p.Outline(3);
}

void Eye(Painter& p, int n) {
  // The hue argument grows with n and is not wrapped here: n = 10 already passes 370.
  Rgb iris = Hue(n * 37.0, 0.6, 0.55);
  int style = n % 6;
  // Returns before the white, iris and shines are drawn, so for n = 5, 11, 17 and so on the iris
  // colour has no effect.
  if (style == 5) {  // closed, happy eye
    p.Arc(50, 60, 22, M_PI * 1.1, M_PI * 1.9, 6, kInk);
    return;
  }
  double ry = style == 1 ? 24 : style == 2 ? 34 : 30;
  // The layers go from back to front: white, iris, pupil, then the two shines. The iris height
  // follows ry, so it stays inside the white in the narrow eye as in the tall one.
  p.Ellipse(50, 50, 28, ry, kWhite);
  p.Ellipse(50, 52, 17, ry * 0.7, iris);
  if (style == 3)
    p.Heart(50, 52, 8, kInk);
  else if (style == 4)
    p.Star(50, 52, 9, kInk);
  else
    p.Circle(50, 52, 8, kInk);
  p.Shine(42, 40, 6, 6, 0.95);
  p.Shine(58, 62, 3, 3, 0.8);
}

void Lashes(Painter& p, int n, bool upper) {
  // At least three lashes, so the division by count - 1 below cannot be by zero.
  int count = 3 + n % 3;
  for (int i = 0; i < count; ++i) {
    // Spreads the lashes evenly from x = 24 to 76 and leans them away from the middle. With n = 2
    // there are five, at 24, 37, 50, 63 and 76, leaning from -7.8 through 0 to 7.8. The 52.0 keeps
    // the division from being cut to whole numbers.
    double x = 24 + i * 52.0 / (count - 1), lean = (x - 50) * 0.3;
    if (upper)
      p.Line(x, 70, x + lean, 30 - (n % 2) * 8, 4, kInk);
    else
      p.Line(x, 30, x + lean * 0.5, 62 + (n % 2) * 8, 3.5, kInk);
  }
}

// Also draws the bunny mouths, on a square 96 x 96 picture instead of 80 x 50, so a change here
// shows in both sets.
void Mouth(Painter& p, int n) {
  Rgb lip = Hex("#e87a8c");
  switch (n % 6) {
    case 0:
      p.Arc(50, 30, 26, M_PI * 0.15, M_PI * 0.85, 5, kInk);
      break;
    case 1:
      p.Blob({{24, 40}, {50, 36}, {76, 40}, {50, 80}}, lip);
      p.Ellipse(50, 64, 10, 6, Hex("#f6a5c0"));
      break;
    case 2:
      p.Arc(38, 40, 12, 0, M_PI, 4.5, kInk);
      p.Arc(62, 40, 12, 0, M_PI, 4.5, kInk);
      break;
    case 3:
      p.Ellipse(50, 54, 14, 16, lip);
      break;
    case 4:
      p.Line(30, 52, 70, 52, 5, kInk);
      break;
    default:
      p.Heart(50, 52, 14, lip);
  }
}

void Nose(Painter& p, int n) {
  Rgb c = Hue(340 + n * 9.0, 0.5, 0.6);
  if (n % 3 == 0)
    p.Ellipse(50, 50, 26, 18, c);
  else if (n % 3 == 1)
    p.Polygon({{22, 34}, {78, 34}, {50, 74}}, c);
  else
    p.Heart(50, 50, 22, c);
  p.Shine(40, 42, 6, 4, 0.7);
}

void Pattern(Painter& p, int n) {
  p.Outline(0);
  double w = p.W(), h = p.H();
  Rgb c = n % 2 ? kWhite : Hex("#6b4f3f");
  // The marks are painted opaque into a group and laid down once at 55 percent, so overlapping
  // marks do not build up darker spots. The push must be matched by the pop below on every path,
  // which is why the cases break and never return.
  cairo_push_group(p.Cairo());
  switch (n % 5) {
    case 0:
      // The heights repeat as 0.3, 0.7 and 0.5 of h, because i * 5 % 3 runs 0, 2, 1, while the
      // radius steps through 7, 10 and 13.
      for (int i = 0; i < 6; ++i)
        p.Circle(w * (0.2 + 0.13 * i), h * (0.3 + 0.4 * ((i * 5) % 3) / 2.0), 7 + i % 3 * 3, c);
      break;
    case 1:
      p.Ellipse(w * 0.5, h * 0.72, w * 0.26, h * 0.2, c);
      break;
    case 2:
      for (int i = 0; i < 3; ++i)
        p.Line(w * 0.5 - 14 + i * 14, h * 0.06, w * 0.5 - 10 + i * 10, h * 0.26, 5, c);
      break;
    case 3:
      p.Ellipse(w * 0.32, h * 0.42, w * 0.16, h * 0.16, c);
      break;
    default:
      p.Star(w * 0.25, h * 0.3, 8, c), p.Star(w * 0.75, h * 0.34, 6, c), p.Heart(w * 0.5, h * 0.78, 6, c);
  }
  cairo_pop_group_to_source(p.Cairo());
  // Pattern 0 goes through the same steps but is laid down with no opacity, so it leaves no mark
  // although its picture exists.
  cairo_paint_with_alpha(p.Cairo(), n == 0 ? 0.0 : 0.55);
}

}  // namespace

std::vector<PictureJob> PetPartPictures() {
  std::vector<PictureJob> jobs;
  // The recipes outlive this function inside the returned jobs, so the lambdas below capture n by
  // value.
  auto add = [&](std::string name, int w, int h, std::function<void(Painter&)> draw) {
    jobs.push_back(Job("Pet Parts/" + name, w, h, std::move(draw)));
  };
  for (int n = 1; n <= 21; ++n) add("petHead" + std::to_string(n), 200, 180, [n](Painter& p) { Head(p, n); });
  for (int n = 1; n <= 15; ++n) add("petEar" + std::to_string(n), 220, 110, [n](Painter& p) { Ears(p, n); });
  for (int n = 0; n <= 32; ++n)
    add("petEyebrow" + std::to_string(n), 80, 40, [n](Painter& p) { Brow(p, n, n >= 26); });
  // 33 is one past the loop's last number and serves only as a seed: it gives a tinted arc with a
  // tilt of 3 and a thickness of 6.
  add("petEyebrow32x", 80, 40, [](Painter& p) { Brow(p, 33, true); });
  for (int n = 1; n <= 71; ++n) {
    if (n == 38 || n == 39 || n == 60) continue;
    add("petEyes" + std::to_string(n), 80, 80, [n](Painter& p) { Eye(p, n); });
  }
  // The seed 171 lies beyond the loop's numbers; 171 % 6 is 3, so this eye has a heart pupil.
  add("petEyes56x", 80, 80, [](Painter& p) { Eye(p, 57 * 3); });
  for (int n = 1; n <= 71; ++n) {
    // The two lists overlap: 57 gets both kinds, 61 only the upper, and 21, 38, 39, 56 and 70
    // neither. Number 60 gets both although the loop above makes no eye for it.
    bool lower = (n <= 20) || (n >= 22 && n <= 37) || (n >= 40 && n <= 55) || (n >= 57 && n <= 60) ||
                 n == 62 || n == 63 || n == 65 || n == 69 || n == 71;
    bool upper = (n >= 53 && n <= 55) || (n >= 57 && n <= 69) || n == 71;
    if (lower) add("slash" + std::to_string(n), 80, 40, [n](Painter& p) { Lashes(p, n, false); });
    if (upper) add("lashes" + std::to_string(n), 80, 40, [n](Painter& p) { Lashes(p, n, true); });
  }
  for (int n = 1; n <= 59; ++n) add("petMouth" + std::to_string(n), 80, 50, [n](Painter& p) { Mouth(p, n); });
  for (int n = 1; n <= 34; ++n) add("petNose" + std::to_string(n), 50, 40, [n](Painter& p) { Nose(p, n); });
  for (int n = 0; n <= 37; ++n) {
    if (n == 31) continue;
    add("patron" + std::to_string(n), 200, 180, [n](Painter& p) { Pattern(p, n); });
  }
  return jobs;
}

std::vector<PictureJob> PlushPartPictures() {
  std::vector<PictureJob> jobs;
  // Each job holds its own copy of draw, since the part tables are locals that are gone once the
  // jobs are returned. The colour comes from the number alone, so equal numbers share it across
  // all stems.
  auto add = [&](const std::string& folder, const std::string& stem, int count, auto draw) {
    for (int n = 1; n <= count; ++n)
      jobs.push_back(Job("CustomItems/" + folder + "/" + stem + std::to_string(n), 96, 96,
                         [n, draw](Painter& p) { draw(p, n, Hue(n * 41.0)); }));
  };
  // The number is ignored, so bodies differ only in the colour passed in.
  auto body = [](Painter& p, int, Rgb c) { p.RoundRect(18, 36, 64, 44, 20, c), p.Shine(34, 46, 8, 4); };
  auto head = [](Painter& p, int n, Rgb c) { p.Circle(50, 50, 30 + n % 3 * 3, c), p.Shine(40, 38, 7, 4); };
  auto ear = [](Painter& p, int n, Rgb c) { p.Polygon({{30, 80}, {40 + n % 3 * 4, 14}, {66, 80}}, c); };
  // The passed colour is unused; the irises take their own hue from n, the same for both eyes.
  auto eyes = [](Painter& p, int n, Rgb c) {
    p.Circle(34, 50, 12, kWhite), p.Circle(66, 50, 12, kWhite);
    p.Circle(35, 52, 6, Hue(n * 53.0, 0.6, 0.45)), p.Circle(67, 52, 6, Hue(n * 53.0, 0.6, 0.45)), (void)c;
  };
  auto hair = [](Painter& p, int n, Rgb c) {
    // From 6 to 18 in steps of 3. It lowers the right-hand point and raises the last one by the
    // same amount: n = 4 gives 18, so they stand at 78 and 52.
    double wave = 6 + n % 5 * 3;
    p.Blob({{20, 80}, {26, 40}, {50, 16}, {74, 30}, {80, 60 + wave}, {60, 50}, {44, 70 - wave}}, c);
  };
  auto tail = [](Painter& p, int n, Rgb c) {
    p.Blob({{30, 20}, {60, 26}, {80, 56 + n % 4 * 4}, {62, 86}, {50, 60}, {36, 44}}, c);
  };
  auto accessory = [](Painter& p, int n, Rgb c) {
    if (n % 3 == 0)
      p.Star(50, 50, 30, c);
    else if (n % 3 == 1)
      p.Heart(50, 50, 26, c);
    else
      p.Circle(50, 50, 24, c), p.Star(50, 50, 12, kWhite);
  };
  auto mouth = [](Painter& p, int n, Rgb) { Mouth(p, n); };
  struct Part {
    const char* stem;
    int count;
    std::function<void(Painter&, int, Rgb)> draw;
  };
  const Part ponyParts[] = {
      {"ponyHead", 7, head},       {"ponyEar", 7, ear},        {"ponyEyes", 8, eyes},
      {"ponyBody", 7, body},       {"ponyTail", 78, tail},     {"ponyUpHair", 78, hair},
      {"ponyRightHair", 39, hair}, {"ponyLeftHair", 78, hair}, {"ponyAccessory", 21, accessory},
  };
  const Part bunnyParts[] = {
      {"bunnyBody", 36, body},  {"bunnyEyes", 7, eyes},          {"bunnyHeadAccessory", 17, accessory},
      {"bunnyMouth", 9, mouth}, {"handAccessory", 5, accessory}, {"midBodyAccessory", 11, accessory},
  };
  for (const Part& part : ponyParts) add("Pony", part.stem, part.count, part.draw);
  // The empty recipe paints nothing, but the job still puts a picture of this name in the list.
  jobs.push_back(Job("CustomItems/Pony/alpha", 8, 8, [](Painter&) {}));
  for (const Part& part : bunnyParts) add("Bunny", part.stem, part.count, part.draw);
  return jobs;
}

}  // namespace content::art
