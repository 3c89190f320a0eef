// Unguessable texts (tokens, salts, names) drawn from the system's cryptographic random source.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kDigits = "0123456789";

// Each character uniformly from the alphabet (at most 256 characters); throws std::runtime_error when
// the random source fails.
std::string RandomText(std::string_view alphabet, std::size_t length);

// Raw random bytes.
std::string RandomBytes(std::size_t count);

}  // namespace server
