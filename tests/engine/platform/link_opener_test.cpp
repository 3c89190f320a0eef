// Opening links: refused forms, the headless log line, and a replaced launcher.
#include "engine/platform/link_opener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/support/scoped_hooks.h"

namespace engine {
namespace {

// Checks which links OpenLink passes on and what it does without a display. Here a scoped launcher
// records what it is handed, so a refused link shows both as false and as missing from the list.
// The other test takes away both display variables and reads the log.
TEST(LinkOpener, RefusesEmptyLinksAndOptionLookalikes) {
  std::vector<std::string> opened;
  const testing::ScopedLinkLauncher launcher([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  EXPECT_FALSE(OpenLink(""));
  EXPECT_FALSE(OpenLink("--help"));
  EXPECT_TRUE(OpenLink("https://example.invalid/a b;$(rm -rf x)"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/a b;$(rm -rf x)"}));
}

TEST(LinkOpener, AHeadlessRunLogsTheLink) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The values are copied because changing the environment may invalidate the pointers from
  // getenv. Later the pointers only tell whether each variable was set.
  const std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  LogCapture log;
  EXPECT_TRUE(OpenLink("https://example.invalid/privacy"));
  EXPECT_TRUE(log.Contains("open link (headless): https://example.invalid/privacy"));
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace engine
