// The server's one time source, in whole Unix seconds, so tests can move time to expire tokens and holds.
#pragma once

#include <cstdint>
#include <functional>

namespace server {

using Clock = std::function<std::int64_t()>;

std::int64_t SystemSeconds();

}  // namespace server
