// Textured triangles copied without blending into pixels of our own, giving the pixels SDL's software
// geometry gives (corners cut toward zero to whole pixels, and to whole texels over the picture's size
// less one; pixel centres tested against the edges with the top-left rule; each pixel taking the texel
// its barycentric weights point at, cut toward zero), without a division per pixel. The back end checks
// the two agree when its renderer starts.
#pragma once

#include <cstdint>

namespace engine::software {

// ARGB8888 pixels row after row, `pitch` in pixels.
struct Pixels {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// A corner: where it lies in the target's pixels, and its texture coordinates from 0 to 1.
struct Corner {
  float x = 0, y = 0, u = 0, v = 0;
};

// Copies the texels of the triangles (three corners each, in order) into `into`; what lies outside them
// is left as it was. False where a texel would fall outside `from` or the sums outgrow what SDL's stay
// exact within; `into` may then be partly written.
bool CopyTriangles(const Pixels& from, const Corner* corners, int count, const Pixels& into);

}  // namespace engine::software
