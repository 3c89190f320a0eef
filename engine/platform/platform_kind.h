// What kind of machine the game runs on: a computer, a phone or tablet, or a games console. This
// platform is a computer; tests set another.
#pragma once

#include <optional>

namespace engine {

enum class PlatformKind { kComputer, kMobile, kConsole };

PlatformKind CurrentPlatformKind();
// Tests put another kind in place; nullopt gives the device's own back.
void OverridePlatformKind(std::optional<PlatformKind> kind);

}  // namespace engine
