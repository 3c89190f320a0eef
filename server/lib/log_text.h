// Values a client sent, made safe for one log line: escaped so they cannot start a line of their own,
// and cut so a refused request cannot fill the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kLoggedValueBytes = 120;

// Control bytes and backslashes as escapes ("\n", "\x1b", "\\"); past `maxBytes`, the rest is left off
// and its full size is named.
std::string LogText(std::string_view value, std::size_t maxBytes = kLoggedValueBytes);

}  // namespace server
