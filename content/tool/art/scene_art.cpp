// Large pictures: themed backgrounds, tileable shop floors, the city map, banners and interface pieces.
#include "content/tool/art/scene_art.h"

#include <cmath>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");

// The unit picks the coordinates the painting function works in. A negative value keeps what
// PixelJob sets, 100 makes the shorter side 100 units long, and 0 is passed for pieces laid out
// from 0 to 100 on both axes, even where the picture is much wider than high.
PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw, double unit = -1) {
  PictureJob job = PixelJob(std::move(name), w, h, std::move(draw));
  if (unit >= 0) job.unit = unit;  // drawn in pixels unless told otherwise
  return job;
}

// The kind chooses the branch in Backdrop, and the branches use the colours differently: kSnow and
// kCloud read only the two sky colours, so a change to their ground or accent has no effect.
struct Theme {
  Rgb skyTop, skyBottom, ground, accent;
  enum Kind { kRoom, kOutdoor, kWater, kSnow, kCloud, kCave, kNight } kind;
};

// Fills everything below a wavy crest, down to the bottom of the picture. The crest swings between
// y - 50 and y + 10, and the phase shifts the waves so that two layers do not run in parallel.
// Whatever width was set before, the outline is 3 afterwards.
void Hills(Painter& p, double y, Rgb colour, double phase) {
  std::vector<std::pair<double, double>> pts{{0, p.H()}};
  for (int i = 0; i <= 16; ++i) {
    double x = p.W() * i / 16.0;
    pts.emplace_back(x, y - 30 * std::sin(i * 0.8 + phase) - 20);
  }
  pts.emplace_back(p.W(), p.H());
  p.Outline(0);
  p.Polygon(pts, colour);
  p.Outline(3);
}

// Four white shapes without outlines overlap and melt into one. The point x, y is the centre of
// the wide ellipse, not of the whole cloud: it reaches 40 * s to each side, 34 * s up and 22 * s
// down. The outline is 3 on return.
void Cloud(Painter& p, double x, double y, double s) {
  p.Outline(0);
  p.Ellipse(x, y, 40 * s, 22 * s, kWhite), p.Circle(x - 22 * s, y + 4 * s, 18 * s, kWhite);
  p.Circle(x + 24 * s, y + 6 * s, 16 * s, kWhite), p.Circle(x + 4 * s, y - 14 * s, 20 * s, kWhite);
  p.Outline(3);
}

// Paints the sky over the whole picture and then lets the theme's kind add the rest. Positions are
// fractions of the size, but dots, clouds, line widths and the waves of the hills have fixed
// sizes, so a theme drawn much larger would look emptier.
void Backdrop(Painter& p, const Theme& t) {
  double w = p.W(), h = p.H();
  p.VerticalGradient(0, h, t.skyTop, t.skyBottom);
  switch (t.kind) {
    case Theme::kRoom:
      // Nine stripes stand on the eighths of the width, so the first and last are half cut by the
      // edges. They end at 0.68 of the height, behind the skirting board drawn next, which covers
      // 0.66 to 0.70.
      for (int i = 0; i < 9; ++i)
        p.Line(w * i / 8.0, 0, w * i / 8.0, h * 0.68, 14, Lighter(t.skyTop, 0.35), 0.5);
      p.Outline(0);
      p.RoundRect(0, h * 0.66, w, h * 0.04, 0, t.accent);
      // The floor has to come after the full-height sky gradient and the stripes, as it paints
      // over the lower part of the picture from the skirting board down.
      p.VerticalGradient(h * 0.70, h, t.ground, Darker(t.ground, 0.05));
      p.Outline(4);
      p.RoundRect(w * 0.38, h * 0.12, w * 0.24, h * 0.34, 14, t.accent);
      p.RoundRect(w * 0.40, h * 0.15, w * 0.20, h * 0.28, 8, Hex("#cfeeff"));
      Cloud(p, w * 0.47, h * 0.25, 0.5);
      break;
    case Theme::kOutdoor:
    case Theme::kCloud:
      // Both kinds share these two high clouds. The cloud theme then adds a row of larger ones
      // near the bottom in place of the ground.
      Cloud(p, w * 0.2, h * 0.18, 1.1), Cloud(p, w * 0.72, h * 0.12, 0.8);
      if (t.kind == Theme::kCloud) {
        for (int i = 0; i < 6; ++i) Cloud(p, w * (0.1 + 0.17 * i), h * 0.85, 2.0);
      } else {
        // The far hills are lighter and stand higher, and they must be drawn before the near ones,
        // which cover their feet.
        Hills(p, h * 0.62, Lighter(t.ground, 0.25), 0.3);
        Hills(p, h * 0.74, t.ground, 2.1);
        // Flowers only at the sides: the screens centre their texts over the middle of the picture.
        for (const double x : {0.04, 0.12, 0.20, 0.80, 0.88, 0.96})
          p.Circle(w * x, h * (x < 0.5 ? 0.86 : 0.90), 6, t.accent);
      }
      break;
    case Theme::kWater:
      // The expression (i * 7) % 5 runs through 0, 2, 4, 1 and 3, so neighbouring bubbles sit at
      // 0.2, 0.4, 0.6, 0.3 and 0.5 of the height instead of climbing in a line. The radii cycle
      // through 6, 10 and 14.
      for (int i = 0; i < 12; ++i)
        p.Circle(w * (0.05 + 0.08 * i), h * (0.2 + 0.5 * ((i * 7) % 5) / 5.0), 6 + i % 3 * 4,
                 Lighter(t.skyTop, 0.5));
      Hills(p, h * 0.86, t.ground, 1.0);
      // Each stalk starts on the bottom edge and leans right by 0.02 of the width on its way up to
      // 0.7 of the height.
      for (int i = 0; i < 6; ++i)
        p.Line(w * (0.1 + 0.16 * i), h, w * (0.12 + 0.16 * i), h * 0.7, 10, t.accent);
      break;
    case Theme::kSnow:
      Hills(p, h * 0.7, kWhite, 0.5);
      // Fixed steps with a remainder spread the flakes over the upper 60 percent. At a width of
      // 1024, flake 11 would stand at 1067 and wraps round to 43, so the pattern is the same on
      // each run.
      for (int i = 0; i < 40; ++i) p.Circle(std::fmod(i * 97.0, w), std::fmod(i * 53.0, h * 0.6), 3, kWhite);
      break;
    case Theme::kNight:  // the outdoor look after dark: stars instead of clouds, no sun
      p.Outline(0);
      // The same remainder trick as for the snow, kept to the upper half plus 10 pixels; the hills
      // drawn afterwards cover any star that falls behind them.
      for (int i = 0; i < 48; ++i)
        p.Star(std::fmod(i * 211.0, w), std::fmod(i * 97.0, h * 0.5) + 10, 2 + i % 3, Hex("#fff3c0"));
      Hills(p, h * 0.62, Lighter(t.ground, 0.2), 0.3);
      Hills(p, h * 0.74, t.ground, 2.1);
      p.Outline(3);
      for (const double x : {0.04, 0.12, 0.20, 0.80, 0.88, 0.96})
        p.Circle(w * x, h * (x < 0.5 ? 0.86 : 0.90), 6, t.accent);
      break;
    case Theme::kCave:
      // The ground colour is used twice, for the hills below and for the eight spikes that hang
      // from the top edge, side by side, each an eighth of the width.
      Hills(p, h * 0.8, t.ground, 0.7);
      for (int i = 0; i < 8; ++i)
        p.Polygon({{w * i / 8.0, 0}, {w * (i + 0.5) / 8.0, h * 0.18}, {w * (i + 1) / 8.0, 0}}, t.ground);
      for (int i = 0; i < 5; ++i) p.Circle(w * (0.15 + 0.18 * i), h * 0.9, 10, t.accent);
      break;
  }
}

