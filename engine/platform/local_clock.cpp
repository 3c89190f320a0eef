// The clock reads the system zone through localtime_r, which follows TZ and /etc/localtime.
#include "engine/platform/local_clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// While set, this pair answers both UtcNow and ToLocal in place of the system clock and zone;
// clockMutex guards it.
struct Fixed {
  text::UtcTime now;
  std::chrono::seconds offset;
};

std::mutex clockMutex;
std::optional<Fixed> fixed;

// The offset is the one in force at the given moment, so summer and winter times differ where the
// zone does. A failed conversion counts as universal time.
std::chrono::seconds SystemOffsetAt(text::UtcTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds{0};
  return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace

text::UtcTime LocalClock::UtcNow() {
  {
    std::lock_guard lock(clockMutex);
    if (fixed) return fixed->now;
  }
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

text::LocalTime LocalClock::ToLocal(text::UtcTime time) {
  std::chrono::seconds offset;
  {
    std::lock_guard lock(clockMutex);
    offset = fixed ? fixed->offset : SystemOffsetAt(time);
  }
  // With an offset of 3600 seconds, 12:00:00 universal becomes 13:00:00 local.
  return text::LocalTime{time.time_since_epoch() + offset};
}

void LocalClock::Fix(text::UtcTime now, std::chrono::seconds utcOffset) {
  std::lock_guard lock(clockMutex);
  fixed = Fixed{now, utcOffset};
}

void LocalClock::Advance(std::chrono::seconds by) {
  std::lock_guard lock(clockMutex);
  // Without a fixed time there is nothing to move, so the call has no effect.
  if (fixed) fixed->now += by;
}

void LocalClock::Reset() {
  std::lock_guard lock(clockMutex);
  fixed.reset();
}

}  // namespace engine
