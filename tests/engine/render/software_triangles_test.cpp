// Our own textured triangles: corners no whole pixel or texel can hold are left to SDL untouched.
#include "engine/render/software_triangles.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine::software {
namespace {

// Runs one triangle with a single broken corner through CopyTriangles and expects false with the
// target still all zeros, then the same triangle with a sound corner and expects true. The cases
// share one target, so a stray write in one also fails those after it.
TEST(SoftwareTrianglesTest, CornersOutOfAnyPixelsReachAreLeftToSdlWithNothingWritten) {
  std::vector<std::uint32_t> picture(8 * 8, 0xff102030u), target(16 * 16, 0u);
  const Pixels from{picture.data(), 8, 8, 8};
  const Pixels into{target.data(), 16, 16, 16};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const Corner a{1, 1, 0, 0}, b{14, 1, 1, 0}, c{1, 14, 0, 1};
  const struct {
    const char* what;
    Corner odd;
  } cases[] = {
      {"x not a number", {nan, 1, 0, 0}},           {"y infinite", {1, infinity, 0, 0}},
      {"x past any screen", {3e9f, 1, 0, 0}},       {"u not a number", {1, 1, nan, 0}},
      {"v far past the picture", {1, 1, 0, 1e12f}},
  };
  for (const auto& test : cases) {
    const Corner corners[] = {test.odd, b, c};
    EXPECT_FALSE(CopyTriangles(from, corners, 3, into)) << test.what;
    EXPECT_EQ(target, std::vector<std::uint32_t>(16 * 16, 0u)) << test.what;
  }
  const Corner plain[] = {a, b, c};
  EXPECT_TRUE(CopyTriangles(from, plain, 3, into));
  // Pixel (2, 2) lies inside the triangle (1, 1), (14, 1), (1, 14), and the one-colour picture
  // makes the sampled texel irrelevant.
  EXPECT_EQ(target[2 * 16 + 2], 0xff102030u);
}

}  // namespace
}  // namespace engine::software
