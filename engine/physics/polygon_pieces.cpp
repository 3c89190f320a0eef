// Ear clipping for concave collider outlines.
#include "engine/physics/polygon_pieces.h"

#include <cmath>

namespace engine {
namespace {

// Cuts an outline into convex pieces with corners in counter-clockwise order. ConvexPieces first
// fixes the winding by the sign of the area, then returns a small convex outline whole or clips
// ears from it. Clipping works on a list of indices into an unchanging ring, and the sign of Cross
// decides both the turns and the point tests.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
  float sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i];
    const Vector2 b = p[(i + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

bool IsConvex(const std::vector<Vector2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
  }
  return true;
}

// Points on the border count as inside, so an ear that another remaining corner merely touches is
// refused. The triangle must be counter-clockwise.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

// A convex ring of 5 corners comes back whole; one of 10 exceeds the default 8 and becomes 8
// triangles.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline, int maxCorners) {
  std::vector<std::vector<Vector2>> pieces;
  if (outline.size() < 3) return pieces;
  std::vector<Vector2> ring = outline;
  // Must come before the turn tests, which would take each convex corner of a clockwise ring for a
  // reflex one.
  if (SignedArea(ring) < 0) ring.assign(outline.rbegin(), outline.rend());
  if (IsConvex(ring) && static_cast<int>(ring.size()) <= maxCorners) {
    pieces.push_back(ring);
    return pieces;
  }
  std::vector<std::size_t> left(ring.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::size_t guard = 0;
  while (left.size() > 3 && guard++ < ring.size() * ring.size()) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::size_t ia = left[(i + left.size() - 1) % left.size()];
      const std::size_t ib = left[i];
      const std::size_t ic = left[(i + 1) % left.size()];
      const Vector2 a = ring[ia], b = ring[ib], c = ring[ic];
      if (Cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::size_t k : left) {
        if (k == ia || k == ib || k == ic) continue;
        if (Inside(ring[k], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      pieces.push_back({a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // No ear was found, so another pass would find none either; the triangles cut so far are kept.
    if (!clipped) break;
  }
  if (left.size() == 3) pieces.push_back({ring[left[0]], ring[left[1]], ring[left[2]]});
  return pieces;
}

}  // namespace engine
