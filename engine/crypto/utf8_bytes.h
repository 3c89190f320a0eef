// Turns decrypted bytes back into text: valid UTF-8 is kept, any other byte becomes '?'.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

// Plain ASCII passes through unchanged, so texts written by older ASCII-only writers read the same.
std::string Utf8OrQuestionMarks(std::string_view bytes);

}  // namespace engine::crypto
