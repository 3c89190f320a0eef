// House surfaces in the game's soft pastel look: patterned wallpapers with a window, wooden, tiled or
// carpeted floors, hedges and lawns for the gardens, and themed walls for the special areas.
#include "content/tool/art/house_art.h"

#include <cmath>
#include <string>

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
// Several patterns below count on these sizes: the tiled floor, for example, is 10 by 5 tiles of
// 80 pixels, which fills exactly 800 by 400. Larger surfaces would need higher loop counts.
constexpr int kWallW = 800, kWallH = 640, kFloorW = 800, kFloorH = 400;

enum class Area { kRoom, kGarden, kTreeHouse, kIgloo, kLava, kRainbowRoom, kRainbowGarden };

// Wall and Floor both ask this function, so the two surfaces of one number belong to the same kind
// of area. A number without a case counts as an ordinary room.
Area AreaOf(int n) {
  switch (n) {
    case 10:
    case 11:
    case 22:
    case 23:
    case 32:
    case 33:
    case 35:
      return Area::kGarden;
    case 24:
      return Area::kTreeHouse;
    case 25:
      return Area::kIgloo;
    case 26:
      return Area::kLava;
    case 27:
      return Area::kRainbowRoom;
    case 28:
      return Area::kRainbowGarden;
    default:
      return Area::kRoom;
  }
}

PictureJob Job(std::string name, int w, int h, std::function<void(Painter&)> draw) {
  return PixelJob(std::move(name), w, h, std::move(draw));
}

// Cuts a hole through which the backdrop shows.
void Clear(Painter& p, double x, double y, double w, double h, double r) {
  cairo_t* cr = p.Cairo();
  cairo_save(cr);
  // The clear operator makes the covered pixels transparent whatever the current colour is. The
  // restore at the end brings back normal painting; without it later shapes would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // Starts without a current point, so no stray line runs from an earlier path to the first
  // corner.
  cairo_new_sub_path(cr);
  // The corners go top right, bottom right, bottom left, top left, and cairo joins the arcs with
  // straight lines that become the sides. The radius must not exceed half the shorter side; the
  // igloo's 80 just fits its height of about 166.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The remainder of variant by 5 picks the motif. Marks are drawn without an outline, and the
// outline is left at 3 afterwards, whatever the caller had set.
void Pattern(Painter& p, int variant, Rgb mark) {
  const double w = p.W(), h = p.H();
  p.Outline(0);
  switch (variant % 5) {
    case 0:  // stripes
      // On an 800 wide wall the stripes are 25 wide and repeat after 50, the first one from x 8 to
      // 33.
      for (int i = 0; i < 16; ++i) p.RoundRect(w * i / 16.0 + 8, 0, w / 32.0, h, 0, mark);
      break;
    case 1:  // polka dots
      // Odd rows move right by 35, half the spacing of 70, so the dots are staggered. The hearts,
      // stars and diamonds below use the same half step.
      for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 12; ++col)
          p.Circle(col * 70.0 + (row % 2) * 35 + 20, row * 70.0 + 30, 9, mark);
      break;
    case 2:  // hearts
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 9; ++col)
          p.Heart(col * 92.0 + (row % 2) * 46 + 30, row * 92.0 + 40, 22, mark);
      break;
    case 3:  // stars
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 9; ++col) p.Star(col * 92.0 + (row % 2) * 46 + 30, row * 92.0 + 40, 16, mark);
      break;
    default:  // diamonds
      for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 11; ++col) {
          double x = col * 76.0 + (row % 2) * 38 + 20, y = row * 80.0 + 30;
          p.Polygon({{x, y - 16}, {x + 12, y}, {x, y + 16}, {x - 12, y}}, mark);
        }
  }
  p.Outline(3);
}

// Must come after the wall's fill and pattern, since the hole erases whatever lies there. On an
// 800 by 640 wall the opening starts at about (288, 90) and is about 224 by 218.
void Window(Painter& p, Rgb frame) {
  const double x = p.W() * 0.36, y = p.H() * 0.14, w = p.W() * 0.28, h = p.H() * 0.34;
  p.Outline(4);
  p.RoundRect(x - 16, y - 16, w + 32, h + 32, 22, frame);
  Clear(p, x, y, w, h, 14);
  // The bars follow the clearing, which would otherwise wipe them out.
  p.Line(x + w / 2, y, x + w / 2, y + h, 10, frame);
  p.Line(x, y + h / 2, x + w, y + h / 2, 10, frame);
  p.RoundRect(x - 30, y + h + 6, w + 60, 22, 10, Lighter(frame, 0.2));  // sill
}

