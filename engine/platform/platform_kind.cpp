/*
 * Stores the override as an int in one atomic; enumerators count up from 0, so the negative "none"
 * value never collides with a kind.
 */
#include "engine/platform/platform_kind.h"

#include <atomic>

namespace engine {
namespace {

// -1: the device's own kind.
std::atomic<int> overridden{-1};

}  // namespace

PlatformKind CurrentPlatformKind() {
  const int kind = overridden.load();
  return kind < 0 ? PlatformKind::kComputer : static_cast<PlatformKind>(kind);
}

void OverridePlatformKind(std::optional<PlatformKind> kind) {
  overridden.store(kind ? static_cast<int>(*kind) : -1);
}

}  // namespace engine
