// Arabic text to display form for a left-to-right renderer: joined letter forms, one visual line.
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// Drops diacritics, turns 0-9 into U+0660..U+0669, joins letters into their contextual presentation
// forms (lam-alef ligatures included) and reorders the whole text right to left as one line, so a
// multi-line text comes out with its last line first (labels stack such lines upwards).
std::string ShapeArabic(std::string_view utf8);

}  // namespace engine::text
