// Pet part recipes. Skin parts (heads, ears, body, tinted brows) are drawn near white so the body
// colour or brow tint multiplies into them; the rest carry their own colours. Each kind varies its
// shape by the part number so that two numbers never look alike.
#include "content/tool/art/pet_face_art.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace content::art {
namespace {

const Rgb kSkin = Hex("#fdfbfa");
const Rgb kInk = Hex("#3d3246");
const Rgb kBlush = Hex("#f7b6c8");
const Rgb kWhite{1, 1, 1};

// Sizes in pixels and pixels per unit, chosen for the scales the face layout gives each part.
PictureJob Job(std::string name, int w, int h, float ppu, std::function<void(Painter&)> draw) {
  PictureJob job = StretchedJob("Pet Parts/" + std::move(name), w, h, std::move(draw));
  job.pixelsPerUnit = ppu;
  return job;
}

void Head(Painter& p, int n) {
  // Seven outlines, each in three proportions: round and plain, wide with cheek tufts, tall with a
  // top knot. Head 21 is drawn smaller, its placement scales it up.
  const int variant = (n - 1) / 7;
  const double shrink = n == 21 ? 0.72 : 1.0;
  const double rx = 44 * shrink * (variant == 1 ? 1.06 : variant == 2 ? 0.94 : 1.0);
  const double ry = 40 * shrink * (variant == 1 ? 0.9 : variant == 2 ? 1.06 : 1.0);
  const double cx = 50, cy = 54;
  p.Outline(2.5);
  if (variant == 1) {  // fluffy cheek tufts behind the outline
    p.Polygon(
        {{cx - rx * 0.9, cy + ry * 0.1}, {cx - rx * 1.12, cy + ry * 0.45}, {cx - rx * 0.7, cy + ry * 0.6}},
        kSkin);
    p.Polygon(
        {{cx + rx * 0.9, cy + ry * 0.1}, {cx + rx * 1.12, cy + ry * 0.45}, {cx + rx * 0.7, cy + ry * 0.6}},
        kSkin);
  }
  if (variant == 2) {
    for (int i = -1; i <= 1; ++i) p.Circle(cx + i * 9 * shrink, cy - ry * 1.02, 6 * shrink, kSkin);
  }
  switch (n % 7) {
    case 1:
      p.Ellipse(cx, cy, rx, ry, kSkin);
      break;
    case 2:
      p.RoundRect(cx - rx, cy - ry, 2 * rx, 2 * ry, rx * 0.55, kSkin);
      break;
    case 3:
      p.Blob({{cx, cy - ry},
              {cx + rx * 0.8, cy - ry * 0.6},
              {cx + rx, cy + ry * 0.4},
              {cx, cy + ry},
              {cx - rx, cy + ry * 0.4},
              {cx - rx * 0.8, cy - ry * 0.6}},
             kSkin);
      break;
    case 4:
      p.Ellipse(cx, cy + 2, rx * 1.04, ry * 0.86, kSkin);
      break;
    case 5:
      p.Blob({{cx - rx * 0.9, cy - ry * 0.8},
              {cx + rx * 0.9, cy - ry * 0.8},
              {cx + rx, cy + ry * 0.5},
              {cx, cy + ry},
              {cx - rx, cy + ry * 0.5}},
             kSkin);
      break;
    case 6:
      p.Ellipse(cx, cy - 3, rx * 0.9, ry * 0.88, kSkin);
      p.Outline(0);
      p.Ellipse(cx - rx * 0.55, cy + ry * 0.35, rx * 0.4, ry * 0.36, kSkin);
      p.Ellipse(cx + rx * 0.55, cy + ry * 0.35, rx * 0.4, ry * 0.36, kSkin);
      break;
    default:
      p.Blob({{cx, cy - ry},
              {cx + rx, cy - ry * 0.15},
              {cx + rx * 0.7, cy + ry * 0.95},
              {cx - rx * 0.7, cy + ry * 0.95},
              {cx - rx, cy - ry * 0.15}},
             kSkin);
  }
  p.Shine(cx - rx * 0.45, cy - ry * 0.55, rx * 0.18, ry * 0.09, 0.55);
}

// One ear outline: a polygon, a smooth curve through its points, or a circle (centre, then a point on it).
struct EarShape {
  enum Kind { kPolygon, kBlob, kCircle } kind;
  std::vector<std::pair<double, double>> points;
};

void DrawEar(Painter& p, const EarShape& shape, Rgb fill) {
  if (shape.kind == EarShape::kPolygon) p.Polygon(shape.points, fill);
  if (shape.kind == EarShape::kBlob) p.Blob(shape.points, fill);
  if (shape.kind != EarShape::kCircle) return;
  const auto [cx, cy] = shape.points[0];
  const auto [ex, ey] = shape.points[1];
  p.Circle(cx, cy, std::hypot(ex - cx, ey - cy), fill);
}

// The same outline shrunk towards a point of it: it stays inside the ear, like the tip of a fox ear.
EarShape Towards(EarShape shape, std::pair<double, double> at, double share) {
  for (auto& [x, y] : shape.points)
    x = at.first + (x - at.first) * share, y = at.second + (y - at.second) * share;
  return shape;
}

// The left ear, in the ear picture's own units (200 x 100, the head's crown below its middle): five
// shapes, each plain, with an inner ear, taller with a tuft on its tip, and with an inner ear and a
// darker tip. Every shape keeps clear of the picture's edges, so no ear is cut off; its root hides behind
// the head.
void LeftEar(Painter& p, int n) {
  const int variant = (n - 1) / 5;
  const double g = variant == 2 ? 1.1 : 1.0;
  EarShape outer, inner;
  std::pair<double, double> tip;
  switch (n % 5) {
    case 1:  // pointed cat
      tip = {40, 88 - 70 * g};
      outer = {EarShape::kPolygon, {{74, 70}, tip, {28, 94}}};
      inner = {EarShape::kPolygon, {{62, 76}, {42, 90 - 58 * g}, {37, 88}}};
      break;
    case 2:  // round bear
      tip = {46, 58 - 22 * g};
      outer = {EarShape::kCircle, {{46, 58}, tip}};
      inner = {EarShape::kCircle, {{46, 58}, {46, 58 - 11 * g}}};
      break;
    case 3:  // long bunny, leaning out
      tip = {45, 92 - 74 * g};
      outer = {EarShape::kBlob, {{70, 86}, {52, 92 - 70 * g}, {38, 92 - 66 * g}, {44, 94}}};
      inner = {EarShape::kBlob, {{60, 84}, {49, 92 - 60 * g}, {43, 92 - 57 * g}, {49, 88}}};
      break;
    case 4:  // floppy, hanging beside the head
      tip = {14, 84};
      outer = {EarShape::kBlob, {{66, 64}, {30, 50}, {10, 74}, {16, 94}, {40, 86}}};
      inner = {EarShape::kBlob, {{50, 66}, {28, 60}, {18, 78}, {26, 88}, {40, 80}}};
      break;
    default:  // fox, tall and wide
      tip = {30, 92 - 76 * g};
      outer = {EarShape::kPolygon, {{80, 66}, tip, {14, 94}}};
      inner = {EarShape::kPolygon, {{64, 74}, {33, 92 - 60 * g}, {26, 88}}};
  }
  DrawEar(p, outer, kSkin);
  if (variant == 1 || variant == 3) DrawEar(p, inner, kBlush);
  if (variant == 2) p.Circle(tip.first, tip.second, 5, kSkin);  // a tuft
  if (variant == 3) {
    p.Outline(0);
    DrawEar(p, Towards(outer, tip, 0.34), Darker(kSkin, 0.3));
  }
}

void Ears(Painter& p, int n) {
  for (int side = 0; side < 2; ++side) {
    cairo_save(p.Cairo());
    if (side == 1) cairo_translate(p.Cairo(), p.W(), 0), cairo_scale(p.Cairo(), -1, 1);  // the right ear
    p.Outline(3.8);
    LeftEar(p, n);
    cairo_restore(p.Cairo());
  }
}

void Body(Painter& p) {
  p.Outline(2.5);
  p.Blob({{50, 4}, {86, 22}, {94, 70}, {72, 96}, {28, 96}, {6, 70}, {14, 22}}, kSkin);
  p.Outline(0);
  p.Ellipse(50, 62, 26, 24, Mix(kSkin, Hex("#f3e7e1"), 0.9));  // belly
}

void Limb(Painter& p, bool leg) {
  p.Outline(2.5);
  if (leg)
    p.RoundRect(22, 6, 56, 88, 26, kSkin);
  else
    p.RoundRect(30, 4, 40, 92, 20, kSkin);
}

void Eye(Painter& p, int n) {
  const Rgb iris = Hue(n * 37.0, 0.65, 0.5);
  const bool newer = n > 52 || n == 56;
  const int style = n % 7;
  p.Outline(2);
  if (style == 6 && !newer) {  // closed, happy
    p.Arc(50, 62, 26, M_PI * 1.1, M_PI * 1.9, 7, kInk);
    return;
  }
  double rx = 34, ry = style == 1 ? 28 : style == 2 ? 42 : 38;
  if (newer) rx = 38, ry = 34;  // the make-up eyes are almond shaped
  p.Ellipse(50, 52, rx, ry, kWhite);
  p.Outline(0);
  p.Ellipse(50, 56, rx * 0.66, ry * 0.76, iris);
  p.Ellipse(50, 56, rx * 0.5, ry * 0.58, Darker(iris, 0.25));
  if (style == 3)
    p.Heart(50, 58, 12, kInk);
  else if (style == 4)
    p.Star(50, 57, 14, kInk);
  else if (style == 5)
    p.Ellipse(50, 57, 6, ry * 0.45, kInk);  // slit pupil
  else
    p.Circle(50, 57, 12 + (n % 3) * 2, kInk);
  p.Shine(38, 38, 9, 9, 0.95);
  p.Shine(62, 70, 4, 4, 0.8);
  if (newer) p.Arc(50, 58, 40, M_PI * 1.05, M_PI * 1.95, 6, kInk);  // liner along the top
}

void LowerLashes(Painter& p, int n) {
  const int count = 2 + n % 4;
  const double lift = 10 + (n % 3) * 8, curl = (n % 5) * 3.0;
  p.Arc(50, 100, 44, M_PI * 1.15, M_PI * 1.85, 5, kInk);  // the lid line over the eye
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0.5 : i / double(count - 1);
    const double a = M_PI * (1.2 + 0.6 * t), x = 50 + 44 * std::cos(a), y = 100 + 44 * std::sin(a);
    const double out = (t - 0.5) * 2;
    p.Line(x, y, x + out * (12 + curl), y - lift - 20 * (1 - std::fabs(out)), 5, kInk);
  }
}

