// UTF-8 to code points and back, for the text helpers that work letter by letter.
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Invalid bytes decode to U+FFFD each.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::text
