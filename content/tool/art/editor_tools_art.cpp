#include "content/tool/art/editor_tools_art.h"

#include <cmath>
#include <string>

namespace content::art {
namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kInk = Hex("#8a7a94");

// Every tool sits on the same soft round badge, so the bar reads as one set.
void Badge(Painter& p, Rgb colour) {
  p.Outline(4);
  p.Circle(50, 50, 44, colour);
  p.Outline(0);
  p.Shine(36, 28, 14, 7, 0.45);
}

void ArrowHead(Painter& p, double x, double y, double angle, double size, Rgb colour) {
  const double a = angle, s = size;
  p.Polygon({{x + s * std::cos(a), y + s * std::sin(a)},
             {x + s * 0.8 * std::cos(a + 2.3), y + s * 0.8 * std::sin(a + 2.3)},
             {x + s * 0.8 * std::cos(a - 2.3), y + s * 0.8 * std::sin(a - 2.3)}},
            colour);
}

void Layers(Painter& p) {
  Badge(p, Hex("#c9b3f0"));
  p.Outline(3);
  p.Polygon({{50, 52}, {80, 64}, {50, 78}, {20, 64}}, Hex("#a98be0"));
  p.Polygon({{50, 38}, {80, 50}, {50, 64}, {20, 50}}, Hex("#f6a5c0"));
  p.Polygon({{50, 22}, {80, 36}, {50, 50}, {20, 36}}, Hex("#fff3d6"));
}

void Scale(Painter& p) {
  Badge(p, Hex("#a8e6cf"));
  p.Outline(3);
  p.RoundRect(24, 46, 30, 30, 6, Hex("#fdfdfd"));
  p.Outline(0);
  p.Line(46, 54, 72, 28, 7, kInk);
  ArrowHead(p, 76, 24, -M_PI / 4, 14, kInk);
}

void Rotate(Painter& p) {
  Badge(p, Hex("#ffd86b"));
  p.Arc(50, 52, 24, -M_PI * 0.1, M_PI * 1.45, 9, kWhite);
  ArrowHead(p, 72, 40, -M_PI * 0.45, 15, kWhite);
  p.Circle(50, 52, 6, Hex("#ffb56b"));
}

// A ball that falls, with its speed lines: the item keeps its body.
void PhysicsOn(Painter& p) {
  Badge(p, Hex("#7fb3f5"));
  for (double x : {36.0, 50.0, 64.0}) p.Line(x, 18, x, 36, 5, kWhite, 0.8);
  p.Outline(3);
  p.Circle(50, 58, 18, Hex("#f28aa5"));
  p.Outline(0);
  p.Shine(44, 52, 6, 4);
  p.Line(24, 84, 76, 84, 5, kWhite);
}

// The same ball pinned in place: the item stays where it was put.
void PhysicsOff(Painter& p) {
  Badge(p, Hex("#c8c8d4"));
  p.Outline(3);
  p.Circle(50, 58, 18, Hex("#f6a5c0"));
  p.Outline(0);
  p.Line(50, 22, 50, 46, 5, kInk);
  p.Outline(3);
  p.Circle(50, 22, 9, Hex("#f07a7a"));
  p.Outline(0);
  p.Shine(47, 19, 3, 2);
}

}  // namespace

std::vector<PictureJob> EditorToolPictures() {
  std::vector<PictureJob> jobs;
  const std::pair<const char*, void (*)(Painter&)> tools[] = {{"UI/ToolLayers", Layers},
                                                              {"UI/ToolScale", Scale},
                                                              {"UI/ToolRotate", Rotate},
                                                              {"UI/ToolPhysicsOn", PhysicsOn},
                                                              {"UI/ToolPhysicsOff", PhysicsOff}};
  for (const auto& [name, draw] : tools) jobs.push_back(StretchedJob(name, 128, 128, draw));
  jobs.push_back(StretchedJob("UI/DialTrack", 256, 256, [](Painter& p) {
    p.Outline(4);
    p.Circle(50, 50, 47, Hex("#fff6fa"));
    p.Outline(0);
    p.Arc(50, 50, 38, 0, 2 * M_PI, 12, Hex("#f3e6f0"));
    for (int tick = 0; tick < 12; ++tick) {
      const double a = tick * M_PI / 6;
      p.Line(50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 50 + 46 * std::cos(a), 50 + 46 * std::sin(a), 2,
             kInk);
    }
  }));
  // Filled round from the dial's left as the angle grows; only the ring shows, the middle stays clear.
  jobs.push_back(StretchedJob("UI/DialFill", 256, 256, [](Painter& p) {
    p.Arc(50, 50, 38, 0, 2 * M_PI, 12, Hex("#f6a5c0"));
    p.Arc(50, 50, 41, 0, 2 * M_PI, 2, Hex("#fff3d6"));
  }));
  // The knob points left at rest, where the dial's angle starts.
  jobs.push_back(StretchedJob("UI/DialKnob", 256, 256, [](Painter& p) {
    p.Line(33, 50, 16, 50, 6, kInk);
    p.Outline(3);
    p.Circle(12, 50, 9, Hex("#ffd86b"));
    p.Circle(50, 50, 17, Hex("#fff3d6"));
    p.Outline(0);
  }));
  return jobs;
}

}  // namespace content::art