void UpperLashes(Painter& p, int n) {
  const double flick = 14 + (n % 4) * 7;
  p.Outline(0);
  p.Blob({{6, 70}, {50, 52 - (n % 3) * 6}, {94, 60 - flick}, {70, 74}, {30, 80}}, kInk);
  for (int i = 0; i < 2 + n % 3; ++i) p.Line(60 + i * 10, 62 - i * 4, 70 + i * 12, 30 - i * 6, 4, kInk);
}

void Brow(Painter& p, int n) {
  // Six shapes in three weights; 26 to 32 are drawn pale for the brow tint.
  const bool tinted = n >= 26;
  const Rgb c = tinted ? kSkin : Mix(Hex("#6b4a3a"), kInk, (n % 3) / 2.0);
  const double thick = 16 + ((n / 6) % 3) * 9, tilt = ((n * 5) % 7 - 3) * 4.0;
  p.Outline(tinted ? 2 : 0);
  switch (n % 6) {
    case 0:
      p.Arc(50, 92 + tilt, 42, M_PI * 1.18, M_PI * 1.82, thick, c);
      break;
    case 1:
      p.RoundRect(10, 50 - thick / 2 + tilt / 2, 80, thick, thick / 2, c);
      break;
    case 2:
      p.Polygon({{6, 72}, {64, 18 + tilt}, {94, 50}, {60, 38 + thick}}, c);
      break;
    case 3:
      p.Ellipse(50, 52, 36 - (n % 4) * 4, thick * 0.9, c);
      break;
    case 4:
      p.Circle(30, 54, thick * 0.7, c), p.Circle(70, 54, thick * 0.7, c);
      break;  // dots
    default:
      p.Polygon({{6, 36 + tilt}, {94, 60}, {90, 60 + thick * 0.8}, {6, 36 + tilt + thick}}, c);  // stern
  }
}