void RoomWall(Painter& p, int n) {
  // Both colours share one hue and differ a little in the other two values, so the pattern stays
  // tone on tone. The hue moves by 37 from one room number to the next.
  const Rgb base = Hue(n * 37.0 + 330, 0.5, 0.9), mark = Hue(n * 37.0 + 330, 0.45, 0.82);
  p.Fill(base);
  Pattern(p, n, mark);
  p.Outline(0);
  // Covers the lowest 16 percent, from about y 538, and hides the pattern there; the line drawn
  // next marks its upper edge.
  p.RoundRect(0, p.H() * 0.84, p.W(), p.H() * 0.16, 0, Hue(n * 37.0 + 10, 0.35, 0.86));  // wainscot
  p.Outline(3);
  p.Line(0, p.H() * 0.84, p.W(), p.H() * 0.84, 8, Darker(base, 0.12));
  Window(p, Hue(n * 37.0 + 30, 0.35, 0.95));
}

// The remainder by 3 picks the material, and other code relies on that: SpecialFloor passes 2 to
// get planks and the pet floor passes 3 to get the carpet.
void RoomFloor(Painter& p, int n) {
  const double w = p.W(), h = p.H();
  switch (n % 3) {
    case 0: {  // carpet
      const Rgb c = Hue(n * 53.0, 0.45, 0.82);
      p.VerticalGradient(0, h, Lighter(c, 0.15), c);
      p.Outline(0);
      p.Ellipse(w / 2, h * 0.55, w * 0.36, h * 0.28, Lighter(c, 0.35));
      p.Outline(3);
      break;
    }
    case 1: {  // tiles
      const Rgb a = Hue(n * 53.0 + 40, 0.25, 0.92), b = Hue(n * 53.0 + 40, 0.3, 0.84);
      p.Outline(0);
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col)
          p.RoundRect(col * 80.0, row * 80.0, 80, 80, 0, (row + col) % 2 ? a : b);
      p.Outline(3);
      break;
    }
    default: {  // wooden planks
      const Rgb wood = Mix(Hex("#e8c29a"), Hue(n * 53.0, 0.4, 0.8), 0.15);
      p.Fill(wood);
      for (int row = 0; row < 8; ++row) {
        p.Line(0, row * 50.0, w, row * 50.0, 3, Darker(wood, 0.15));
        for (int k = 0; k < 4; ++k) {
          // Shifts the joints by 97 per row and wraps them at the width. Row 0 has them at 0, 230,
          // 460 and 690, row 1 at 97, 327, 557 and 787, so they don't line up.
          double x = std::fmod(k * 230.0 + row * 97.0, w);
          p.Line(x, row * 50.0, x, row * 50.0 + 50, 3, Darker(wood, 0.15));
        }
      }
    }
  }
  p.Outline(0);
  p.RoundRect(0, 0, w, 14, 0, Darker(Hue(n * 53.0, 0.3, 0.85), 0.1));  // skirting shadow
  p.Outline(3);
}

// Paints just the lower part of the wall. The area above stays as it was: transparent, or the sky
// that a weather picture painted beforehand.
void Hedge(Painter& p, Rgb leaf, bool fence) {
  const double w = p.W(), h = p.H();
  if (fence) {
    // The pickets come before the hedge, so the leaves cover their lower ends. They are 40 wide
    // and repeat after 60.
    for (int i = 0; i < 14; ++i) {
      double x = i * 60.0 + 10;
      p.Polygon({{x, h * 0.72}, {x + 20, h * 0.64}, {x + 40, h * 0.72}, {x + 40, h}, {x, h}}, kWhite);
    }
    p.RoundRect(0, h * 0.78, w, 18, 6, kWhite);
  }
  std::vector<std::pair<double, double>> top{{0, h}};
  // The upper edge swings between 0.77 and 0.83 of the height. The corner points added before and
  // after close the shape along the bottom.
  for (int i = 0; i <= 20; ++i) top.emplace_back(w * i / 20.0, h * (0.8 + 0.03 * std::sin(i * 1.7)));
  top.emplace_back(w, h);
  p.Polygon(top, leaf);
  for (int i = 0; i < 12; ++i) p.Circle(i * 70.0 + 30, h * 0.9, 8, Hue(i * 60.0, 0.6, 0.8));
}

void Lawn(Painter& p, Rgb grass, bool rainbow) {
  const double w = p.W(), h = p.H();
  p.VerticalGradient(0, h, Lighter(grass, 0.1), Darker(grass, 0.05));
  p.Outline(2);
  for (int i = 0; i < 40; ++i) {
    // Fixed multipliers wrapped by the size scatter the tufts without random numbers, so the
    // picture is the same on each run. On a 400 high floor y stays from 30 to below 390, so the
    // blades fit.
    double x = std::fmod(i * 131.0, w), y = std::fmod(i * 71.0, h - 40) + 30;
    p.Line(x, y, x - 6, y - 16, 3, Darker(grass, 0.15));
    if (i % 4 == 0) p.Circle(x + 10, y - 8, 7, rainbow ? Hue(i * 25.0, 0.7, 0.75) : kWhite);
  }
  p.Outline(3);
}