// Shop floors tile sideways: nothing crosses the left or right edge.
void ShopFloor(Painter& p, Rgb wall, Rgb accent, int variant) {
  double w = p.W(), h = p.H();
  // The wall's gradient and stripes end at 0.70 of the height and the floor begins at 0.72; the
  // skirting board, drawn later from 0.68 to 0.72, hides both edges.
  p.VerticalGradient(0, h * 0.7, Lighter(wall, 0.3), wall);
  // The half step puts the stripes at the middle of each eighth. At a width of 1024 the first is
  // centred on 64 and the last on 960, well away from the edges that meet when the floor is tiled.
  for (int i = 0; i < 8; ++i)
    p.Line(w * (i + 0.5) / 8.0, 0, w * (i + 0.5) / 8.0, h * 0.7, 18, Lighter(wall, 0.45), 0.5);
  // Each flag stays 8 pixels inside its eighth, so the row runs from 8 to w - 8. The count is
  // even, so white and accent go on alternating where one tile meets the next.
  for (int i = 0; i < 8; ++i)  // bunting
    p.Polygon({{w * i / 8.0 + 8, 20}, {w * (i + 1) / 8.0 - 8, 20}, {w * (i + 0.5) / 8.0, 62}},
              i % 2 ? accent : kWhite);
  p.Line(0, 20, w, 20, 4, Darker(accent, 0.1));
  for (int i = 0; i < 2; ++i) {  // shelves on the wall
    double x = w * (0.12 + 0.5 * i);
    p.RoundRect(x, h * 0.28, w * 0.26, 12, 5, Hex("#c99a6e"));
    // Every second item is 8 pixels taller and starts 8 pixels higher, so all of them end exactly
    // on the shelf at 0.28 of the height. The variant shifts which ones are tall and turns their
    // colours by 25 for each step.
    for (int k = 0; k < 4; ++k)
      p.RoundRect(x + 14 + k * 34, h * 0.28 - 26 - (k + variant) % 2 * 8, 24, 26 + (k + variant) % 2 * 8, 6,
                  Hue(k * 70.0 + variant * 25));
  }
  p.Outline(0);
  p.RoundRect(0, h * 0.68, w, h * 0.04, 0, Darker(wall, 0.05));
  p.VerticalGradient(h * 0.72, h, Hex("#f1dcc0"), Hex("#e2c29c"));
  for (int i = 0; i < 8; ++i) p.Line(w * i / 8.0, h * 0.72, w * i / 8.0, h, 3, Hex("#d4b18a"));
  p.Outline(3);
}

// Drawn from back to front on 100 units. The roof's base at y = 40 overlaps the wall that starts
// at 36, which hides the joint, and the door ends at 92 together with the wall. The sign's heart
// repeats the roof colour.
void Building(Painter& p, Rgb wall, Rgb roof) {
  p.Shadow(50, 94, 44, 5);
  p.RoundRect(12, 36, 76, 56, 6, wall);
  p.Polygon({{6, 40}, {50, 8}, {94, 40}}, roof);
  p.RoundRect(40, 62, 20, 30, 8, Darker(wall, 0.05));
  p.RoundRect(18, 50, 16, 14, 4, Hex("#cfeeff")), p.RoundRect(66, 50, 16, 14, 4, Hex("#cfeeff"));
  p.RoundRect(24, 38, 52, 12, 5, kWhite);
  p.Heart(50, 44, 4, roof);
}

// Two plates of the same width lie on each other. The lower one ends at y = 92 and the upper at
// 84, so a strip of 8 units stays visible below and gives the button its thickness.
void Button(Painter& p, Rgb c) {
  p.Outline(4);
  p.RoundRect(4, 8, 92, 84, 26, Darker(c, 0.0));
  p.RoundRect(4, 4, 92, 80, 26, c);
  p.Shine(36, 22, 24, 8, 0.45);
}

// Chooses the drawing by comparing the exact name, so a name in FlagLanguages and its branch here
// have to be changed together.
void Flag(Painter& p, const std::string& language) {
  double w = p.W(), h = p.H();
  p.Outline(0);
  // Divides the flag into equal bands: with three colours they start at 0, 1/3 and 2/3. The extra
  // 0.5 lets each band run under the next one, as edges that only touch could leave a faint line
  // between them.
  auto bands = [&](std::vector<Rgb> colours, bool vertical) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
      double f0 = double(i) / colours.size(), f1 = double(i + 1) / colours.size();
      if (vertical)
        p.RoundRect(w * f0, 0, w * (f1 - f0) + 0.5, h, 0, colours[i]);
      else
        p.RoundRect(0, h * f0, w, h * (f1 - f0) + 0.5, 0, colours[i]);
    }
  };
  Rgb red = Hex("#e95a5a"), yellow = Hex("#ffd84c"), blue = Hex("#4d6fd1"), green = Hex("#4caf6a");
  if (language == "Spanish") {
    // Yellow is listed twice because the bands are equally wide; two quarters together make the
    // middle as broad as both red bands.
    bands({red, yellow, yellow, red}, false);
  } else if (language == "English") {
    p.Fill(blue);
    // The order matters: first the white diagonals with thinner red ones on them, then the upright
    // white cross over both, and the red cross last. Each red stroke is narrower than its white
    // one, which leaves the white borders.
    p.Line(0, 0, w, h, 12, kWhite), p.Line(w, 0, 0, h, 12, kWhite);
    p.Line(0, 0, w, h, 5, red), p.Line(w, 0, 0, h, 5, red);
    p.Line(w / 2, 0, w / 2, h, 18, kWhite), p.Line(0, h / 2, w, h / 2, 18, kWhite);
    p.Line(w / 2, 0, w / 2, h, 10, red), p.Line(0, h / 2, w, h / 2, 10, red);
  } else if (language == "French") {
    bands({blue, kWhite, red}, true);
  } else if (language == "Italiano") {
    bands({green, kWhite, red}, true);
  } else if (language == "Indonesian") {
    bands({red, kWhite}, false);
  } else if (language == "Arabic") {
    p.Fill(green);
    p.Line(w * 0.25, h * 0.62, w * 0.75, h * 0.62, 4, kWhite);
    // The arc leaves out 0.2 pi on either side of the angle 0, so the ring is open to the right.
    p.Arc(w * 0.5, h * 0.4, h * 0.14, M_PI * 0.2, M_PI * 1.8, 4, kWhite);
  } else if (language == "SimplifiedChinese") {
    p.Fill(red);
    p.Star(w * 0.2, h * 0.3, h * 0.16, yellow);
    for (int i = 0; i < 4; ++i) p.Star(w * 0.36, h * (0.14 + 0.1 * i), h * 0.05, yellow);
  } else {  // TraditionalChinese
    // Any name without a branch of its own ends up here, so a newly listed language would get this
    // flag without an error.
    p.Fill(red);
    p.RoundRect(0, 0, w * 0.5, h * 0.5, 0, blue);
    p.Circle(w * 0.25, h * 0.25, h * 0.12, kWhite);
  }
  p.Outline(3);
  // A stroke 3 wide, centred 1.5 inside the edge, covers exactly 0 to 3, so no part of the border
  // is cut off.
  cairo_rectangle(p.Cairo(), 1.5, 1.5, w - 3, h - 3);
  cairo_set_source_rgba(p.Cairo(), 0.3, 0.25, 0.35, 0.8);
  cairo_set_line_width(p.Cairo(), 3);
  cairo_stroke(p.Cairo());
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. InterfacePictures makes one picture for each name.
const std::vector<std::string>& FlagLanguages() {
  static const std::vector<std::string> names = {"Spanish",           "English",           "French",
                                                 "Italiano",          "Indonesian",        "Arabic",
                                                 "SimplifiedChinese", "TraditionalChinese"};
  return names;
}

