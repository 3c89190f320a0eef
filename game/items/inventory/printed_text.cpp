#include "game/items/inventory/printed_text.h"

#include "engine/text/utf8.h"

namespace game {

std::string PrintedText(std::string_view text) {
  if (HoldsBlockedWord(text)) return std::string(kBlockedPrintName);
  std::u32string letters = engine::text::DecodeUtf8(text);
  if (letters.size() > kMaxShownPrintLetters) letters.resize(kMaxShownPrintLetters);
  return engine::text::EncodeUtf8(letters);
}

}  // namespace game
