#include "engine/platform/operating_system.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

namespace engine {
namespace {

// The description opens with the system's own name and release, as the device reports them.
TEST(OperatingSystem, DescribesTheSystemByNameReleaseAndMachine) {
  utsname system{};
  ASSERT_EQ(uname(&system), 0);
  const std::string description = OperatingSystemDescription();
  EXPECT_EQ(description.rfind(std::string(system.sysname) + " " + system.release, 0), 0u) << description;
  EXPECT_NE(description.find(system.machine), std::string::npos);
  EXPECT_EQ(description.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine
