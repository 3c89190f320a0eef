// Strict UTF-8 validation shared by every reader of outside bytes (no overlong forms, no surrogates,
// nothing past U+10FFFF).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence starting at s[i] (1 for ASCII), or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

// The bytes with every byte that starts no well-formed sequence replaced by `replacement`.
std::string ReplaceInvalidUtf8(std::string_view bytes, std::string_view replacement);

}  // namespace engine
