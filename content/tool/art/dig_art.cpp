/*
 * Describes the pictures of the treasure map, the dig areas and the fishing spot as a list of
 * named jobs. Two tables hold what differs between areas and between islands, and DigPictures
 * loops over them, binding each row to a shared drawing routine; the remaining pictures are added
 * one by one. The routines paint from back to front, so the order of calls decides what covers
 * what. An outline width set on the painter holds for the shapes that follow, which is why the
 * routines switch it to 0 before details and highlights.
 */
#include "content/tool/art/dig_art.h"

#include <cmath>
#include <string>
#include <utility>

namespace content::art {
namespace {

const Rgb kInk = Hex("#4a3a54");

// A mound of soil with a few pebbles, or the same mound opened into a hole.
void Plot(Painter& p, const DigAreaLook& look, bool dug) {
  p.Outline(4);
  p.Ellipse(50, 56, 44, 30, Hex(look.soil));
  p.Outline(0);
  if (dug) {
    // Depth comes from two nested ellipses: the inner one is smaller, darker and 5 units lower, so
    // more of the far wall shows than of the near one.
    p.Ellipse(50, 58, 30, 17, Darker(Hex(look.soil), 0.45));
    p.Ellipse(50, 63, 22, 9, Darker(Hex(look.soil), 0.6));
    // The first pair fixes the type of the whole list, which lets the others be bare braces. Its
    // numbers are written as doubles because std::pair{16, 44} would make it a list of int pairs.
    for (auto [x, y] : {std::pair{16.0, 44.0}, {84.0, 46.0}, {22.0, 74.0}, {80.0, 72.0}})
      p.Circle(x, y, 6, Lighter(Hex(look.soil), 0.15));
    // A dug plot ends here, without the raised top, the pebbles and the sprout below.
    return;
  }
  p.Ellipse(50, 48, 30, 14, Lighter(Hex(look.soil), 0.25));
  for (auto [x, y] : {std::pair{34.0, 60.0}, {62.0, 66.0}, {70.0, 50.0}})
    p.Circle(x, y, 3.5, Hex(look.pebble));
  p.Line(46, 38, 42, 24, 4, Hex(look.sprout)), p.Line(54, 38, 60, 26, 4, Hex(look.sprout));
}

void Clod(Painter& p, const DigAreaLook& look) {
  p.Outline(3);
  // Darker than the plot's own soil by 0.2, so a clod stands out against the mound it shares a
  // colour with.
  p.Blob({{20, 50}, {40, 24}, {70, 28}, {84, 54}, {62, 80}, {30, 76}}, Darker(Hex(look.soil), 0.2));
  p.Outline(0);
  p.Shine(42, 40, 10, 6, 0.35);
}

// The hint marker: a sparkle over a plot that holds something, a question mark over one that does not.
void HintCorrect(Painter& p) {
  p.Outline(4);
  p.Star(50, 50, 40, Hex("#ffd86b"));
  p.Outline(0);
  p.Shine(42, 40, 7, 5);
}

void HintIncorrect(Painter& p) {
  p.Outline(4);
  p.Circle(50, 50, 38, Hex("#d8d0e0"));
  p.Outline(0);
  p.Text("?", 50, 54, 52, Hex("#8a7a94"));
}

// A weekly or side slot's empty picture: a chest silhouette in the area's colour.
void Placeholder(Painter& p, Rgb colour, bool rare) {
  p.Outline(4);
  // A rare slot changes the backing to pale gold and adds the corner star; the chest keeps the
  // given colour in both cases.
  p.RoundRect(8, 8, 84, 84, 20, rare ? Hex("#fff0b8") : Lighter(colour, 0.5));
  p.Outline(0);
  p.RoundRect(26, 44, 48, 30, 6, Darker(colour, 0.15));
  // The lid spans y 34 to 48 and the body starts at 44, so the lid must follow the body to cover
  // the 4 units they share. The lock at 52 with radius 4 then touches the lid's lower edge.
  p.RoundRect(26, 34, 48, 14, 6, colour);
  p.Circle(50, 52, 4, Hex("#ffd86b"));
  if (rare) p.Star(78, 22, 12, Hex("#ffc94a"));
}

void Shovel(Painter& p, Rgb blade) {
  p.Outline(4);
  p.Line(50, 10, 50, 62, 9, Hex("#b98a62"));
  p.RoundRect(38, 6, 24, 10, 5, Hex("#9a6a4a"));
  // The blade starts at y 60 and the handle ends at 62, so painting the blade last hides the
  // handle's end.
  p.Blob({{30, 60}, {70, 60}, {74, 78}, {50, 94}, {26, 78}}, blade);
  p.Outline(0);
  p.Shine(42, 72, 6, 8);
}

void Coin(Painter& p) {
  p.Outline(4);
  p.Circle(50, 50, 40, Hex("#ffd86b"));
  p.Outline(0);
  p.Circle(50, 50, 28, Hex("#ffe9a0"));
  p.Text("+", 50, 53, 44, Hex("#b07a20"));
}

void Experience(Painter& p) {
  p.Outline(4);
  p.Star(50, 52, 42, Hex("#9fd8ff"));
  p.Outline(0);
  p.Text("XP", 50, 56, 26, Hex("#2f5f90"));
}

// A glowing chest and a sparkle: something is buried close by.
void TreasureNear(Painter& p) {
  p.Outline(5);
  p.RoundRect(24, 46, 52, 36, 8, Hex("#c99a6e"));
  // Overlaps the body by 4 units, from y 46 to 50, so no gap shows between lid and chest.
  p.RoundRect(24, 32, 52, 18, 8, Hex("#e0b888"));
  p.Outline(0);
  p.RoundRect(44, 44, 12, 12, 3, Hex("#ffd86b"));
  for (auto [x, y] : {std::pair{16.0, 22.0}, {84.0, 20.0}, {90.0, 58.0}}) p.Star(x, y, 8, Hex("#ffe78a"));
}

// The map's sea and one island, by day or by night.
void Sea(Painter& p, bool night) {
  // Day and night share one routine and the same wave positions, so switching between the two
  // pictures changes the colours and adds stars but moves no wave.
  p.VerticalGradient(0, 100, night ? Hex("#25306a") : Hex("#9fd8ff"),
                     night ? Hex("#1a2250") : Hex("#6fb8e8"));
  p.Outline(0);
  for (int i = 0; i < 14; ++i) {
    // Multiplying by a step and wrapping scatters the waves without random numbers, so each run
    // gives the same picture. For i = 2, x is 74 + 2 = 76 and y is 106 - 92 + 4 = 18. The offsets
    // keep the centres off the edges.
    const double x = std::fmod(i * 37.0, 96.0) + 2, y = std::fmod(i * 53.0, 92.0) + 4;
    // The angles run from just past pi to just short of two pi, which is the upper side of the
    // circle: a small arch.
    p.Arc(x, y, 3, 3.3, 6.1, 1.2, night ? Hex("#4a5a98") : Hex("#e8f7ff"));
  }
  // Stars use other steps than the waves, so the two patterns do not line up: star 4 lands at 116
  // - 95 + 3 = 24 across and 164 - 90 + 5 = 79 down.
  if (night)
    for (int i = 0; i < 10; ++i)
      p.Star(std::fmod(i * 29.0, 95.0) + 3, std::fmod(i * 41.0, 90.0) + 5, 1.2, Hex("#fff6c8"));
}

// Paints the beach, then the ground inside it, then the landmark picked by the island's shape
// string.
void Island(Painter& p, const MapIsland& island, bool night) {
  // By day a colour passes through unchanged; by night it is mixed with dark blue at 0.45. A new
  // colour has to go through this as well, or it would stay at daytime brightness in the night
  // picture.
  const auto dim = [night](Rgb c) { return night ? Mix(c, Hex("#2a2e68"), 0.45) : c; };
  p.Outline(4);
  p.Blob({{10, 62}, {24, 40}, {50, 34}, {78, 40}, {92, 62}, {72, 84}, {30, 84}}, dim(Hex("#f3e0b0")));
  p.Blob({{20, 60}, {32, 44}, {52, 40}, {72, 46}, {82, 62}, {64, 76}, {34, 76}}, dim(Hex(island.ground)));
  p.Outline(3);
  const Rgb mark = dim(Hex(island.mark));
  if (island.shape == "tree") {
    p.Line(50, 60, 50, 40, 6, dim(Hex("#9a6a4a")));
    p.Circle(50, 32, 16, mark), p.Circle(36, 40, 11, mark), p.Circle(64, 40, 11, mark);
  } else if (island.shape == "volcano") {
    p.Polygon({{28, 64}, {44, 24}, {56, 24}, {72, 64}}, mark);
    // Starts and ends on the cone's two top corners, 44, 24 and 56, 24, so the glow sits exactly
    // on the crater.
    p.Blob({{44, 24}, {50, 12}, {56, 24}}, dim(Hex("#ffb56b")));
  } else if (island.shape == "pyramid") {
    p.Polygon({{28, 64}, {50, 22}, {72, 64}}, mark);
    p.Line(40, 50, 60, 50, 2, dim(Hex("#c9a050")));
  } else if (island.shape == "shell") {
    p.Blob({{30, 62}, {40, 36}, {60, 36}, {70, 62}}, mark);
    p.Line(50, 38, 50, 62, 2, dim(Hex("#e08aa8")));
  } else if (island.shape == "cloud") {
    p.Circle(40, 44, 13, mark), p.Circle(58, 40, 16, mark), p.Circle(70, 50, 10, mark);
  } else {
    // The house is the fallback: "house" lands here, and so does any shape string that matches
    // none of the tests above.
    p.RoundRect(38, 38, 26, 24, 4, mark);
    p.Polygon({{34, 40}, {51, 24}, {68, 40}}, dim(Hex("#f07a7a")));
  }
  // Skips the night mix on purpose of contrast: it is a light, so it keeps its full brightness.
  if (night) p.Circle(80, 22, 5, Hex("#fff6c8"));
}

void MapPin(Painter& p, Rgb colour) {
  p.Outline(4);
  // The first point, 50, 94, is the pin's tip, at the middle of the width and 6 units above the
  // bottom edge. Placing the pin on a spot depends on that point.
  p.Blob({{50, 94}, {22, 54}, {26, 24}, {50, 10}, {74, 24}, {78, 54}}, colour);
  p.Outline(0);
  p.Circle(50, 38, 14, Hex("#fff6fa"));
}

void InfoMark(Painter& p) {
  p.Outline(4);
  p.Circle(50, 50, 40, Hex("#9fd8ff"));
  p.Outline(0);
  p.Text("?", 50, 54, 56, Hex("#2f5f90"));
}

// The fishing spot: the water with its ripples, the jetty, the rod, the hook and the tap alert.
void Water(Painter& p) {
  p.Outline(0);
  p.VerticalGradient(0, 100, Hex("#9fd8ff"), Hex("#5fa8d8"));
  p.Outline(4);
  p.Line(0, 3, 100, 3, 4, Hex("#e8f7ff"));
  p.Outline(0);
  // Same wrapping scatter as the sea's waves. The 14 added to y keeps the ripples below the pale
  // line at the top: for i = 4, x is 124 - 90 + 5 = 39 and y is 92 - 80 + 14 = 26.
  for (int i = 0; i < 9; ++i)
    p.Arc(std::fmod(i * 31.0, 90.0) + 5, std::fmod(i * 23.0, 80.0) + 14, 4, 3.3, 6.1, 1.5, Hex("#e8f7ff"));
}

void Jetty(Painter& p) {
  p.Outline(4);
  // Posts come before the deck, which covers their tops from y 40 to 48.
  for (double x : {20.0, 80.0}) p.RoundRect(x - 5, 40, 10, 58, 3, Hex("#9a6a4a"));
  p.RoundRect(2, 26, 96, 22, 5, Hex("#c99a6e"));
  p.Outline(0);
  for (double x : {25.0, 50.0, 75.0}) p.Line(x, 28, x, 46, 1.5, Hex("#9a6a4a"));
}

void Rod(Painter& p) {
  p.Outline(0);
  p.Line(12, 94, 88, 6, 5, Hex("#9a6a4a"));
  // The grip starts at the rod's lower end and follows the same slope, so it reads as a thicker
  // part of the rod; the reel at 24, 80 lies on that line too.
  p.Line(12, 94, 30, 73, 8, Hex("#f07a7a"));
  p.Outline(3);
  p.Circle(24, 80, 6, Hex("#c8c8d4"));
}

void Hook(Painter& p) {
  p.Outline(4);
  p.Circle(50, 40, 22, Hex("#f07a7a"));
  p.Outline(0);
  p.Ellipse(50, 30, 20, 8, Hex("#ffffff"));
  // From 0 to 3.1 radians is the lower half of the circle, so the hook opens upwards.
  p.Arc(50, 72, 12, 0, 3.1, 5, Hex("#8a7a94"));
}

void TapAlert(Painter& p) {
  p.Outline(5);
  p.Circle(50, 50, 42, Hex("#ffd86b"));
  p.Outline(0);
  p.Text("!", 50, 54, 62, Hex("#b07a20"));
}

}  // namespace

// The rows fill the struct by position: area, soil, pebble, sprout, accent. The area ends up in
// picture names such as "Minigames/Dig/PlotLostForest", so renaming a row renames its three
// pictures.
const std::vector<DigAreaLook>& DigAreaLooks() {
  static const std::vector<DigAreaLook> looks = {
      {"LostForest", "#b98a62", "#8a7a94", "#8fd18b", "#6fb36a"},
      {"Volcano", "#8a5060", "#ffb56b", "#ffd06b", "#f28a6a"},
      {"AncientEgypt", "#e8c98a", "#c9a050", "#f5c84c", "#e8a84c"},
      {"DeepOcean", "#e8d7a8", "#7fd1c7", "#f6a5c0", "#5fa8d8"},
      {"CloudLand", "#f0ecff", "#c9b3f0", "#ffe78a", "#c9b3f0"},
  };
  return looks;
}

// Rows are name, ground, mark, shape. These names differ from the dig areas' names, "Forest" here
// and "LostForest" there, so one cannot stand in for the other when a picture name is put
// together.
const std::vector<MapIsland>& MapIslands() {
  static const std::vector<MapIsland> islands = {
      {"Forest", "#a8e68a", "#6fb36a", "tree"},    {"Volcano", "#b07a6a", "#8a5060", "volcano"},
      {"Desert", "#ffe1a8", "#f5c84c", "pyramid"}, {"Ocean", "#a8e6cf", "#f6a5c0", "shell"},
      {"Cloud", "#e8e0ff", "#ffffff", "cloud"},    {"Harbour", "#cdeccb", "#fff6fa", "house"},
  };
  return islands;
}

std::vector<PictureJob> DigPictures() {
  std::vector<PictureJob> jobs;
  // Each callback captures a copy of the row, so a job carries its own colours and does not depend
  // on the loop's reference.
  for (const DigAreaLook& look : DigAreaLooks()) {
    jobs.push_back(StretchedJob("Minigames/Dig/Plot" + look.area, 128, 88,
                                [look](Painter& p) { Plot(p, look, false); }));
    jobs.push_back(StretchedJob("Minigames/Dig/PlotDug" + look.area, 128, 88,
                                [look](Painter& p) { Plot(p, look, true); }));
    jobs.push_back(
        StretchedJob("Minigames/Dig/Clod" + look.area, 32, 32, [look](Painter& p) { Clod(p, look); }));
  }
  // Routines that need nothing but the painter are passed as they are; those with more parameters
  // are wrapped in a lambda that fixes them.
  jobs.push_back(StretchedJob("Minigames/Dig/HintCorrect", 64, 64, HintCorrect));
  jobs.push_back(StretchedJob("Minigames/Dig/HintIncorrect", 64, 64, HintIncorrect));
  // The placeholders by the names the areas test.
  const std::pair<const char*, const char*> placeholders[] = {{"LFIcon_1", "#8fd18b"},
                                                              {"LFIconV_1", "#f28a6a"},
                                                              {"LFIconE_1", "#f5c84c"},
                                                              {"LFIconO_1", "#5fa8d8"},
                                                              {"LFIconC_1", "#c9b3f0"}};
  // The colour is parsed here, while the list is built, and the callback holds the finished Rgb.
  for (const auto& [name, colour] : placeholders)
    jobs.push_back(StretchedJob(std::string("Minigames/Dig/") + name, 96, 96,
                                [c = Hex(colour)](Painter& p) { Placeholder(p, c, false); }));
  jobs.push_back(StretchedJob("Minigames/Dig/RareSlot_1", 96, 96,
                              [](Painter& p) { Placeholder(p, Hex("#f6a5c0"), true); }));
  jobs.push_back(StretchedJob("Minigames/Dig/CoinNotice", 96, 96, Coin));
  jobs.push_back(StretchedJob("Minigames/Dig/XPNotice", 96, 96, Experience));
  jobs.push_back(StretchedJob("Minigames/Dig/TreasureNear", 128, 128, TreasureNear));
  jobs.push_back(
      StretchedJob("Minigames/Dig/ShovelNormal", 96, 96, [](Painter& p) { Shovel(p, Hex("#c8d0dc")); }));
  jobs.push_back(
      StretchedJob("Minigames/Dig/ShovelPremium", 96, 96, [](Painter& p) { Shovel(p, Hex("#ffd86b")); }));
  jobs.push_back(StretchedJob("Minigames/Dig/ShovelMarker", 64, 64, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 38, Hex("#8fd18b"));
    p.Outline(0);
    p.Line(32, 52, 46, 66, 8, Hex("#ffffff")), p.Line(46, 66, 70, 36, 8, Hex("#ffffff"));
  }));
  jobs.push_back(StretchedJob("Minigames/Dig/MapSea", 540, 960, [](Painter& p) { Sea(p, false); }));
  jobs.push_back(StretchedJob("Minigames/Dig/MapSeaNight", 540, 960, [](Painter& p) { Sea(p, true); }));
  // Two jobs per island from one routine; the night picture has the day picture's name plus
  // "Night", as in "IslandForest" and "IslandForestNight".
  for (const MapIsland& island : MapIslands()) {
    jobs.push_back(StretchedJob("Minigames/Dig/Island" + island.name, 256, 200,
                                [island](Painter& p) { Island(p, island, false); }));
    jobs.push_back(StretchedJob("Minigames/Dig/Island" + island.name + "Night", 256, 200,
                                [island](Painter& p) { Island(p, island, true); }));
  }
  jobs.push_back(
      StretchedJob("Minigames/Dig/MapPin", 96, 120, [](Painter& p) { MapPin(p, Hex("#f07a7a")); }));
  jobs.push_back(StretchedJob("Minigames/Dig/Info", 96, 96, InfoMark));
  jobs.push_back(StretchedJob("Minigames/Fishing/Water", 340, 370, Water));
  jobs.push_back(StretchedJob("Minigames/Fishing/Jetty", 180, 120, Jetty));
  jobs.push_back(StretchedJob("Minigames/Fishing/Rod", 96, 200, Rod));
  jobs.push_back(StretchedJob("Minigames/Fishing/Hook", 32, 32, Hook));
  jobs.push_back(StretchedJob("Minigames/Fishing/TapAlert", 128, 128, TapAlert));
  return jobs;
}

}  // namespace content::art
