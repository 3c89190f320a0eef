/*
 * Cuts typed text to a length fit for display, or replaces it whole when a word of the settings
 * list occurs in it.
 */
#include "game/items/inventory/printed_text.h"

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "game/core/state/game_settings.h"

namespace game {

bool HoldsBlockedWord(std::string_view text) {
  std::string_view words = GameSettings::Get().Get("blockedWords");
  while (!words.empty()) {
    const std::size_t comma = words.find(',');
    const std::string_view word = words.substr(0, comma);
    if (!word.empty() && engine::text::ContainsIgnoreCase(text, word)) return true;
    if (comma == std::string_view::npos) break;
    words.remove_prefix(comma + 1);
  }
  return false;
}

std::string PrintedText(std::string_view text) {
  // The check reads the whole text before the cut, so a blocked word past letter 64 still replaces
  // the print.
  if (HoldsBlockedWord(text)) return std::string(kBlockedPrintName);
  std::u32string letters = engine::text::DecodeUtf8(text);
  if (letters.size() > kMaxShownPrintLetters) letters.resize(kMaxShownPrintLetters);
  return engine::text::EncodeUtf8(letters);
}

}  // namespace game
