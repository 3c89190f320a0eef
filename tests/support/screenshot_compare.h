// Compares a drawn frame with a reference PNG in tests/references within a tolerance; on a mismatch the
// actual picture is written beside the reference as <name>.actual.png. PETHOUSE_BLESS=1 rewrites the
// reference on purpose.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

struct SDL_Surface;

namespace engine {
class SdlRenderBackend;
}

namespace engine::testing {

struct PixelTolerance {
  int channel = 24;                 // largest difference of one colour channel that still counts as equal
  double differentFraction = 0.01;  // share of pixels allowed to differ by more
};

std::filesystem::path ReferencePath(const std::string& name);
::testing::AssertionResult MatchesReference(SDL_Surface* actual, const std::string& name,
                                            PixelTolerance tolerance = {});
// The back end's last drawn frame against the reference.
::testing::AssertionResult MatchesReference(SdlRenderBackend& drawn, const std::string& name,
                                            PixelTolerance tolerance = {});

}  // namespace engine::testing