// The order carries meaning: BackgroundPictures takes the colours from the index divided by four
// and the variant from the remainder. A name inserted in the middle would recolour the floors
// after it, while one added at the end leaves the others as they are.
const std::vector<std::string>& ShopFloorScenes() {
  static const std::vector<std::string> names = {
      "Clothes",      "Clothes2nd", "Clothes3rd", "Clothes4th",  "Furniture", "Furniture2nd", "Furniture3rd",
      "Furniture4th", "DIY",        "DIY2nd",     "DIY3rd",      "DIY4th",    "Toys",         "Toys2nd",
      "Toys3rd",      "Toys4th",    "Garden",     "Garden2nd",   "Garden3rd", "Garden4th",    "Food",
      "Food2nd",      "Magic",      "Magic2nd",   "ItemBankShop"};
  return names;
}

// The position of a name sets the colours of its building in CityPictures, so reordering the list
// repaints the town.
const std::vector<std::string>& CityDestinations() {
  static const std::vector<std::string> names = {
      "Clothes",      "Furniture", "DIY",     "Food",      "Magic",   "Toys",        "Garden",
      "ItemBankShop", "Stylist",   "Fishing", "Minigames", "Balloon", "TreasureMap", "Home"};
  return names;
}

std::vector<PictureJob> BackgroundPictures() {
  std::vector<PictureJob> jobs;
  // The colours stand in the order of the fields in Theme: top of the sky, bottom of the sky,
  // ground, accent. Swapped entries would still compile, since all four have the same type.
  const std::vector<std::pair<std::string, Theme>> themes = {
      {"Room", {Hex("#ffe3ec"), Hex("#ffd0de"), Hex("#f1dcc0"), Hex("#f6a5c0"), Theme::kRoom}},
      {"PetOnlyRoom", {Hex("#e3f0ff"), Hex("#d0e4ff"), Hex("#e8e0f0"), Hex("#a0d2f0"), Theme::kRoom}},
      {"Garden", {Hex("#bfe6ff"), Hex("#e8f7ff"), Hex("#8fd18b"), Hex("#f6a5c0"), Theme::kOutdoor}},
      {"RainbowGarden", {Hex("#ffd6f0"), Hex("#fff6c8"), Hex("#a8e6cf"), Hex("#c9b3f0"), Theme::kOutdoor}},
      {"TreeHouse", {Hex("#cdeccb"), Hex("#f2fbe8"), Hex("#b98a62"), Hex("#8fd18b"), Theme::kRoom}},
      {"Igloo", {Hex("#e6f6ff"), Hex("#ffffff"), Hex("#d8ecf6"), Hex("#a0d2f0"), Theme::kSnow}},
      {"Lava", {Hex("#5a3550"), Hex("#f28a6a"), Hex("#7a4a5a"), Hex("#ffb56b"), Theme::kCave}},
      {"RainbowHeaven", {Hex("#f3d6ff"), Hex("#fff3d6"), Hex("#ffffff"), Hex("#ffe78a"), Theme::kCloud}},
      {"Title", {Hex("#ffd6e6"), Hex("#e8f7ff"), Hex("#a8e6cf"), Hex("#ffe78a"), Theme::kOutdoor}},
      // By night the lawn stays light enough for the title's links to read on it.
      {"TitleNight", {Hex("#2e3170"), Hex("#7a6fb0"), Hex("#a4c4b8"), Hex("#c99ab0"), Theme::kNight}},
      {"SetUpNight", {Hex("#262a60"), Hex("#5a5a98"), Hex("#a4c4b8"), Hex("#8c86a8"), Theme::kNight}},
      {"GardenNight", {Hex("#262a60"), Hex("#6a64a8"), Hex("#4f7a72"), Hex("#8c86a8"), Theme::kNight}},
      {"PetCreator", {Hex("#f0e3ff"), Hex("#ffe8f2"), Hex("#f1dcc0"), Hex("#c9b3f0"), Theme::kRoom}},
      {"Stylist", {Hex("#ffe8f4"), Hex("#fff6fb"), Hex("#e8d8f0"), Hex("#f6a5c0"), Theme::kRoom}},
      {"TreasureMap", {Hex("#f6e7c4"), Hex("#eed6a4"), Hex("#d9b97a"), Hex("#8fd18b"), Theme::kOutdoor}},
      {"LostForest", {Hex("#a8d8a0"), Hex("#e2f4d8"), Hex("#6fb36a"), Hex("#b98a62"), Theme::kOutdoor}},
      {"Volcano", {Hex("#6a3a5a"), Hex("#ffa080"), Hex("#8a5060"), Hex("#ffd06b"), Theme::kCave}},
      {"AncientEgypt", {Hex("#ffe1a8"), Hex("#fff4d8"), Hex("#e8c98a"), Hex("#f5c84c"), Theme::kOutdoor}},
      {"DeepOcean", {Hex("#5fa8d8"), Hex("#2f6fa0"), Hex("#e8d7a8"), Hex("#7fd1c7"), Theme::kWater}},
      {"CloudLand", {Hex("#d6e8ff"), Hex("#fbe8ff"), Hex("#ffffff"), Hex("#ffe78a"), Theme::kCloud}},
      {"Fishing", {Hex("#bfe6ff"), Hex("#e8f7ff"), Hex("#7fb3f5"), Hex("#8fd18b"), Theme::kOutdoor}},
      {"Minigames", {Hex("#ffe8c8"), Hex("#fff8e8"), Hex("#f1dcc0"), Hex("#ffb56b"), Theme::kRoom}},
      {"FruitCatcher", {Hex("#c8f0ff"), Hex("#f0fff0"), Hex("#8fd18b"), Hex("#f07a7a"), Theme::kOutdoor}},
      {"FrogGame", {Hex("#b8e8c8"), Hex("#e8fff0"), Hex("#7fd1c7"), Hex("#8fd18b"), Theme::kWater}},
      {"RocketSpace", {Hex("#2a2a5a"), Hex("#6a5aa0"), Hex("#4a4a7a"), Hex("#ffe78a"), Theme::kCave}},
      {"Jumper", {Hex("#ffd6c8"), Hex("#fff0e0"), Hex("#c9b3f0"), Hex("#f6a5c0"), Theme::kCloud}},
      {"RopeCut", {Hex("#e8f0c8"), Hex("#fffbe8"), Hex("#c99a6e"), Hex("#f07a7a"), Theme::kRoom}},
      {"Balloon", {Hex("#bfe6ff"), Hex("#fff0f6"), Hex("#a8e6cf"), Hex("#f6a5c0"), Theme::kOutdoor}},
  };
  // The theme is copied into each lambda because the table is gone by the time a job is drawn
  // after this function returns.
  for (const auto& [name, theme] : themes)
    jobs.push_back(Job("Backgrounds/" + name, 1024, 576, [theme](Painter& p) { Backdrop(p, theme); }));
  const auto& floors = ShopFloorScenes();
  for (std::size_t i = 0; i < floors.size(); ++i) {
    // The whole-number division comes first, so four floors in a row share their colours. Index 5
    // gives 5 / 4 = 1, hence a wall hue of 382 and an accent hue of 72, with variant 5 % 4 = 1.
    Rgb wall = Hue(i / 4 * 52.0 + 330, 0.55, 0.84), accent = Hue(i / 4 * 52.0 + 20, 0.6, 0.7);
    int variant = static_cast<int>(i % 4);
    jobs.push_back(Job("ShopFloors/" + floors[i], 1024, 576,
                       [wall, accent, variant](Painter& p) { ShopFloor(p, wall, accent, variant); }));
  }
  return jobs;
}

