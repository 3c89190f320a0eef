// Standard Base64 (RFC 4648 alphabet, "=" padding, one line).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

std::string Base64Encode(std::string_view bytes);

// nullopt on malformed text: a character outside the alphabet, a length that is not a multiple of 4,
// or "=" anywhere but the last one or two places. Blanks and line breaks are skipped.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::crypto