void Mouth(Painter& p, int n) {
  const Rgb lip = Hue(335 + (n * 13) % 45, 0.6, 0.64), tongue = Hex("#ef7f95");
  const double wide = 1 + (n / 9 % 3) * 0.12;
  p.Outline(0);
  switch (n % 9) {
    case 0:
      p.Arc(50, 24, 30 * wide, M_PI * 0.15, M_PI * 0.85, 7, kInk);
      break;
    case 1:
      p.Blob({{50 - 30 * wide, 34}, {50, 30}, {50 + 30 * wide, 34}, {50, 86}}, Darker(lip, 0.4));
      p.Ellipse(50, 70, 14, 9, tongue);
      break;
    case 2:
      p.Arc(50 - 14 * wide, 40, 14 * wide, 0, M_PI, 6, kInk);
      p.Arc(50 + 14 * wide, 40, 14 * wide, 0, M_PI, 6, kInk);
      break;
    case 3:
      p.Ellipse(50, 56, 16, 20, Darker(lip, 0.45));
      break;
    case 4:
      p.Line(26, 54, 74, 54, 7, kInk), p.Circle(28, 54, 4, kInk);
      break;
    case 5:
      p.Heart(50, 54, 20 * wide, lip);
      break;
    case 6:
      p.Blob({{18, 36}, {82, 36}, {60, 80}, {40, 80}}, Darker(lip, 0.4));
      p.RoundRect(30, 36, 40, 10, 3, kWhite);
      break;
    case 7:
      p.Arc(50, 30, 26 * wide, M_PI * 0.2, M_PI * 0.8, 6, kInk);
      p.Ellipse(56, 66, 10, 12, tongue);
      break;
    default:
      p.Arc(50, 28, 28 * wide, M_PI * 0.15, M_PI * 0.85, 6, kInk);
      p.Polygon({{36, 48}, {42, 48}, {39, 60}}, kWhite), p.Polygon({{58, 48}, {64, 48}, {61, 60}}, kWhite);
  }
  if ((n / 9) % 3 == 1)
    p.Arc(12, 36, 7, M_PI * 0.5, M_PI * 1.5, 4, kInk), p.Arc(88, 36, 7, -M_PI * 0.5, M_PI * 0.5, 4, kInk);
  if (n > 40) p.Circle(16, 40, 6, kBlush), p.Circle(84, 40, 6, kBlush);  // dimples of the newer mouths
}

