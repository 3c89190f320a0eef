// Drawing helpers over cairo: every shape gets a soft fill and a darker outline of the same hue.
#include "content/tool/art/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "content/tool/art/png_rows.h"
#include "engine/base/hex_digit.h"

namespace content::art {
namespace {

void SetColour(cairo_t* cr, Rgb c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Cairo hands over the PNG in pieces and in order; each is added to the string that RenderPng
// passes as the closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Rgb Hex(std::string_view hex) {
  // An empty Rgb takes the struct's defaults of 1, so bad input comes out white. The length must
  // be exactly 7, which makes the short form "#fff" white by this path too.
  if (hex.size() != 7 || hex[0] != '#') return {};
  double v[3];
  for (int i = 0; i < 3; ++i) {
    int hi = engine::HexDigitValue(hex[1 + 2 * i]), lo = engine::HexDigitValue(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return {};
    // Two hex digits make 0 to 255, scaled to 0 to 1: "8c" is 8 * 16 + 12 = 140, or about 0.55.
    v[i] = (hi * 16 + lo) / 255.0;
  }
  return {v[0], v[1], v[2]};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range go past them.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Darker(Rgb c, double amount) {
  // Moves towards a dark violet rather than black, and by a quarter more than asked: the default
  // 0.35 mixes in 0.6, and even 0 mixes in 0.25. An amount of 0.75 reaches the violet itself, so
  // larger ones overshoot.
  return Mix(c, Rgb{0.22, 0.16, 0.26}, amount + 0.25);
}
Rgb Lighter(Rgb c, double amount) {
  return Mix(c, Rgb{1, 1, 1}, amount);
}

Rgb Hue(double degrees, double s, double l) {
  // The first remainder can be negative, so a turn is added and the remainder taken again: -30
  // becomes 330, which is 5.5 in sixths of the circle.
  double h = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 60.0;
  double c = (1 - std::fabs(2 * l - 1)) * s;
  double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  // Lifts the three channels to the wanted lightness. With the defaults, 0 degrees gives c =
  // 0.242, x = 0 and m = 0.659, so about (0.90, 0.66, 0.66).
  double m = l - c / 2;
  double r = 0, g = 0, b = 0;
  if (h < 1)
    r = c, g = x;
  else if (h < 2)
    r = x, g = c;
  else if (h < 3)
    g = c, b = x;
  else if (h < 4)
    g = x, b = c;
  else if (h < 5)
    r = x, b = c;
  else
    r = c, b = x;
  return {r + m, g + m, b + m};
}

// Scales the context it is given, on top of any scale already set, and does not own it. A 640 by
// 240 picture with unit 100 gets scale 2.4 and a logical size of about 267 by 100. With unit 0 the
// axes scale separately, so circles and line widths stretch along with the picture.
Painter::Painter(cairo_t* cr, double width, double height, double unit) : cr_(cr) {
  if (unit <= 0) {  // stretch a 100 x 100 box over the picture
    width_ = height_ = 100;
    cairo_scale(cr_, width / 100, height / 100);
  } else {
    double scale = std::min(width, height) / unit;
    width_ = width / scale;
    height_ = height / scale;
    cairo_scale(cr_, scale, scale);
  }
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// Expects a finished path and always uses it up, so the next shape starts empty. The fill keeps
// the path for the stroke, which is centred on the edge: half of the outline lies outside the
// shape.
void Painter::FillAndStroke(Rgb fill) {
  SetColour(cr_, fill);
  if (outline_ <= 0) {
    cairo_fill(cr_);
    return;
  }
  cairo_fill_preserve(cr_);
  SetColour(cr_, Darker(fill));
  cairo_set_line_width(cr_, outline_);
  cairo_stroke(cr_);
}

void Painter::RoundRect(double x, double y, double w, double h, double r, Rgb fill) {
  // A radius over half of either side would make the corners cross, so it is cut: 40 on an 80 by
  // 60 box becomes 30.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr_);
  FillAndStroke(fill);
}

void Painter::Circle(double cx, double cy, double r, Rgb fill) {
  Ellipse(cx, cy, r, r, fill);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
  // A scale of 0 would put the cairo context into an error state and stop all later drawing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Restored before the stroke so that the outline keeps an even width instead of being scaled by
  // rx and ry. The path itself survives the restore.
  cairo_restore(cr_);
  FillAndStroke(fill);
}

void Painter::Polygon(const std::vector<std::pair<double, double>>& points, Rgb fill) {
  if (points.size() < 3) return;
  cairo_move_to(cr_, points[0].first, points[0].second);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].first, points[i].second);
  cairo_close_path(cr_);
  FillAndStroke(fill);
}

void Painter::Blob(const std::vector<std::pair<double, double>>& p, Rgb fill) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr_, p[0].first, p[0].second);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping: for n = 4 and i = 0
    // the point before is 3.
    auto p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    // The handles are a sixth of the span between a point's two neighbours. Both curves that meet
    // in a point use the same span, so they join without a corner, though the curve may swing
    // outside the points.
    cairo_curve_to(cr_, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                   p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                   p2.second);
  }
  cairo_close_path(cr_);
  FillAndStroke(fill);
}

