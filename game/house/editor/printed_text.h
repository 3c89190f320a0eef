// What a custom shirt or display shows of its typed text: the blocked words of the settings
// ("blockedWords", lower-case words separated by ",") turn the whole print into the fixed name.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kBlockedPrintName = "Morvel";

// True when the text contains a blocked word anywhere, letter case ignored.
bool HoldsBlockedWord(std::string_view text);
// The text itself, or the fixed name when it holds a blocked word.
std::string PrintedText(std::string_view text);

}  // namespace game