void Nose(Painter& p, int n) {
  static const char* const kNoseColours[] = {"#e58a9e", "#b5657a", "#6e4a42",
                                             "#3d3246", "#f09a7c", "#a87ca8"};
  const Rgb c = Hex(kNoseColours[(n / 5 + n) % 6]);
  p.Outline(2);
  switch (n % 5) {
    case 0:
      p.Ellipse(50, 50, 34, 24, c);
      break;
    case 1:
      p.Blob({{16, 30}, {84, 30}, {50, 82}}, c);
      break;
    case 2:
      p.Heart(50, 50, 30, c);
      break;
    case 3:
      p.Ellipse(50, 50, 36, 28, c);
      p.Outline(0), p.Ellipse(38, 52, 6, 9, Darker(c)), p.Ellipse(62, 52, 6, 9, Darker(c));
      break;
    default:
      p.RoundRect(20, 26, 60, 44, 20, c);
  }
  p.Shine(38, 38, 9, 5, 0.7);
}

void Pattern(Painter& p, int n) {
  if (n == 0) return;  // no pattern
  p.Outline(0);
  const Rgb c = n % 3 == 0 ? Hex("#7a5646") : n % 3 == 1 ? kWhite : Hex("#3d3246");
  cairo_push_group(p.Cairo());
  if (n >= 32) {  // muzzle patches, placed low on the face
    switch (n) {
      case 32:
      case 33:
        p.Ellipse(50, 50, 44, 36 + (n - 32) * 6, c);
        break;
      case 34:
      case 35:
        p.Blob({{8, 60}, {50, 10}, {92, 60}, {50, 94}}, c);
        break;
      case 36:
        p.Ellipse(30, 50, 26, 30, c), p.Ellipse(70, 50, 26, 30, c);
        break;
      default:
        p.Heart(50, 52, 40, c);
    }
  } else {
    const double size = 1 + ((n / 6) % 3) * 0.25;
    switch (n % 6) {
      case 1:
        for (int i = 0; i < 4 + n % 5; ++i)
          p.Circle(16 + (i * 29 + n * 7) % 68, 20 + (i * 37 + n * 3) % 56, (4 + (i + n) % 3 * 2) * size, c);
        break;
      case 2:
        p.Ellipse(50, 78, 22 * size, 13 * size, c);
        break;  // chin
      case 3:
        for (int i = 0; i < 2 + n % 3; ++i) p.Line(40 + i * 9, 6, 38 + i * 11, 22 * size, 4, c);  // stripes
        break;
      case 4:
        p.Ellipse(n % 2 ? 70 : 30, 46, 15 * size, 14 * size, c);
        break;  // a patch around one eye
      case 5:
        p.Star(50, 18, 8 * size, c), p.Circle(22, 64, 5 * size, kBlush), p.Circle(78, 64, 5 * size, kBlush);
        break;
      default:
        p.Blob({{6, 40}, {50, 30 - 4 * size}, {94, 40}, {94, 54}, {50, 48}, {6, 54}}, c);  // a band
    }
  }
  cairo_pop_group_to_source(p.Cairo());
  cairo_paint_with_alpha(p.Cairo(), 0.62);
}

