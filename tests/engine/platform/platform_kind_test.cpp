// The platform kind: a computer here, and what a test puts in place until it gives the device's back.
#include "engine/platform/platform_kind.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformKindTest, AComputerUnlessATestSaysOtherwise) {
  EXPECT_EQ(CurrentPlatformKind(), PlatformKind::kComputer);
  for (PlatformKind kind : {PlatformKind::kMobile, PlatformKind::kConsole, PlatformKind::kComputer}) {
    OverridePlatformKind(kind);
    EXPECT_EQ(CurrentPlatformKind(), kind);
  }
  OverridePlatformKind(std::nullopt);
  EXPECT_EQ(CurrentPlatformKind(), PlatformKind::kComputer);
}

}  // namespace
}  // namespace engine