// The city map by day or by night: sky, hills, a pavement and a road along the foot.
void CityMap(Painter& p, bool night) {
  const double w = p.W(), h = p.H();
  if (night) {
    p.VerticalGradient(0, h * 0.7, Hex("#3b3f7a"), Hex("#7a6fb0"));
    // The stars come before the moon so that the moon covers those behind it. Their sizes cycle
    // through 5, 7 and 9.
    for (int i = 0; i < 60; ++i)
      p.Star(std::fmod(i * 211.0, w), std::fmod(i * 97.0, h * 0.45) + 12, 5 + i % 3 * 2, Hex("#fff3c0"));
    p.Circle(w * 0.82, h * 0.14, 60, Hex("#fff6d8"));
    // A second, smaller disc, at this size 60 pixels to the right and 20 up, covers most of the
    // pale one and leaves a crescent on its lower left.
    p.Circle(w * 0.84, h * 0.12, 52, Hex("#5a5a98"));
  } else {
    p.VerticalGradient(0, h * 0.7, Hex("#bfe6ff"), Hex("#eaf8ff"));
    p.Circle(w * 0.82, h * 0.14, 60, Hex("#ffe78a"));
  }
  const Rgb grass = night ? Hex("#5f8a7a") : Hex("#a8e6cf");
  Hills(p, h * 0.52, Lighter(grass, 0.2), 0.4);
  Hills(p, h * 0.6, grass, 1.7);
  p.Outline(0);
  // The near hills dip no lower than 0.6 h + 10, which is 610 on a map 1000 high, and this flat
  // stretch of the same green begins at 620, so no edge shows between them.
  p.RoundRect(0, h * 0.62, w, h * 0.38, 0, grass);
  const Rgb pavement = night ? Hex("#8c86a8") : Hex("#efe4f0");
  // The pavement covers 0.80 to 0.85 of the height and the road takes the rest; both are painted
  // over the grass.
  p.RoundRect(0, h * 0.8, w, h * 0.05, 0, pavement);
  p.RoundRect(0, h * 0.85, w, h * 0.15, 0, night ? Hex("#5c5870") : Hex("#d8d0e0"));
  // The dashes are 90 pixels apart, and 34 of them are needed for a width of 3000: the last starts
  // at 33 * 90 + 20 = 2990 and is cut by the edge. A wider map would need a higher count.
  for (int i = 0; i < 34; ++i)
    p.RoundRect(i * 90.0 + 20, h * 0.92, 44, 8, 4, night ? Hex("#c8c0d8") : kWhite);
  for (const double x : {0.03, 0.2, 0.37, 0.54, 0.71, 0.88})
    p.Circle(w * x, h * 0.78, 7, night ? Hex("#c99ab0") : Hex("#f6a5c0"));
  p.Outline(3);
}

void Palm(Painter& p, bool night) {
  const Rgb trunk = night ? Hex("#8a6a58") : Hex("#c99a6e"), leaf = night ? Hex("#4f8a70") : Hex("#8fd18b");
  p.Shadow(50, 96, 18, 3);
  p.Polygon({{46, 95}, {54, 95}, {56, 40}, {48, 40}}, trunk);
  // The offsets are halved below, so the lower leaves are centred 17 to each side of x = 52 and
  // the upper ones 12. They cover the top of the trunk.
  for (const auto& [dx, dy] :
       std::vector<std::pair<double, double>>{{-34, 6}, {34, 6}, {-24, -12}, {24, -12}})
    p.Ellipse(52 + dx / 2, 36 + dy / 2, 22, 8, leaf);
  // Drawn last to hide the place where the leaves and the trunk meet.
  p.Circle(52, 38, 6, night ? Hex("#6a4a40") : Hex("#a06a48"));
}

std::vector<PictureJob> CityPictures() {
  std::vector<PictureJob> jobs;
  // No unit is passed, so CityMap works in real pixels; its fixed sizes for moon, stars and road
  // dashes are chosen for 3000 by 1000.
  jobs.push_back(Job("CityMap", 3000, 1000, [](Painter& p) { CityMap(p, false); }));
  jobs.push_back(Job("CityMapNight", 3000, 1000, [](Painter& p) { CityMap(p, true); }));
  // Only clouds are painted, with no sky, so the band can lie over either map. They alternate
  // between 0.35 and 0.65 of the height, and their scales cycle through 1.0, 1.2 and 1.4.
  jobs.push_back(Job("CitySkyBand", 2000, 300, [](Painter& p) {
    for (int i = 0; i < 5; ++i)
      Cloud(p, p.W() * (0.08 + 0.2 * i), p.H() * (0.35 + 0.3 * (i % 2)), 1.0 + 0.2 * (i % 3));
  }));
  jobs.push_back(Job(
      "CityPalm", 200, 300, [](Painter& p) { Palm(p, false); }, 100));
  jobs.push_back(Job(
      "CityPalmNight", 200, 300, [](Painter& p) { Palm(p, true); }, 100));
  jobs.push_back(Job(
      "CityFountain", 240, 200, [](Painter& p) { DrawItem(p, "fountain", Hex("#a0d2f0"), Hex("#ffffff")); },
      100));
  jobs.push_back(Job(
      "CityTree", 220, 300, [](Painter& p) { DrawItem(p, "tree", Hex("#8fd18b"), Hex("#c99a6e")); }, 100));
  const auto& places = CityDestinations();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Adding 180 takes the roof's hue from the opposite side of the colour wheel, so it stands out
    // from the wall: the second building has 47 for the wall and 227 for the roof.
    Rgb wall = Hue(i * 47.0, 0.5, 0.85), roof = Hue(i * 47.0 + 180, 0.55, 0.62);
    jobs.push_back(Job(
        "CityBuilding/" + places[i], 256, 256, [wall, roof](Painter& p) { Building(p, wall, roof); }, 100));
  }
  return jobs;
}