// Handles the four areas that Wall doesn't send to RoomWall or Hedge; other values would paint
// nothing. The openings are cut last in each case, so the backdrop shows through the finished
// wall.
void SpecialWall(Painter& p, Area area) {
  const double w = p.W(), h = p.H();
  switch (area) {
    case Area::kTreeHouse: {
      const Rgb wood = Hex("#d9a877");
      p.Fill(wood);
      for (int i = 0; i < 10; ++i) p.Line(i * 80.0 + 40, 0, i * 80.0 + 40, h, 5, Darker(wood, 0.15));
      for (int i = 0; i < 6; ++i) p.Circle(std::fmod(i * 173.0, w), 40.0 + i * 30, 30, Hex("#8fd18b"));
      Window(p, Hex("#b98a62"));
      break;
    }
    case Area::kIgloo: {
      p.Fill(Hex("#eef8ff"));
      // Blocks of 116 by 76 on a grid of 120 by 80 leave joints of 4 pixels, and odd rows shift by
      // half a block.
      for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col)
          p.RoundRect(col * 120.0 + (row % 2) * 60 - 30, row * 80.0, 116, 76, 18, Hex("#f8fcff"));
      Clear(p, w * 0.38, h * 0.16, w * 0.24, h * 0.26, 80);
      break;
    }
    case Area::kLava: {
      p.Fill(Hex("#6a4a5a"));
      for (int i = 0; i < 9; ++i) {
        double x = i * 95.0 + 20;
        p.Line(x, 0, x + 40, h * 0.6, 6, Hex("#ff9a5a"));
      }
      for (int i = 0; i < 12; ++i)
        p.Circle(std::fmod(i * 211.0, w), std::fmod(i * 97.0, h), 24, Hex("#7a5a6a"));
      Clear(p, w * 0.36, h * 0.12, w * 0.28, h * 0.3, 60);
      break;
    }
    case Area::kRainbowRoom: {
      p.Fill(Hex("#fff6fb"));
      const char* bands[] = {"#f6a5c0", "#ffd08a", "#fff09a", "#b8ecb0", "#a8d8ff", "#d0b8f5"};
      // The radius shrinks by 26 per band, the same as the band's thickness, so the bands touch
      // without gaps. With y growing downwards, pi to 2 pi is the upper half of the circle.
      for (int i = 0; i < 6; ++i) p.Arc(w / 2, h * 0.9, w * 0.42 - i * 26, M_PI, 2 * M_PI, 26, Hex(bands[i]));
      for (int i = 0; i < 5; ++i) p.Circle(i * 190.0 + 40, h * 0.92, 60, kWhite);
      // The opening starts at y 320 and cuts into the inner bands, so it has to follow them.
      Clear(p, w * 0.42, h * 0.5, w * 0.16, h * 0.24, 50);
      break;
    }
    default:
      break;
  }
}

void SpecialFloor(Painter& p, Area area) {
  switch (area) {
    case Area::kTreeHouse:
      RoomFloor(p, 2);
      break;
    case Area::kIgloo:
      p.VerticalGradient(0, p.H(), Hex("#ffffff"), Hex("#e0f0fa"));
      for (int i = 0; i < 30; ++i)
        p.Circle(std::fmod(i * 151.0, p.W()), std::fmod(i * 67.0, p.H()), 5, Hex("#d0e8f6"));
      break;
    case Area::kLava:
      p.VerticalGradient(0, p.H(), Hex("#8a5a6a"), Hex("#5a3a4a"));
      // Eight pools cycle through three heights, 120, 200 and 280.
      for (int i = 0; i < 8; ++i) p.Ellipse(i * 110.0 + 40, 120.0 + (i % 3) * 80, 40, 14, Hex("#ffb56b"));
      break;
    default:  // rainbow room: a floor of clouds
      p.Fill(Hex("#fdf4ff"));
      for (int i = 0; i < 9; ++i) p.Circle(i * 100.0, 40.0 + (i % 2) * 30, 70, kWhite);
  }
}

void Wall(Painter& p, int n) {
  switch (AreaOf(n)) {
    case Area::kRoom:
      return RoomWall(p, n);
    case Area::kGarden:
      // The hue runs from 100 to 132 with n, and even numbers get the fence: 10, 22 and 32 have
      // one, 11, 23, 33 and 35 don't.
      return Hedge(p, Hue(100 + (n % 5) * 8.0, 0.45, 0.62), n % 2 == 0);
    case Area::kRainbowGarden:
      return Hedge(p, Hex("#c9b3f0"), true);
    default:
      return SpecialWall(p, AreaOf(n));
  }
}