// A face pattern drawn over the head's box: the face fill stands at (-0.01389569, 0.02) with scale
// 1.315172 inside "PetFace", so the picture's scale and pivot keep it on the head as at (0, -0.05).
PictureJob FaceFillJob(std::string name, int n) {
  constexpr double kScale = 1.315172, kWidth = 290, kHeight = 240;
  PictureJob job = Job(std::move(name), static_cast<int>(kWidth), static_cast<int>(kHeight),
                       static_cast<float>(100 * kScale), [n](Painter& p) { Pattern(p, n); });
  const double unitsWide = kWidth / (100 * kScale), unitsHigh = kHeight / (100 * kScale);
  job.pivotX = static_cast<float>(0.5 - (0.01389569 / kScale) / unitsWide);
  job.pivotY = static_cast<float>(0.5 + (0.07 / kScale) / unitsHigh);
  return job;
}

}  // namespace

std::vector<PictureJob> PetFacePictures() {
  std::vector<PictureJob> jobs;
  auto add = [&](std::string name, int w, int h, float ppu, std::function<void(Painter&)> draw) {
    jobs.push_back(Job(std::move(name), w, h, ppu, std::move(draw)));
  };
  auto number = [](const char* stem, int n) { return std::string(stem) + std::to_string(n); };
  for (int n = 1; n <= 21; ++n) add(number("petHead", n), 290, 240, 100, [n](Painter& p) { Head(p, n); });
  for (int n = 1; n <= 20; ++n) {
    PictureJob ears = Job(number("petEar", n), 340, 170, 100, [n](Painter& p) { Ears(p, n); });
    ears.unit = 100;  // drawn in even units: a round ear stays round
    jobs.push_back(std::move(ears));
  }
  add("petBody", 170, 160, 100, [](Painter& p) { Body(p); });
  add("petArm", 44, 70, 100, [](Painter& p) { Limb(p, false); });
  add("petLeg", 60, 56, 100, [](Painter& p) { Limb(p, true); });
  add("petShadow", 200, 50, 100, [](Painter& p) { p.Outline(0), p.Shadow(50, 50, 46, 40); });
  for (int n = 0; n <= 32; ++n) add(number("petEyebrow", n), 80, 40, 240, [n](Painter& p) { Brow(p, n); });
  add("petEyebrow32x", 80, 40, 240, [](Painter& p) {
    cairo_translate(p.Cairo(), 100, 0), cairo_scale(p.Cairo(), -1, 1);  // the right brow of 32, mirrored
    Brow(p, 32);
  });
  for (int n = 1; n <= 71; ++n) {
    if (n == 38 || n == 39 || n == 60) continue;
    add(number("petEyes", n), 80, 80, 220, [n](Painter& p) { Eye(p, n); });
  }
  add("petEyes56x", 80, 80, 220, [](Painter& p) {
    cairo_translate(p.Cairo(), 100, 0), cairo_scale(p.Cairo(), -1, 1);
    Eye(p, 56);
  });
  for (int n = 1; n <= 71; ++n) {
    const bool lower = n <= 20 || (n >= 22 && n <= 37) || (n >= 40 && n <= 55) || (n >= 57 && n <= 60) ||
                       n == 62 || n == 63 || n == 65 || n == 69 || n == 71;
    const bool upper = (n >= 53 && n <= 55) || (n >= 57 && n <= 69) || n == 71;
    if (lower) add(number("slash", n), 64, 40, 280, [n](Painter& p) { LowerLashes(p, n); });
    if (upper) add(number("lashes", n), 90, 60, 200, [n](Painter& p) { UpperLashes(p, n); });
  }
  for (int n = 1; n <= 59; ++n) add(number("petMouth", n), 140, 90, 200, [n](Painter& p) { Mouth(p, n); });
  for (int n = 1; n <= 34; ++n) add(number("petNose", n), 60, 48, 240, [n](Painter& p) { Nose(p, n); });
  // The meeting faces: closed smiling eyes, a laughing mouth and a kiss.
  add("OjoFeliz", 80, 80, 220, [](Painter& p) {
    p.Outline(0);
    p.Arc(50, 66, 28, M_PI * 1.08, M_PI * 1.92, 9, kInk);
    p.Circle(50, 84, 9, kBlush);
  });
  add("BocaFeliz", 140, 90, 200, [](Painter& p) {
    p.Outline(0);
    p.Blob({{20, 30}, {50, 26}, {80, 30}, {50, 88}}, Hex("#8e3b55"));
    p.Ellipse(50, 72, 16, 10, Hex("#ef7f95"));
    p.Arc(50, 20, 32, M_PI * 0.12, M_PI * 0.88, 6, kInk);
  });
  add("BocaKiss", 140, 90, 200, [](Painter& p) {
    p.Outline(2);
    p.Ellipse(46, 48, 14, 17, Hex("#e5607f"));
    p.Outline(0);
    p.Line(38, 48, 54, 48, 3, kInk);
    p.Heart(80, 26, 11, Hex("#f25c86"));
  });
  for (int n = 0; n <= 37; ++n) {
    if (n == 31) continue;
    if (n >= 32)
      add(number("patron", n), 120, 90, 200, [n](Painter& p) { Pattern(p, n); });
    else
      jobs.push_back(FaceFillJob(number("patron", n), n));
  }
  return jobs;
}

}  // namespace content::art
