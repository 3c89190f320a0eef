// Shopkeepers in the game's pastel style: a round friendly animal in its shop's apron, holding a thing
// of its shop; the reward popup's frame, the watch-ad picture and the daily shop's and news buttons.
#include "content/tool/art/shopkeeper_art.h"

#include <cmath>
#include <string>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#4a3f4f");

struct Keeper {
  std::string shop;
  Rgb fur, apron;
  enum Ears { kCat, kBear, kBunny, kMouse, kOwl } ears;
  std::string holds;  // an item recipe in the keeper's hand
  Rgb holdMain, holdAccent;
};

// A recipe drawn into the box (x, y, size) of the picture's 100-unit space.
void DrawHeld(Painter& p, const Keeper& k, double x, double y, double size) {
  cairo_t* cr = p.Cairo();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, size / 100);
  DrawItem(p, k.holds, k.holdMain, k.holdAccent);
  cairo_restore(cr);
}

void Ears(Painter& p, const Keeper& k) {
  const Rgb inner = Lighter(k.fur, 0.45);
  switch (k.ears) {
    case Keeper::kCat:
      p.Polygon({{28, 28}, {34, 6}, {46, 22}}, k.fur), p.Polygon({{72, 28}, {66, 6}, {54, 22}}, k.fur);
      p.Polygon({{32, 24}, {35, 12}, {42, 21}}, inner), p.Polygon({{68, 24}, {65, 12}, {58, 21}}, inner);
      break;
    case Keeper::kBear:
      p.Circle(31, 17, 9, k.fur), p.Circle(69, 17, 9, k.fur);
      p.Circle(31, 17, 4.5, inner), p.Circle(69, 17, 4.5, inner);
      break;
    case Keeper::kBunny:
      p.Ellipse(40, 8, 6, 16, k.fur), p.Ellipse(60, 8, 6, 16, k.fur);
      p.Ellipse(40, 9, 3, 11, inner), p.Ellipse(60, 9, 3, 11, inner);
      break;
    case Keeper::kMouse:
      p.Circle(27, 18, 12, k.fur), p.Circle(73, 18, 12, k.fur);
      p.Circle(27, 18, 7, inner), p.Circle(73, 18, 7, inner);
      break;
    case Keeper::kOwl:
      p.Polygon({{30, 22}, {28, 8}, {42, 18}}, k.fur), p.Polygon({{70, 22}, {72, 8}, {58, 18}}, k.fur);
      break;
  }
}

// The keeper stands in a 100 x 130 box: feet at the bottom, head at the top.
void DrawKeeper(Painter& p, const Keeper& k) {
  p.Shadow(50, 126, 30, 4);
  // Body and apron.
  p.Ellipse(50, 92, 30, 32, k.fur);
  p.Blob({{30, 78}, {70, 78}, {74, 112}, {50, 122}, {26, 112}}, k.apron);
  p.RoundRect(40, 92, 20, 12, 4, Lighter(k.apron, 0.35));
  p.Line(36, 78, 44, 64, 3, Darker(k.apron, 0.2)), p.Line(64, 78, 56, 64, 3, Darker(k.apron, 0.2));
  // Feet.
  p.Ellipse(38, 124, 10, 5, Darker(k.fur, 0.1)), p.Ellipse(62, 124, 10, 5, Darker(k.fur, 0.1));
  // Head.
  Ears(p, k);
  p.Circle(50, 42, 26, k.fur);
  p.Ellipse(50, 52, 13, 9, Lighter(k.fur, 0.5));
  if (k.ears == Keeper::kOwl) {
    p.Circle(40, 40, 9, kWhite), p.Circle(60, 40, 9, kWhite);
    p.Polygon({{46, 48}, {54, 48}, {50, 56}}, Hex("#ffd86b"));
  }
  p.Outline(0);
  p.Circle(40, 40, 4, kInk), p.Circle(60, 40, 4, kInk);
  p.Circle(41.5, 38.5, 1.4, kWhite), p.Circle(61.5, 38.5, 1.4, kWhite);
  p.Ellipse(31, 50, 5, 3, Hex("#f6a5c0")), p.Ellipse(69, 50, 5, 3, Hex("#f6a5c0"));
  p.Outline(3);
  if (k.ears != Keeper::kOwl) p.Arc(50, 53, 5, 0.2, M_PI - 0.2, 2.5, kInk);
  // Arms and what the keeper holds.
  p.Ellipse(24, 88, 7, 12, k.fur);
  DrawHeld(p, k, 58, 70, 40);
  p.Ellipse(76, 90, 7, 10, k.fur);
}