void Floor(Painter& p, int n) {
  switch (AreaOf(n)) {
    case Area::kRoom:
      return RoomFloor(p, n);
    case Area::kGarden:
      return Lawn(p, Hue(100 + (n % 5) * 6.0, 0.5, 0.7), false);
    case Area::kRainbowGarden:
      return Lawn(p, Hex("#a8e6cf"), true);
    default:
      return SpecialFloor(p, AreaOf(n));
  }
}

}  // namespace

std::vector<PictureJob> HousePictures() {
  std::vector<PictureJob> jobs;
  // The number is captured by value, because the drawings run after the loop has moved on.
  for (int n = 1; n <= 35; ++n) {
    jobs.push_back(
        Job("House/Wallpaper" + std::to_string(n), kWallW, kWallH, [n](Painter& p) { Wall(p, n); }));
    jobs.push_back(
        Job("House/Floor" + std::to_string(n), kFloorW, kFloorH, [n](Painter& p) { Floor(p, n); }));
  }
  // The second garden's hedge under each weather's sky: open for the sun, grey for rain, snowy.
  const Rgb hedge = Hue(100 + (11 % 5) * 8.0, 0.45, 0.62);
  jobs.push_back(Job("Weather/GardenSunny", kWallW, kWallH, [hedge](Painter& p) { Hedge(p, hedge, false); }));
  jobs.push_back(Job("Weather/GardenRainy", kWallW, kWallH, [hedge](Painter& p) {
    // The sky ends at 0.85 of the height, below the hedge's lowest upper edge at 0.83, so no
    // transparent strip is left between them.
    p.VerticalGradient(0, p.H() * 0.85, Hex("#8f9cb4"), Hex("#c9d0de"));
    Hedge(p, Darker(hedge, 0.1), false);
  }));
  jobs.push_back(Job("Weather/GardenSnowy", kWallW, kWallH, [hedge](Painter& p) {
    p.VerticalGradient(0, p.H() * 0.85, Hex("#c8d8ec"), Hex("#f4f8ff"));
    Hedge(p, Lighter(hedge, 0.25), false);
    // The caps are 40 wide and 36 apart, so they merge into an unbroken band of snow.
    for (int i = 0; i < 24; ++i) p.Ellipse(i * 36.0 + 12, p.H() * 0.8, 20, 6, kWhite);
  }));
  // The gardens after dark: the hedge, the lawn and the plots in the shade.
  jobs.push_back(Job("House/GardenWallNight", kWallW, kWallH,
                     [hedge](Painter& p) { Hedge(p, Darker(hedge, 0.3), false); }));
  jobs.push_back(
      Job("House/GardenFloorNight", kFloorW, kFloorH, [](Painter& p) { Lawn(p, Hex("#4f7a72"), false); }));
  // The same two ellipses as "House/DirtPlot" in darker colours; keep the shapes alike so that the
  // plot doesn't move between day and night.
  jobs.push_back(Job("House/DirtPlotNight", 160, 70, [](Painter& p) {
    p.Outline(3);
    p.Ellipse(80, 38, 74, 28, Hex("#5e4438"));
    p.Ellipse(80, 32, 60, 18, Hex("#74544a"));
  }));
  jobs.push_back(Job("House/WallpaperPet", kWallW, kWallH, [](Painter& p) {
    p.Fill(Hex("#eaf2ff"));
    // Variant 3 selects the stars.
    Pattern(p, 3, Hex("#dce8fb"));
    Window(p, Hex("#ffffff"));
  }));
  jobs.push_back(Job("House/FloorPet", kFloorW, kFloorH, [](Painter& p) { RoomFloor(p, 3); }));
  jobs.push_back(Job("House/Darkness", 64, 64, [](Painter& p) { p.Fill(Hex("#1a1438"), 0.55); }));
  // Changes the job pushed just before, so the two lines must stay together.
  jobs.back().pixelsPerUnit = 6;  // one picture darkens the whole view
  jobs.push_back(Job("House/DirtPlot", 160, 70, [](Painter& p) {
    p.Outline(3);
    p.Ellipse(80, 38, 74, 28, Hex("#9c6b4a"));
    p.Ellipse(80, 32, 60, 18, Hex("#b98461"));
  }));
  jobs.push_back(Job("House/Door", 100, 200, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(6, 6, 88, 190, 36, Hex("#c99a6e"));
    p.RoundRect(18, 24, 64, 70, 26, Hex("#d9b08a"));
    p.RoundRect(18, 108, 64, 70, 12, Hex("#d9b08a"));
    p.Circle(74, 112, 7, Hex("#f5c84c"));
  }));
  return jobs;
}

}  // namespace content::art
