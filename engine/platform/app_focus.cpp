/*
 * Keeps the background flag and a change counter in two atomics; the setter raises the counter
 * only when the flag really flips.
 */
#include "engine/platform/app_focus.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> background{false};
std::atomic<std::uint64_t> changes{0};

}  // namespace

bool AppFocus::InBackground() {
  return background.load();
}

void AppFocus::SetInBackground(bool value) {
  if (background.exchange(value) != value) changes.fetch_add(1);
}

std::uint64_t AppFocus::Changes() {
  return changes.load();
}

}  // namespace engine