const std::vector<Keeper>& Keepers() {
  static const std::vector<Keeper> keepers = {
      {"Clothes", Hex("#f7d9c4"), Hex("#f28aa5"), Keeper::kCat, "dress", Hex("#c9b3f0"), Hex("#fdfdfd")},
      {"Furniture", Hex("#d9b08c"), Hex("#7fb3f5"), Keeper::kBear, "lamp", Hex("#ffd86b"), Hex("#fdfdfd")},
      {"Diy", Hex("#c8c8d4"), Hex("#ffd86b"), Keeper::kMouse, "stick", Hex("#b98a62"), Hex("#f07a7a")},
      {"Toys", Hex("#fdfdfd"), Hex("#8fd18b"), Keeper::kBunny, "teddy", Hex("#d9a978"), Hex("#f6a5c0")},
      {"Garden", Hex("#bfe3a8"), Hex("#c99a6e"), Keeper::kBear, "flower", Hex("#f28aa5"), Hex("#8fd18b")},
      {"Food", Hex("#fff3d6"), Hex("#f07a7a"), Keeper::kMouse, "cake", Hex("#ffd0de"), Hex("#f07a7a")},
      {"Magic", Hex("#c9b3f0"), Hex("#6c7bd0"), Keeper::kOwl, "wand", Hex("#ffd86b"), Hex("#fdfdfd")},
  };
  return keepers;
}

void MagicHat(Painter& p) {
  p.Ellipse(50, 78, 44, 10, Hex("#6c7bd0"));
  p.Polygon({{22, 78}, {78, 78}, {58, 10}, {42, 18}}, Hex("#6c7bd0"));
  p.Star(50, 50, 10, Hex("#ffd86b"));
  p.Star(62, 30, 5, kWhite);
}

void RewardFrame(Painter& p) {
  p.Outline(5);
  p.RoundRect(3, 3, 94, 94, 12, Hex("#fff3b0"));
  p.Outline(0);
  p.RoundRect(8, 8, 84, 84, 9, Hex("#fffaf0"));
  for (double x : {14.0, 86.0})
    for (double y : {14.0, 86.0}) p.Star(x, y, 4, Hex("#f5c84c"));
  p.Outline(3);
}

void WatchAd(Painter& p) {
  p.RoundRect(12, 22, 76, 56, 10, Hex("#7fb3f5"));
  p.RoundRect(18, 28, 64, 44, 6, Hex("#cfeeff"));
  p.Polygon({{42, 38}, {42, 62}, {62, 50}}, Hex("#f07a7a"));
  p.RoundRect(40, 78, 20, 6, 3, Hex("#8a7a94"));
  p.Star(84, 20, 9, Hex("#ffd86b"));
}

// A little shop stall with a striped awning and a heart on its counter.
void DailyShopIcon(Painter& p) {
  p.RoundRect(18, 44, 64, 42, 6, Hex("#fff3e0"));
  p.RoundRect(30, 58, 40, 28, 4, Hex("#9fd8c8"));
  for (int i = 0; i < 5; ++i)
    p.Polygon({{14.0 + i * 14.4, 24}, {28.4 + i * 14.4, 24}, {28.4 + i * 14.4, 44}, {14.0 + i * 14.4, 44}},
              i % 2 ? kWhite : Hex("#f28aa5"));
  p.RoundRect(10, 16, 80, 10, 5, Hex("#f28aa5"));
  p.Star(50, 70, 8, Hex("#ffd86b"));
}

// A folded newspaper with a picture and lines of text.
void NewsIcon(Painter& p) {
  p.RoundRect(14, 18, 72, 64, 6, Hex("#fffaf0"));
  p.RoundRect(22, 26, 56, 10, 3, Hex("#7fb3f5"));
  p.RoundRect(22, 42, 24, 24, 3, Hex("#f7b0c4"));
  for (double y : {44.0, 54.0, 64.0}) p.RoundRect(52, y, 26, 5, 2.5, Hex("#c9bfd1"));
  p.RoundRect(22, 72, 56, 5, 2.5, Hex("#c9bfd1"));
  p.Star(82, 18, 8, Hex("#ffd86b"));
}

}  // namespace

std::vector<PictureJob> ShopkeeperPictures() {
  std::vector<PictureJob> jobs;
  for (const Keeper& keeper : Keepers()) {
    PictureJob job =
        PixelJob("Shopkeepers/" + keeper.shop, 200, 260, [keeper](Painter& p) { DrawKeeper(p, keeper); });
    job.unit = 100;  // the 100-unit side is the width: the keeper stands 130 units tall
    jobs.push_back(std::move(job));
  }
  jobs.push_back(StretchedJob("Shopkeepers/MagicHat", 110, 110, MagicHat));
  jobs.push_back(StretchedJob("UI/RewardFrame", 256, 256, RewardFrame));
  jobs.push_back(StretchedJob("UI/WatchAd", 128, 128, WatchAd));
  jobs.push_back(StretchedJob("UI/DailyShop", 128, 128, DailyShopIcon));
  jobs.push_back(StretchedJob("UI/News", 128, 128, NewsIcon));
  return jobs;
}

}  // namespace content::art