// Uses its own width and ignores the outline setting. The round caps add half the width beyond
// each end.
void Painter::Line(double x1, double y1, double x2, double y2, double width, Rgb colour, double alpha) {
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  SetColour(cr_, colour, alpha);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Painter::Arc(double cx, double cy, double r, double from, double to, double width, Rgb colour) {
  // Keeps cairo from joining the arc to a point left from earlier drawing. If `to` is smaller than
  // `from`, cairo adds full turns to it until it is not.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, from, to);
  SetColour(cr_, colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Painter::Shine(double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  // Relies on an empty path, which the other shapes leave behind; code drawing through Cairo() has
  // to do the same. The radii must not be 0.
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  cairo_set_source_rgba(cr_, 1, 1, 1, alpha);
  cairo_fill(cr_);
}

void Painter::Shadow(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  cairo_set_source_rgba(cr_, 0.25, 0.15, 0.3, 0.16);
  cairo_fill(cr_);
}

void Painter::Star(double cx, double cy, double r, Rgb fill) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and turns 36 degrees a step, with odd points at 0.45 of the radius. The
    // lowest tips reach just 0.81 r below the centre, so a star centred on cy looks slightly high.
    double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  Polygon(points, fill);
}

void Painter::Heart(double cx, double cy, double s, Rgb fill) {
  // Starts at the lower tip, goes up the left side to the notch and back down the right. For cy =
  // 54 and s = 40 the tip is at y 90 and the notch at y 40.
  cairo_move_to(cr_, cx, cy + s * 0.9);
  cairo_curve_to(cr_, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
  cairo_curve_to(cr_, cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr_);
  FillAndStroke(fill);
}

void Painter::Fill(Rgb colour, double alpha) {
  SetColour(cr_, colour, alpha);
  cairo_paint(cr_);
}

void Painter::VerticalGradient(double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr_, 0, y0, width_, y1 - y0);
  cairo_set_source(cr_, pattern);
  cairo_fill(cr_);
  // The context holds its own reference to the pattern, so this one has to be released here.
  cairo_pattern_destroy(pattern);
}

void Painter::Text(std::string_view text, double cx, double cy, double size, Rgb colour) {
  std::string s(text);
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  // Centres the visible ink, not the text's advance: with a width of 40, a bearing of 2 and cx =
  // 50, x is 28 and the ink runs from 30 to 70.
  double x = cx - ext.width / 2 - ext.x_bearing, y = cy - ext.height / 2 - ext.y_bearing;
  cairo_move_to(cr_, x, y);
  cairo_text_path(cr_, s.c_str());
  SetColour(cr_, Darker(colour, 0.4));
  cairo_set_line_width(cr_, size * 0.16);
  // The outline goes first and the fill covers its inner half, so the letters keep their shape; at
  // size 50 the stroke is 8 wide and 4 of it shows.
  cairo_stroke_preserve(cr_);
  SetColour(cr_, colour);
  cairo_fill(cr_);
}

std::string RenderPng(int pixelsW, int pixelsH, double unit, const std::function<void(Painter&)>& draw) {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsW, pixelsH), cairo_surface_destroy);
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  {
    Painter painter(cr.get(), pixelsW, pixelsH, unit);
    draw(painter);
  }
  cairo_surface_flush(surface.get());
  std::string png;
  // A surface that cairo could not create still comes back as an object in an error state, and the
  // failure shows up here as an exception.
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot encode a picture");
  return WithoutRowFilters(png);
}

}  // namespace content::art
