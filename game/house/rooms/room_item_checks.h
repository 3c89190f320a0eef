// The timed checks room items run while they live in the scene: a first look soon after the start,
// then one at each interval. Started as the item's own coroutine, it stops with the item.
#pragma once

#include <functional>

#include "engine/time/task.h"

namespace game {

inline engine::Task CheckRepeatedly(float first, float every, std::function<void()> check) {
  co_await engine::WaitForSeconds(first);
  for (;;) {
    check();
    co_await engine::WaitForSeconds(every);
  }
}

}  // namespace game
