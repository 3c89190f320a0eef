// What a custom shirt or display shows of its typed text: the blocked words of the settings
// ("blockedWords", lower-case words separated by ",") turn the whole print into the fixed name.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kBlockedPrintName = "Morvel";
// Typed prints are shorter; a longer text (a gift from a changed game) shows its start only.
inline constexpr std::size_t kMaxShownPrintLetters = 64;

// True when the text contains a blocked word anywhere, letter case ignored.
bool HoldsBlockedWord(std::string_view text);
// The text (its first kMaxShownPrintLetters letters), or the fixed name when it holds a blocked word.
std::string PrintedText(std::string_view text);

}  // namespace game
