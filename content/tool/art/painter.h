// Drawing helpers over cairo for the game's art: soft pastel fills with darker rounded outlines.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content::art {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

Rgb Hex(std::string_view hex);  // "#rrggbb"; a malformed text gives white
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Darker(Rgb c, double amount = 0.35);
Rgb Lighter(Rgb c, double amount = 0.35);
Rgb Hue(double degrees, double saturation = 0.55, double lightness = 0.78);  // pastel by angle

// Draws in logical units: the shorter side spans `unit`; a unit of 0 stretches a 100 × 100 box over
// the whole picture. Recipes are thus free of the picture's size.
class Painter {
 public:
  Painter(cairo_t* cr, double width, double height, double unit = 100);

  double W() const { return width_; }   // logical width
  double H() const { return height_; }  // logical height
  cairo_t* Cairo() const { return cr_; }

  void Outline(double width) { outline_ = width; }
  void RoundRect(double x, double y, double w, double h, double r, Rgb fill);
  void Circle(double cx, double cy, double r, Rgb fill);
  void Ellipse(double cx, double cy, double rx, double ry, Rgb fill);
  void Polygon(const std::vector<std::pair<double, double>>& points, Rgb fill);
  // A closed curve through the points (Catmull-Rom), for blobby organic shapes.
  void Blob(const std::vector<std::pair<double, double>>& points, Rgb fill);
  void Line(double x1, double y1, double x2, double y2, double width, Rgb colour, double alpha = 1);
  void Arc(double cx, double cy, double r, double from, double to, double width, Rgb colour);
  void Shine(double cx, double cy, double rx, double ry, double alpha = 0.55);
  void Shadow(double cx, double cy, double rx, double ry);
  void Star(double cx, double cy, double r, Rgb fill);
  void Heart(double cx, double cy, double size, Rgb fill);
  void Fill(Rgb colour, double alpha = 1);  // the whole picture
  void VerticalGradient(double y0, double y1, Rgb top, Rgb bottom);
  void Text(std::string_view text, double cx, double cy, double size, Rgb colour);

 private:
  void FillAndStroke(Rgb fill);
  cairo_t* cr_;
  double width_;
  double height_;
  double outline_ = 3;
};

// Renders a picture of `pixelsW` × `pixelsH` and returns its PNG bytes (`unit` as for Painter).
std::string RenderPng(int pixelsW, int pixelsH, double unit, const std::function<void(Painter&)>& draw);

}  // namespace content::art
