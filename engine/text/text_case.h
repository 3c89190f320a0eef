// Culture-invariant case: lower-casing and case-insensitive ordinal search over UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Latin, Greek and Cyrillic letters; other characters are unchanged.
std::string ToLowerInvariant(std::string_view utf8);
std::string ToUpperInvariant(std::string_view utf8);

// True when needle occurs in haystack with letters compared by their upper-case forms (an empty needle
// occurs everywhere).
bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle);

char32_t SimpleLower(char32_t c);
char32_t SimpleUpper(char32_t c);

}  // namespace engine::text
