// Pixel comparison of RGBA pictures with a per-channel tolerance and a share of pixels that may differ.
#include "tests/support/screenshot_compare.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/sdl_render_backend.h"

namespace engine::testing {
namespace {

// Decides whether a picture matches its stored PNG. Both are converted to the same four-byte RGBA
// layout, compared in size, then pixel by pixel, and the share of differing pixels is held to the
// tolerance. A mismatch saves the actual picture beside the reference, and a match removes the one
// an earlier failure left. In bless mode the picture becomes the reference and nothing is
// compared.
SDL_Surface* ToRgba(SDL_Surface* surface) {
  return surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
}

bool Bless() {
  const char* bless = std::getenv("PETHOUSE_BLESS");
  return bless && std::strcmp(bless, "1") == 0;
}

}  // namespace

std::filesystem::path ReferencePath(const std::string& name) {
  return std::filesystem::path(PETHOUSE_SOURCE_DIR) / "tests" / "references" / (name + ".png");
}

::testing::AssertionResult MatchesReference(SDL_Surface* actual, const std::string& name,
                                            PixelTolerance tolerance) {
  if (!actual) return ::testing::AssertionFailure() << "no picture to compare for " << name;
  const std::filesystem::path reference = ReferencePath(name);
  std::filesystem::path actualPath = reference;
  actualPath.replace_extension(".actual.png");
  if (Bless()) {
    IMG_SavePNG(actual, reference.string().c_str());
    return ::testing::AssertionSuccess();
  }
  SDL_Surface* loaded = IMG_Load(reference.string().c_str());
  SDL_Surface* expected = ToRgba(loaded);
  // The conversion made a surface of its own, so the loaded one can go. `actual` stays the
  // caller's.
  if (loaded) SDL_FreeSurface(loaded);
  SDL_Surface* got = ToRgba(actual);
  // Frees both converted surfaces, so a failing path must return at once with its result.
  auto fail = [&](const std::string& why) {
    IMG_SavePNG(actual, actualPath.string().c_str());
    if (expected) SDL_FreeSurface(expected);
    if (got) SDL_FreeSurface(got);
    return ::testing::AssertionFailure()
           << name << ": " << why << "; actual picture written to " << actualPath;
  };
  if (!expected) return fail("reference " + reference.string() + " cannot be read");
  if (!got) return fail("actual picture cannot be converted");
  // Checked before the loop, which walks both pictures with the width and height of `got`.
  if (expected->w != got->w || expected->h != got->h)
    return fail("size " + std::to_string(got->w) + "x" + std::to_string(got->h) + " instead of " +
                std::to_string(expected->w) + "x" + std::to_string(expected->h));
  long differing = 0;
  for (int y = 0; y < got->h; ++y) {
    // Rows are found by pitch, because a surface may pad them beyond four bytes a pixel.
    const auto* a = static_cast<const Uint8*>(got->pixels) + y * got->pitch;
    const auto* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
    for (int x = 0; x < got->w * 4; x += 4) {
      for (int c = 0; c < 4; ++c) {
        // The bytes are widened to int, so the difference can be negative. With a tolerance of 24,
        // a difference of 24 is equal and 25 is not; the break counts a pixel once however many
        // channels differ.
        if (std::abs(a[x + c] - b[x + c]) > tolerance.channel) {
          ++differing;
          break;
        }
      }
    }
  }
  const double fraction = static_cast<double>(differing) / (static_cast<double>(got->w) * got->h);
  // At 270x480 there are 129 600 pixels, so with 1% allowed 1 297 differing ones fail.
  if (fraction > tolerance.differentFraction)
    return fail(std::to_string(differing) + " pixels differ (" + std::to_string(fraction * 100) + "%)");
  SDL_FreeSurface(expected);
  SDL_FreeSurface(got);
  std::filesystem::remove(actualPath);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesReference(SdlRenderBackend& drawn, const std::string& name,
                                            PixelTolerance tolerance) {
  SDL_Surface* pixels = drawn.ReadPixels();
  ::testing::AssertionResult result = MatchesReference(pixels, name, tolerance);
  // The picture read back is freed here, after the comparison; SDL accepts a null surface.
  SDL_FreeSurface(pixels);
  return result;
}

}  // namespace engine::testing
