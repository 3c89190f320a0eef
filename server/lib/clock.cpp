// The wall clock behind the server's default time source.
#include "server/lib/clock.h"

#include <chrono>

namespace server {

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace server