// The sun and the moon of the start-up, title and garden skies, and a cloud that hides by night (drawn
// on 100 units across the shorter side).
std::vector<PictureJob> SkyPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Job(
      "Sky/Sun", 160, 160,
      [](Painter& p) {
        const Rgb sun = Hex("#ffd86b");
        // Twelve rays, 30 degrees apart, run from 34 to 46 units from the centre. The disc has a
        // radius of 27, so the rays stand clear of it.
        for (int i = 0; i < 12; ++i) {
          const double a = i * M_PI / 6;
          p.Line(50 + 34 * std::cos(a), 50 + 34 * std::sin(a), 50 + 46 * std::cos(a), 50 + 46 * std::sin(a),
                 6, sun);
        }
        p.Circle(50, 50, 27, sun), p.Shine(41, 41, 9, 6);
      },
      100));
  jobs.push_back(Job(
      "Sky/Moon", 160, 160,
      [](Painter& p) {
        p.Circle(50, 50, 36, Hex("#fff6d8"));
        // Switched off only after the disc is drawn: the moon keeps its outline, while the spots
        // on it have none.
        p.Outline(0);
        p.Circle(38, 42, 6, Hex("#efe2b8")), p.Circle(60, 62, 8, Hex("#efe2b8")),
            p.Circle(62, 36, 4, Hex("#efe2b8"));
      },
      100));
  // With the 130 pixel side as 100 units, the cloud at y = 56 and scale 1.3 spans about 12 to 85,
  // so it fits without being cut.
  jobs.push_back(Job(
      "Sky/Cloud", 240, 130, [](Painter& p) { Cloud(p, p.W() / 2, p.H() * 0.56, 1.3); }, 100));
  return jobs;
}

std::vector<PictureJob> WeatherPictures() {
  std::vector<PictureJob> jobs;
  // Adds the folder, the size and the 100 unit scale that the icons share. It holds a reference to
  // the local list, so it must not be kept beyond this function.
  auto icon = [&](std::string name, std::function<void(Painter&)> draw) {
    jobs.push_back(Job("Weather/" + name, 128, 128, std::move(draw), 100));
  };
  const Rgb sun = Hex("#ffd86b"), cloud = Hex("#ffffff"), rain = Hex("#7fb3f5"), ice = Hex("#a0d2f0");
  icon("Sunny", [sun](Painter& p) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159 / 4;
      p.Line(50 + 30 * std::cos(a), 50 + 30 * std::sin(a), 50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 7,
             sun);
    }
    p.Circle(50, 50, 24, sun), p.Shine(42, 42, 8, 5);
  });
  icon("Cloudy", [cloud](Painter& p) { Cloud(p, 50, 52, 1.3), p.Outline(3), (void)cloud; });
  icon("Rainy", [rain](Painter& p) {
    Cloud(p, 50, 40, 1.2);
    p.Outline(3);
    // The strokes start at y = 66, right at the underside of the cloud, which is 40 + 22 * 1.2 =
    // 66.4, and slant 4 units to the left as they fall.
    for (int i = 0; i < 4; ++i) p.Line(28 + 14 * i, 66, 24 + 14 * i, 84, 5, rain);
  });
  icon("Windy", [rain](Painter& p) {
    // Each gust is a line with a curl at its right end. The arc's centre lies 8 above the line and
    // its radius is 8, so the half circle starts exactly where the line stops. Each lower gust is
    // 10 units shorter.
    for (int i = 0; i < 3; ++i) {
      p.Line(14, 32 + 18 * i, 70 - 10 * i, 32 + 18 * i, 7, Lighter(rain, 0.2));
      p.Arc(70 - 10 * i, 24 + 18 * i, 8, -1.57, 1.57, 6, Lighter(rain, 0.2));
    }
  });
  icon("Cold", [ice](Painter& p) {
    // Three lines through the centre, 60 degrees apart, make the six arms.
    for (int i = 0; i < 3; ++i) {
      const double a = i * 3.14159 / 3;
      p.Line(50 - 38 * std::cos(a), 50 - 38 * std::sin(a), 50 + 38 * std::cos(a), 50 + 38 * std::sin(a), 8,
             ice);
    }
    p.Circle(50, 50, 10, kWhite);
  });
  jobs.push_back(Job(
      "Weather/RainDrop", 16, 32, [rain](Painter& p) { p.Ellipse(50, 50, 30, 46, rain); }, 0));
  jobs.push_back(Job(
      "Weather/Snowflake", 24, 24, [](Painter& p) { p.Circle(50, 50, 44, kWhite); }, 0));
  return jobs;
}

std::vector<PictureJob> BannerPictures() {
  std::vector<PictureJob> jobs;
  // Returns a painting function that holds copies of the title, the colours and the item, so it
  // stays valid after the tables below are gone. Nearly all of its layout follows from the
  // picture's height, which lets it serve 1024 by 576 as well as 86 by 82.
  auto banner = [](std::string title, Rgb a, Rgb b, std::string item) {
    return [=](Painter& p) {
      p.VerticalGradient(0, p.H(), a, b);
      for (int i = 0; i < 14; ++i) p.Star(std::fmod(i * 137.0, p.W()), std::fmod(i * 71.0, p.H()), 8, kWhite);
      p.Text(title, p.W() / 2, p.H() * 0.22, p.H() * 0.12, kWhite);
      double s = p.H() * 0.55;
      // DrawItem works in a box of 100 by 100, so the box is moved and scaled into place. At 1024
      // by 576, s is 316.8, the scale 3.168, and the box runs from x = 353.6 to 670.4 and from y =
      // 218.9 to 535.7. The restore keeps this scaling from leaking into later drawing.
      cairo_save(p.Cairo());
      cairo_translate(p.Cairo(), p.W() / 2 - s / 2, p.H() * 0.38);
      cairo_scale(p.Cairo(), s / 100, s / 100);
      DrawItem(p, item, Lighter(a, 0.1), Darker(b, 0.0));
      cairo_restore(p.Cairo());
    };
  };
  // Colours are kept as text so that the table stays readable; they are parsed when the jobs are
  // made, not when they are drawn.
  struct Banner {
    const char* name;
    int width, height;
    const char* title;
    const char* top;
    const char* bottom;
    const char* item;
  };
  const Banner banners[] = {
      {"Banner", 1024, 576, "Pet House", "#ffb3cf", "#b3dcff", "teddy"},
      {"BIYPanel", 1024, 559, "Build It Yourself", "#ffe0a8", "#ffb3cf", "door"},
      {"BIYPanelHelp", 1024, 559, "Find every piece!", "#c8f0d8", "#b3dcff", "key"},
      {"BIYPremio", 200, 200, "", "#ffe78a", "#ffb56b", "carousel"},
  };
  for (const Banner& b : banners)
    jobs.push_back(Job(b.name, b.width, b.height, banner(b.title, Hex(b.top), Hex(b.bottom), b.item)));
  const std::vector<std::tuple<std::string, std::string, std::string>> offers = {
      {"DailyItem", "Today only!", "cookie"}, {"DailyItem0", "Daily treat", "lamp"},
      {"DailyItem2", "Daily comfy", "sofa"},  {"DailyItem3", "Daily seat", "chair"},
      {"NewsItem", "News", "letter"},         {"NewsItem0", "New clothes", "dress"},
      {"NewsItem1", "New garden", "flower"},  {"NewsItem2", "New toys", "ball"}};
  // Eight offers at steps of 45 go once round the colour wheel. The third, with i = 2, fades from
  // hue 90 to hue 150.
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const auto& [name, title, item] = offers[i];
    jobs.push_back(
        Job(name, 500, 300, banner(title, Hue(i * 45.0, 0.6, 0.82), Hue(i * 45.0 + 60, 0.6, 0.75), item)));
  }
  jobs.push_back(Job("WeeklyPrize", 86, 82, banner("", Hex("#c9b3f0"), Hex("#ffe78a"), "gift")));
  return jobs;
}

