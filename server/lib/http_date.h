// The "Date" header text of the network-time page.
#pragma once

#include <cstdint>
#include <string>

namespace server {

// "Tue, 07 Jan 2025 21:05:03 GMT": English names and a two-digit day whatever the locale.
std::string HttpDate(std::int64_t unixSeconds);

}  // namespace server
