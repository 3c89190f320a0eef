#include "engine/render/software_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::software {
namespace {

// Pixels doubled, so that the centre of pixel x is 2x + 1 and corners stay whole.
struct Point {
  std::int64_t x = 0, y = 0;
};

std::int64_t Cross(Point a, Point b, std::int64_t x, std::int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Pixel centres on an edge belong to the triangle only on its top and left edges, so triangles sharing
// an edge never both take a pixel.
bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return q * b > a ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return -FloorDiv(-a, b);
}

// A texel coordinate along a row: a sum over the triangle's area cut toward zero (the sums are never
// negative in the triangle), growing by a fixed step a pixel, kept as whole part and rest so that no
// pixel divides.
struct Quotient {
  Quotient(std::int64_t perPixel, std::int64_t area)
      : step(perPixel), whole(FloorDiv(perPixel, area)), rest(perPixel - whole * area) {}
  std::int64_t step, whole, rest;
};

// Copies one run of a row: the texel's place in the picture moves by the two whole steps a pixel, and
// by one more texel or row as each rest carries past the area.
void CopyRun(const Pixels& from, std::int64_t sumU, std::int64_t sumV, const Quotient& u, const Quotient& v,
             std::int64_t area, std::uint32_t* out, std::int64_t count) {
  std::int64_t index = sumV / area * from.pitch + sumU / area;
  std::int64_t restU = sumU % area, restV = sumV % area;
  const std::int64_t stride = u.whole + v.whole * from.pitch;
  for (std::int64_t i = 0; i < count; ++i) {
    out[i] = from.pixels[index];
    index += stride;
    restU += u.rest;
    restV += v.rest;
    const bool carryU = restU >= area, carryV = restV >= area;
    restU -= carryU ? area : 0;
    restV -= carryV ? area : 0;
    index += (carryU ? 1 : 0) + (carryV ? from.pitch : 0);
  }
}

// The pixels of a row, from `left` on, whose three weights (starting at `w`, growing by `step` a pixel)
// all reach their edge's threshold: one run, as a row crosses a triangle once.
struct Run {
  std::int64_t from = 0, to = 0;
};
Run RunOf(const std::array<std::int64_t, 3>& w, const std::array<std::int64_t, 3>& step,
          const std::array<std::int64_t, 3>& least, std::int64_t left, std::int64_t right) {
  Run run{left, right};
  for (std::size_t i = 0; i < 3; ++i) {
    if (step[i] == 0) {
      if (w[i] < least[i]) return {};
    } else if (step[i] > 0) {
      run.from = std::max(run.from, left + CeilDiv(least[i] - w[i], step[i]));
    } else {
      run.to = std::min(run.to, left + FloorDiv(w[i] - least[i], -step[i]) + 1);
    }
  }
  return run;
}

struct Triangle {
  std::array<Point, 3> at;     // doubled pixels
  std::array<Point, 3> texel;  // whole texels
};

bool CopyTriangle(const Pixels& from, const Triangle& t, const Pixels& into) {
  const auto& [d0, d1, d2] = t.at;
  for (const Point& texel : t.texel)
    if (texel.x < 0 || texel.y < 0) return false;
  std::int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return true;
  const bool clockwise = area > 0;
  area = std::abs(area);
  const std::int64_t widest = std::max<std::int64_t>({std::abs(t.texel[2].x), std::abs(t.texel[2].y), 1});
  if (area > std::numeric_limits<std::int32_t>::max() / widest) return false;
  const std::int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const std::int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  const std::int64_t left = std::max<std::int64_t>(minX >> 1, 0);
  const std::int64_t top = std::max<std::int64_t>(minY >> 1, 0);
  const std::int64_t right = std::min<std::int64_t>((minX >> 1) + ((maxX - minX) >> 1), into.width);
  const std::int64_t bottom = std::min<std::int64_t>((minY >> 1) + ((maxY - minY) >> 1), into.height);
  if (left >= right || top >= bottom) return true;
  const std::int64_t sign = clockwise ? 1 : -1;
  // A pixel centre on an edge that is not a top or left one stays out.
  const std::array<std::int64_t, 3> least = {TopLeft(d1, d2, clockwise) ? 0 : 1,
                                             TopLeft(d2, d0, clockwise) ? 0 : 1,
                                             TopLeft(d0, d1, clockwise) ? 0 : 1};
  const std::array<std::int64_t, 3> stepX = {sign * 2 * (d1.y - d2.y), sign * 2 * (d2.y - d0.y),
                                             sign * 2 * (d0.y - d1.y)};
  const std::array<std::int64_t, 3> stepY = {sign * 2 * (d2.x - d1.x), sign * 2 * (d0.x - d2.x),
                                             sign * 2 * (d1.x - d0.x)};
  const std::int64_t px = left * 2 + 1, py = top * 2 + 1;
  std::array<std::int64_t, 3> row = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                                     sign * Cross(d0, d1, px, py)};
  const auto& [s0, s1, s2] = t.texel;
  // The texel's sums: the weights of the first two corners times their texels less the third's, plus
  // the third's texel times the area.
  Quotient u(stepX[0] * (s0.x - s2.x) + stepX[1] * (s1.x - s2.x), area);
  Quotient v(stepX[0] * (s0.y - s2.y) + stepX[1] * (s1.y - s2.y), area);
  for (std::int64_t y = top; y < bottom; ++y) {
    const Run run = RunOf(row, stepX, least, left, right);
    if (run.from < run.to) {
      const std::int64_t w0 = row[0] + (run.from - left) * stepX[0];
      const std::int64_t w1 = row[1] + (run.from - left) * stepX[1];
      const std::int64_t sumU = w0 * (s0.x - s2.x) + w1 * (s1.x - s2.x) + s2.x * area;
      const std::int64_t sumV = w0 * (s0.y - s2.y) + w1 * (s1.y - s2.y) + s2.y * area;
      // The texels run straight along the row, so its two ends bound them all.
      const std::int64_t last = run.to - 1 - run.from;
      if (std::max(sumU, sumU + last * u.step) / area >= from.width ||
          std::max(sumV, sumV + last * v.step) / area >= from.height)
        return false;
      CopyRun(from, sumU, sumV, u, v, area, into.pixels + y * into.pitch + run.from, run.to - run.from);
    }
    row[0] += stepY[0], row[1] += stepY[1], row[2] += stepY[2];
  }
  return true;
}

}  // namespace