std::vector<PictureJob> LoadingPictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(Job("LoadingBackground", 1024, 576, [](Painter& p) {
    Backdrop(p, {Hex("#ffd6e6"), Hex("#d6ecff"), Hex("#a8e6cf"), Hex("#ffe78a"), Theme::kOutdoor});
  }));
  jobs.push_back(Job("LoadingLogo", 512, 192, [](Painter& p) {
    // Works in pixels: the margin of 8 on each side is why 16 is taken off the width and the
    // height.
    p.RoundRect(8, 8, p.W() - 16, p.H() - 16, 40, Hex("#fff3f8"));
    p.Text("Pet House", p.W() / 2, p.H() / 2, p.H() * 0.36, Hex("#f28aa5"));
  }));
  jobs.push_back(Job(
      "LoadingMascot", 256, 256, [](Painter& p) { DrawItem(p, "teddy", Hex("#f6a5c0"), Hex("#fff3d6")); },
      100));
  return jobs;
}

std::vector<PictureJob> InterfacePictures() {
  std::vector<PictureJob> jobs;
  // The default unit is 0 here, not the -1 of Job, so the pieces below are laid out from 0 to 100
  // on both axes. A piece that passed -1 would be drawn in pixels instead.
  auto ui = [&](std::string name, int w, int h, std::function<void(Painter&)> draw, double unit = 0) {
    jobs.push_back(Job(std::move(name), w, h, std::move(draw), unit));
  };
  const std::vector<std::pair<std::string, std::string>> buttons = {{"Green", "#8fd18b"},
                                                                    {"Pink", "#f6a5c0"},
                                                                    {"Blue", "#7fb3f5"},
                                                                    {"Yellow", "#ffd86b"},
                                                                    {"Grey", "#c8c8d4"}};
  for (const auto& [name, hex] : buttons)
    ui("UI/Button" + name, 192, 72, [c = Hex(hex)](Painter& p) { Button(p, c); });
  ui("UI/ButtonRound", 96, 96,
     [](Painter& p) { p.Circle(50, 52, 44, Hex("#f6a5c0")), p.Shine(38, 30, 14, 8); });
  // The hide-pet button: the pet's head, crossed out while the pet shows (a tap hides it).
  for (const bool hide : {true, false})
    ui(hide ? "UI/HidePet" : "UI/ShowPet", 96, 96, [hide](Painter& p) {
      p.Circle(50, 52, 44, Hex("#f6a5c0")), p.Shine(38, 30, 14, 8);
      // The ears come before the head, which covers their lower ends.
      p.Polygon({{26, 44}, {30, 18}, {46, 34}}, kWhite), p.Polygon({{74, 44}, {70, 18}, {54, 34}}, kWhite);
      p.Circle(50, 54, 24, kWhite);
      p.Circle(41, 52, 4, Hex("#4a3a54")), p.Circle(59, 52, 4, Hex("#4a3a54"));
      p.Circle(50, 62, 3, Hex("#f28aa5"));
      // The only difference between the two pictures, drawn last so that the stroke crosses the
      // whole face.
      if (hide) p.Line(22, 82, 80, 22, 9, Hex("#8a7a94"));
    });
  ui("UI/ButtonClose", 80, 80, [](Painter& p) {
    p.Circle(50, 50, 42, Hex("#f07a7a"));
    p.Line(34, 34, 66, 66, 10, kWhite), p.Line(66, 34, 34, 66, 10, kWhite);
  });
  ui("UI/ArrowLeft", 80, 80, [](Painter& p) { p.Polygon({{70, 14}, {70, 86}, {18, 50}}, Hex("#ffd86b")); });
  // Mirrors the left arrow by taking each x from 100: 70 becomes 30 and 18 becomes 82. The greyed
  // pair further down uses the same points, so an arrow does not jump when its picture is swapped.
  ui("UI/ArrowRight", 80, 80, [](Painter& p) { p.Polygon({{30, 14}, {30, 86}, {82, 50}}, Hex("#ffd86b")); });
  ui("UI/City", 96, 96, [](Painter& p) { Building(p, Hex("#ffd0de"), Hex("#7fb3f5")); });
  // The pan buttons' look at the end of the way.
  ui("UI/ArrowLeftOff", 80, 80, [](Painter& p) {
    p.Polygon({{70, 14}, {70, 86}, {18, 50}}, Hex("#c8c8d4"));
  });
  ui("UI/ArrowRightOff", 80, 80, [](Painter& p) {
    p.Polygon({{30, 14}, {30, 86}, {82, 50}}, Hex("#c8c8d4"));
  });
  ui("UI/Panel", 256, 256, [](Painter& p) {
    p.Outline(5);
    p.RoundRect(4, 4, 92, 92, 14, Hex("#fff6fa"));
    p.Outline(0);
    p.RoundRect(10, 10, 80, 80, 10, Hex("#ffeef5"));
  });
  ui("UI/PanelHeader", 256, 64, [](Painter& p) { p.RoundRect(4, 8, 92, 84, 40, Hex("#f6a5c0")); });
  ui("UI/ProgressBarBack", 512, 48, [](Painter& p) { p.RoundRect(2, 10, 96, 80, 40, Hex("#f3e6f0")); });
  // The rectangle and its radius match those of UI/ProgressBarBack, so the fill lies exactly on
  // the track; change both together.
  ui("UI/ProgressBarFill", 512, 48, [](Painter& p) {
    p.RoundRect(2, 10, 96, 80, 40, Hex("#8fd18b"));
    p.Shine(50, 30, 40, 8, 0.4);
  });
  ui("UI/Coin", 64, 64, [](Painter& p) { DrawItem(p, "coin", Hex("#f5c84c"), Hex("#fff3b0")); });
  ui("UI/StarCoin", 64, 64, [](Painter& p) { p.Star(50, 52, 44, Hex("#c9b3f0")), p.Shine(40, 34, 8, 5); });
  ui("UI/CookieCoin", 64, 64, [](Painter& p) { DrawItem(p, "cookie", Hex("#e8b878"), Hex("#7a5040")); });
  // The care tools and the bar's sell and gift zones.
  ui("UI/PettingHand", 96, 96, [](Painter& p) {
    const Rgb skin = Hex("#ffd9c2");
    // The outer two fingers start 8 units lower than the middle two. All four reach at least to y
    // = 56, and the palm drawn next starts at 40 and hides their ends.
    for (int f = 0; f < 4; ++f) p.RoundRect(22 + 15 * f, 14 + (f == 0 || f == 3 ? 8 : 0), 13, 42, 7, skin);
    p.RoundRect(20, 40, 62, 44, 18, skin);
    p.RoundRect(8, 46, 26, 13, 7, skin);
    p.Heart(51, 63, 18, Hex("#f28aa5"));
  });
  ui("UI/Soap", 96, 96, [](Painter& p) {
    p.RoundRect(12, 34, 76, 46, 18, Hex("#a8d8f0"));
    p.Shine(36, 46, 14, 6);
    p.Circle(30, 22, 10, Hex("#e8f6ff")), p.Circle(52, 16, 7, Hex("#e8f6ff")),
        p.Circle(70, 24, 9, Hex("#e8f6ff"));
  });
  ui("UI/Heart", 64, 64, [](Painter& p) { p.Heart(50, 52, 40, Hex("#f28aa5")); });
  ui("UI/Star", 64, 64, [](Painter& p) { p.Star(50, 52, 44, Hex("#ffd86b")); });
  // The runner of the loader's bar: a paw print.
  ui("UI/Paw", 64, 64, [](Painter& p) {
    const Rgb pad = Hex("#f6a5c0");
    p.Ellipse(50, 64, 22, 18, pad);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{24, 40}, {40, 26}, {60, 26}, {76, 40}})
      p.Ellipse(x, y, 9, 11, pad);
  });
  ui("UI/Lock", 64, 64, [](Painter& p) {
    // The shackle is the upper half of a circle centred on y = 40, where the body begins, so the
    // body covers its two open ends.
    p.Arc(50, 40, 20, M_PI, 2 * M_PI, 9, Hex("#c8c8d4"));
    p.RoundRect(20, 40, 60, 48, 10, Hex("#ffd86b"));
  });
  ui("UI/Settings", 80, 80, [](Painter& p) {
    // Eight discs, 45 degrees apart, form the teeth. The large disc of radius 32 hides their inner
    // halves, and the hole is a white disc, not a see-through one.
    for (int i = 0; i < 8; ++i)
      p.Circle(50 + 34 * std::cos(i * M_PI / 4), 50 + 34 * std::sin(i * M_PI / 4), 9, Hex("#c8c8d4"));
    p.Circle(50, 50, 32, Hex("#c8c8d4")), p.Circle(50, 50, 12, kWhite);
  });
  ui("UI/Home", 80, 80, [](Painter& p) {
    p.RoundRect(22, 44, 56, 44, 6, Hex("#fff3d6"));
    p.Polygon({{12, 48}, {50, 12}, {88, 48}}, Hex("#f07a7a"));
  });
  // The inventory modes: the mode icons, the camera buttons, the room emptying, the needs.
  ui("UI/Bag", 96, 96, [](Painter& p) {
    p.Arc(50, 36, 16, M_PI, 2 * M_PI, 7, Hex("#b98a62"));
    p.RoundRect(18, 34, 64, 54, 14, Hex("#f5c84c")), p.Shine(36, 50, 10, 6);
  });
  ui("UI/Closet", 96, 96, [](Painter& p) {
    p.Arc(50, 22, 8, M_PI, 2.2 * M_PI, 5, Hex("#8a7a94"));
    p.Polygon({{50, 30}, {12, 62}, {88, 62}}, Hex("#f6a5c0"));
    p.RoundRect(22, 58, 56, 28, 8, Hex("#f6a5c0"));
  });
  ui("UI/Bowl", 96, 96, [](Painter& p) {
    // The food is drawn first; it reaches below y = 50, where the bowl begins, and so appears to
    // lie in it.
    p.Circle(38, 44, 14, Hex("#f07a7a")), p.Circle(60, 42, 12, Hex("#8fd18b"));
    p.Polygon({{12, 50}, {88, 50}, {70, 84}, {30, 84}}, Hex("#7fb3f5"));
  });
  ui("UI/Trash", 80, 80, [](Painter& p) {
    p.RoundRect(20, 16, 60, 12, 5, Hex("#8a7a94"));
    p.Polygon({{24, 30}, {76, 30}, {70, 88}, {30, 88}}, Hex("#c8c8d4"));
    for (double x : {38.0, 50.0, 62.0}) p.Line(x, 40, x, 78, 5, kWhite);
  });
  for (const bool in : {true, false})
    ui(in ? "UI/ZoomIn" : "UI/ZoomOut", 80, 80, [in](Painter& p) {
      // The handle starts at 62, 62, right on the rim of the lens, as 42 + 28 * 0.707 is about
      // 61.8. The lens goes on top to cover the joint.
      p.Line(62, 62, 84, 84, 12, Hex("#8a7a94"));
      p.Circle(42, 42, 28, Hex("#7fb3f5"));
      p.Line(28, 42, 56, 42, 8, kWhite);
      if (in) p.Line(42, 28, 42, 56, 8, kWhite);
    });
  ui("UI/ArrowUp", 80, 80, [](Painter& p) { p.Polygon({{14, 70}, {86, 70}, {50, 18}}, Hex("#ffd86b")); });
  ui("UI/ArrowDown", 80, 80, [](Painter& p) { p.Polygon({{14, 30}, {86, 30}, {50, 82}}, Hex("#ffd86b")); });
  const std::vector<std::pair<std::string, std::string>> needs = {
      {"UI/NeedHunger", "#f07a7a"}, {"UI/NeedHygiene", "#7fb3f5"}, {"UI/NeedHealth", "#8fd18b"}};
  // The lambda tells the pictures apart by the full job name, so renaming a need here also means
  // changing the comparison. A name that matches neither of the first two gets the cross of the
  // last branch.
  for (const auto& [name, hex] : needs)
    ui(name, 80, 80, [kind = name, c = Hex(hex)](Painter& p) {
      if (kind == "UI/NeedHunger")
        p.Circle(44, 56, 30, c), p.Line(44, 28, 50, 14, 5, Hex("#8a7a94"));
      else if (kind == "UI/NeedHygiene")
        p.Polygon({{44, 10}, {70, 56}, {18, 56}}, c), p.Circle(44, 60, 26, c);
      else
        p.RoundRect(32, 16, 24, 70, 6, c), p.RoundRect(9, 39, 70, 24, 6, c);
      p.Shine(34, 46, 8, 5);
      // All three needs share this badge: a white disc in the upper right corner with a plus in
      // the need's colour.
      p.Circle(76, 24, 18, kWhite);
      p.Line(64, 24, 88, 24, 6, c), p.Line(76, 12, 76, 36, 6, c);
    });
  // The shape is 100 high from y = 10 on, so its lower edge falls outside the picture and the tab
  // looks open at the bottom.
  ui("UI/Tab", 128, 64, [](Painter& p) { p.RoundRect(4, 10, 92, 100, 30, Hex("#ffd0de")); });
  ui("UI/Toggle", 96, 48,
     [](Painter& p) { p.RoundRect(4, 10, 92, 80, 40, Hex("#e0dae4")), p.Circle(28, 50, 32, kWhite); });
  // Same track and knob size as the other state, with the knob mirrored from x = 28 to x = 72.
  ui("UI/ToggleOn", 96, 48,
     [](Painter& p) { p.RoundRect(4, 10, 92, 80, 40, Hex("#8fd18b")), p.Circle(72, 50, 32, kWhite); });
  ui("UI/Dock", 512, 96, [](Painter& p) { p.RoundRect(2, 8, 96, 90, 30, Hex("#fff6fa")); });
  ui("UI/LevelBar", 256, 48, [](Painter& p) { p.RoundRect(2, 10, 96, 80, 40, Hex("#c9b3f0")); });
  ui("UI/AlphaSquare", 8, 8, [](Painter& p) { p.Fill(kWhite, 0.0); });
  // The custom chest: the open button over a selected chest, the sparkle when it takes an item, and the
  // sale confirmation's yes.
  ui("UI/ChestOpen", 120, 120, [](Painter& p) {
    // The lid ends at y = 44 and the chest starts at 50, and that gap makes it look open. The
    // clasp, drawn later, runs from 46 to 58 over the chest's upper edge.
    p.Circle(50, 52, 44, Hex("#ffd86b")), p.Shine(36, 28, 14, 8);
    p.RoundRect(26, 50, 48, 26, 5, Hex("#b98a62"));
    p.Polygon({{24, 44}, {76, 44}, {70, 26}, {30, 26}}, Hex("#d9a978"));
    p.RoundRect(45, 46, 10, 12, 3, Hex("#f5c84c"));
    p.Star(50, 18, 8, kWhite);
  });
  ui("UI/ChestSparkle", 128, 128, [](Painter& p) {
    p.Star(50, 50, 22, Hex("#ffe78a")), p.Star(24, 28, 10, kWhite), p.Star(78, 30, 8, Hex("#f6a5c0"));
    p.Star(74, 76, 11, Hex("#c9b3f0")), p.Star(26, 74, 7, Hex("#a0d2f0"));
  });
  ui("UI/Check", 96, 96, [](Painter& p) {
    p.Circle(50, 50, 42, Hex("#8fd18b"));
    p.Line(30, 52, 44, 66, 10, kWhite), p.Line(44, 66, 72, 36, 10, kWhite);
  });
  // Number 0 is the plain slot and gets the name UI/SlotFrameDefault; 1 to 3 are named by their
  // number. The colour is only used lightened, as the fill.
  for (int s = 0; s <= 3; ++s) {
    Rgb frame = s == 1 ? Hex("#ffd86b") : s == 2 ? Hex("#c9b3f0") : s == 3 ? Hex("#8fd18b") : Hex("#e0dae4");
    ui(s ? "UI/SlotFrame" + std::to_string(s) : "UI/SlotFrameDefault", 112, 112, [frame](Painter& p) {
      p.Outline(6);
      p.RoundRect(6, 6, 88, 88, 18, Lighter(frame, 0.6));
    });
  }
  for (const std::string& language : FlagLanguages())
    ui("UI/Flags/" + language, 96, 64, [language](Painter& p) { Flag(p, language); });
  // Pictures the game loads by path.
  const std::vector<std::tuple<std::string, std::string, std::string, std::string>> named = {
      {"HUD/CustomILoveShirt", "shirt", "#fdfdfd", "#f28aa5"},
      {"HUD/ILoveShirtArm", "sleeve", "#fdfdfd", "#f28aa5"},
      {"HUD/ILoveDress", "dress", "#fdfdfd", "#f6a5c0"},
      {"HUD/ILoveDressArm", "sleeve", "#fdfdfd", "#f6a5c0"},
      {"HUD/ILoveRedDress", "dress", "#f07a7a", "#fdfdfd"},
      {"HUD/ILoveRedDressArm", "sleeve", "#f07a7a", "#fdfdfd"},
      {"HUD/CustomDisplay", "display", "#6c7bd0", "#a8e6cf"},
      {"HUD/PinkLedDisplay", "display", "#f28aa5", "#f6a5c0"},
      {"HUD/ChestIcon", "chest", "#b98a62", "#f5c84c"},
      {"Items/CoinBag", "coinbag", "#f5c84c", "#b98a62"},
      {"Items/PremiumCoinBag", "coinbag", "#c9b3f0", "#f5c84c"},
      {"CustomItems/FishTank/fishTankEmpty", "fishtank", "#cfeeff", "#7fd1c7"},
      {"CustomItems/FishTank/fishTankFull", "fishtank", "#a0d2f0", "#7fd1c7"},
  };
  // The recipe "sleeve" goes to DrawLimbPiece and the others go to DrawItem, so another limb
  // recipe added to the table would also need its own test here.
  for (const auto& [name, recipe, a, b] : named)
    ui(name, 128, 128, [recipe, a = Hex(a), b = Hex(b)](Painter& p) {
      if (recipe == "sleeve")
        DrawLimbPiece(p, recipe, a, b);
      else
        DrawItem(p, recipe, a, b);
    });
  // Counting from 1 to 9 with steps of 40 gives hues from 40 to 360, nine evenly spaced colours
  // with no repeat.
  for (int n = 1; n <= 9; ++n)
    ui("Prefabs/Wrap" + std::to_string(n), 128, 128,
       [n](Painter& p) { DrawItem(p, "gift", Hue(n * 40.0), kWhite); });
  // The mailbox: a note's entry, and the gift card's decline and answer buttons.
  ui("Prefabs/Nota", 128, 128, [](Painter& p) { DrawItem(p, "letter", Hex("#fff3d6"), Hex("#f28aa5")); });
  ui("UI/GiftDecline", 96, 96, [](Painter& p) {
    p.Circle(50, 50, 42, Hex("#c9b3f0"));
    p.RoundRect(32, 38, 36, 36, 5, kWhite), p.RoundRect(26, 28, 48, 8, 3, kWhite);
    // The slots in the bin are painted in the colour of the badge, so the two have to be changed
    // together.
    p.Line(42, 44, 42, 68, 4, Hex("#c9b3f0")), p.Line(58, 44, 58, 68, 4, Hex("#c9b3f0"));
  });
  ui("UI/GiftAnswer", 96, 96, [](Painter& p) {
    p.Circle(50, 50, 42, Hex("#7fb3f5"));
    p.RoundRect(24, 32, 52, 36, 5, kWhite);
    p.Polygon({{26, 34}, {74, 34}, {50, 54}}, Hex("#dceaff"));
  });
  const std::vector<std::string> lines = {"social",     "shopping", "harvesting", "gardening",
                                          "hamburguer", "lovedpet", "gifting"};
  const std::vector<std::pair<std::string, std::string>> tiers = {
      {"bronze", "#ffb56b"}, {"silver", "#c8c8d4"}, {"gold", "#f5c84c"}};
  // Seven lines in three tiers make 21 pictures with names such as ItemIcons/social_bronze_trophy.
  // The tier sets the main colour and the line's position sets the accent, in steps of 50 from 0
  // to 300, so reordering the lines recolours them.
  for (std::size_t l = 0; l < lines.size(); ++l)
    for (const auto& [tier, hex] : tiers)
      ui("ItemIcons/" + lines[l] + "_" + tier + "_trophy", 128, 128,
         [c = Hex(hex), l](Painter& p) { DrawItem(p, "trophy", c, Hue(l * 50.0, 0.6, 0.7)); });
  return jobs;
}

}  // namespace content::art
