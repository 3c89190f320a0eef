// What the game does with a text one player types and others may see (shirt and display prints, chest
// names): the blocked words of the settings, the one rule that keeps it a single value of a content
// text, and the escape that shows it as typed inside rich text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The settings list "blockedWords" (words separated by ","), empty entries left out.
std::vector<std::string> BlockedWords();
// True when the text contains a blocked word anywhere, letter case ignored.
bool HoldsBlockedWord(std::string_view text);

// The text without "|", "/" or control characters (a content text has no escape for them), cut to
// `limit` letters.
std::string CleanTypedValue(std::string_view text, int limit);

// The text shown as typed inside a rich-text label: no markup of it is taken as markup.
std::string EscapeRichText(std::string_view text);

}  // namespace game