// Past this a corner's place would not fit in a whole pixel; such triangles, and corners that are not
// numbers, are left to SDL.
constexpr float kFarthestCorner = 1 << 24;

bool CopyTriangles(const Pixels& from, const Corner* corners, int count, const Pixels& into) {
  for (int i = 0; i < count; ++i) {
    const Corner& c = corners[i];
    for (const float value : {c.x, c.y})
      if (!(std::fabs(value) <= kFarthestCorner)) return false;
    for (const float value : {c.u, c.v})
      if (!(value >= -1.0f && value <= 2.0f)) return false;  // far outside the picture, or not a number
  }
  const auto texel = [&](const Corner& c) {
    return Point{static_cast<int>(c.u * static_cast<float>(from.width - 1)),
                 static_cast<int>(c.v * static_cast<float>(from.height - 1))};
  };
  const auto at = [](const Corner& c) {
    return Point{static_cast<std::int64_t>(static_cast<int>(c.x)) * 2,
                 static_cast<std::int64_t>(static_cast<int>(c.y)) * 2};
  };
  for (int i = 0; i + 2 < count; i += 3) {
    const Corner* c = corners + i;
    const Triangle triangle{{at(c[0]), at(c[1]), at(c[2])}, {texel(c[0]), texel(c[1]), texel(c[2])}};
    if (!CopyTriangle(from, triangle, into)) return false;
  }
  return true;
}

}  // namespace engine::software
