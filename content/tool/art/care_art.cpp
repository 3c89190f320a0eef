/*
 * Builds the list of jobs for the need bars, their symbols, the hunger bubble with its foods and
 * the pet's particles. Each job ties a picture name and pixel size to a callback that does the
 * drawing, so building the list only describes the pictures. The callbacks paint in a 100 by 100
 * box whatever the size, so on a 256 x 48 bar one unit is 2.56 pixels across but 0.48 down.
 */
#include "content/tool/art/care_art.h"

#include <string>

#include "content/tool/art/item_art.h"

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};

void Drop(Painter& p, Rgb fill) {
  p.Outline(4);
  p.Blob({{50, 8}, {76, 50}, {74, 74}, {50, 92}, {26, 74}, {24, 50}}, fill);
  // The outline goes off before the shine, or the highlight would get a dark border too.
  p.Outline(0);
  p.Shine(40, 56, 8, 12);
}

}  // namespace

std::vector<PictureJob> CarePictures() {
  std::vector<PictureJob> jobs;
  jobs.push_back(StretchedJob("UI/NeedBarBack", 256, 48, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(2, 10, 96, 80, 40, Hex("#fff6fa"));
  }));
  // White, so each bar tints it its own colour.
  jobs.push_back(StretchedJob("UI/NeedBarFill", 256, 48, [](Painter& p) {
    // Lies inside the back's shape, which starts at 2, 10: the margin is 2 units at the left and 8
    // at the top, about 5 and 4 pixels.
    p.RoundRect(4, 18, 92, 64, 32, kWhite);
    p.Shine(50, 34, 40, 8, 0.35);
  }));
  jobs.push_back(StretchedJob("UI/NeedLove", 64, 64, [](Painter& p) {
    p.Outline(4);
    p.Heart(50, 52, 40, Hex("#f28aa5"));
  }));
  jobs.push_back(StretchedJob("UI/NeedFood", 64, 64,
                              [](Painter& p) { DrawItem(p, "apple", Hex("#f6a05c"), Hex("#8fd18b")); }));
  jobs.push_back(StretchedJob("UI/NeedClean", 64, 64, [](Painter& p) { Drop(p, Hex("#8cc8f0")); }));
  jobs.push_back(StretchedJob("UI/StatusTag", 256, 96, [](Painter& p) {
    p.Outline(4);
    p.RoundRect(3, 6, 94, 88, 30, Hex("#fff6fa"));
  }));
  jobs.push_back(StretchedJob("UI/HungerBubble", 192, 160, [](Painter& p) {
    p.Outline(5);
    // The tail goes first so that the ellipse hides its two upper corners; the ellipse ends at y
    // 80 and just the tip at 96 sticks out.
    p.Polygon({{34, 70}, {24, 96}, {52, 74}}, kWhite);
    p.Ellipse(50, 42, 46, 38, kWhite);
  }));
  // The foods the hunger bubble shows.
  const char* foods[][3] = {{"apple", "#f28a8a", "#8fd18b"},    {"cake", "#f6a5c0", "#fff3d6"},
                            {"sandwich", "#f2c98a", "#8fd18b"}, {"icecream", "#c9b3f0", "#f28aa5"},
                            {"cookie", "#e8b878", "#7a5040"},   {"carrot", "#f6a05c", "#8fd18b"},
                            {"candy", "#8cc8f0", "#f6a5c0"}};
  int n = 0;
  // The row's place gives the number, so apple is HungerFood1 and candy HungerFood7, and
  // reordering rows renames pictures. The callbacks copy the pointers, which stay valid because
  // they point to string literals.
  for (const auto& [recipe, main, accent] : foods)
    jobs.push_back(
        StretchedJob("UI/HungerFood" + std::to_string(++n), 96, 96,
                     [recipe, main, accent](Painter& p) { DrawItem(p, recipe, Hex(main), Hex(accent)); }));
  // The living pet's particles: flies around a dirty pet, the Zs of its sleep, the bubbles of its bath.
  jobs.push_back(StretchedJob("Effects/Fly", 64, 64, [](Painter& p) {
    p.Outline(0);
    p.Ellipse(34, 34, 20, 13, Hex("#d8f0ff"));
    p.Ellipse(66, 34, 20, 13, Hex("#d8f0ff"));
    p.Outline(4);
    // Painted over the inner ends of both wings.
    p.Ellipse(50, 60, 18, 22, Hex("#3a3448"));
    p.Outline(0);
    p.Shine(44, 52, 5, 6);
  }));
  jobs.push_back(
      StretchedJob("Effects/SleepZ", 64, 64, [](Painter& p) { p.Text("Z", 50, 50, 78, Hex("#b8c4ff")); }));
  jobs.push_back(StretchedJob("Effects/Bubble", 64, 64, [](Painter& p) {
    p.Outline(0);
    p.Circle(50, 50, 44, Hex("#8cc8f0"));
    p.Circle(50, 50, 38, Hex("#e8f6ff"));
    p.Shine(36, 34, 12, 8, 0.9);
  }));
  return jobs;
}

}  // namespace content::art
