/*
 * Filters and escapes player-typed text through independent functions that keep no state between
 * calls. The blocked-word check rebuilds its list from the settings on each call, while cleaning
 * works on decoded code points and escaping on raw bytes.
 */
#include "game/core/state/typed_text.h"

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "game/core/state/game_settings.h"

namespace game {

std::vector<std::string> BlockedWords() {
  std::vector<std::string> words;
  std::string_view list = GameSettings::Get().Get("blockedWords");
  while (!list.empty()) {
    // Entries are taken as written, without trimming: "a,, b" gives "a" and " b". Dropping empty
    // ones matters to HoldsBlockedWord, since an empty word could match any text.
    const std::size_t comma = list.find(',');
    if (const std::string_view word = list.substr(0, comma); !word.empty()) words.emplace_back(word);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return words;
}

bool HoldsBlockedWord(std::string_view text) {
  for (const std::string& word : BlockedWords())
    if (engine::text::ContainsIgnoreCase(text, word)) return true;
  return false;
}

std::string CleanTypedValue(std::string_view text, int limit) {
  std::u32string kept;
  for (char32_t c : engine::text::DecodeUtf8(text)) {
    if (c < 0x20 || c == 0x7F || c == U'|' || c == U'/') continue;
    // Tested after the filter, so dropped characters do not use up the limit: "a|bc" with limit 2
    // gives "ab".
    if (static_cast<int>(kept.size()) == limit) break;
    kept.push_back(c);
  }
  return engine::text::EncodeUtf8(kept);
}

std::string EscapeRichText(std::string_view text) {
  // Each "<" alone in a plain run: no tag can begin inside the text, nor can it end the plain run.
  std::string escaped;
  // Going byte by byte cannot split a letter, because in UTF-8 the byte of "<" never occurs inside
  // a multi-byte character.
  for (char c : text) {
    if (c == '<')
      escaped += "<noparse><</noparse>";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace game
