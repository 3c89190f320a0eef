// Shared helpers of the game manager.
#include "game/core/state/game_manager_helpers.h"

#include <algorithm>
#include <limits>

#include "engine/platform/local_clock.h"
#include "engine/text/utf8.h"

namespace game {
namespace {

// The text after the first occurrence of index, or nullopt when index does not occur.
std::optional<std::string_view> AfterKey(std::string_view data, std::string_view index) {
  // The first match wins, even inside a longer key: "ID:" in "petID:7|ID:3" leaves "7|ID:3". An
  // empty index matches at 0 and leaves the whole text.
  const std::size_t p = data.find(index);
  if (p == std::string_view::npos) return std::nullopt;
  return data.substr(p + index.size());
}

}  // namespace

std::optional<std::string> GetDataValue(std::optional<std::string_view> data,
                                        std::optional<std::string_view> index) {
  if (!data || !index) return std::nullopt;
  const auto rest = AfterKey(*data, *index);
  if (!rest) return std::nullopt;
  // In "name:Ana|level:5" the index "name:" gives "Ana". For "level:" no '|' follows, find returns
  // npos and substr takes the rest, "5". A key with nothing behind it gives an empty text, not
  // nullopt.
  return std::string(rest->substr(0, rest->find('|')));
}

std::optional<std::string> GetDataValueContainedGifts(std::string_view data, std::string_view index) {
  const auto rest = AfterKey(data, index);
  if (!rest) return std::nullopt;
  // Ends at "|gifts" instead of the first '|', so the value may contain bars itself: "a|b|gifts"
  // gives "a|b".
  return std::string(rest->substr(0, rest->find("|gifts")));
}

std::optional<std::string> GetDataValueWithoutRemoving(std::string_view data, std::string_view index) {
  const auto rest = AfterKey(data, index);
  if (!rest) return std::nullopt;
  return std::string(*rest);
}

engine::text::LocalTime GetNistTime(const DateHeaderFetcher& fetch, const std::string& url) {
  // An empty fetch function is treated like a page that gave no header; both end in
  // NetworkTimeError.
  const std::optional<std::string> header = fetch ? fetch(url) : std::nullopt;
  if (!header) throw NetworkTimeError("network time page could not be read");
  const auto utc = engine::text::ParseHttpDate(*header);
  if (!utc) throw NetworkTimeError("network time page sent a date header of an unknown form");
  return engine::LocalClock::ToLocal(*utc);
}

engine::text::Color32 getColor32(int C) {
  return engine::text::ColorFromPackedInt(C);
}

MultilineLayout InicializarTextoMultilinea(TextAnchor current, bool _arabe, bool alineacionIzquierda,
                                           bool middleCenter) {
  // Later flags override earlier ones, but only in the alignment: _arabe together with
  // middleCenter gives kMiddleCenter and still keeps the -1.0f.
  MultilineLayout layout{current, 1.0f};
  if (_arabe) layout = {TextAnchor::kUpperRight, -1.0f};
  if (alineacionIzquierda) layout.alignment = TextAnchor::kUpperLeft;
  if (middleCenter) layout.alignment = TextAnchor::kMiddleCenter;
  return layout;
}

int CuentaCaracteres(std::string_view word, std::string_view countableLetters) {
  // Both texts are decoded so that whole characters are compared: "ñ" takes two bytes in UTF-8 but
  // counts once. Repeats count each time, so "banana" with "a" gives 3.
  const std::u32string letters = engine::text::DecodeUtf8(countableLetters);
  const std::u32string characters = engine::text::DecodeUtf8(word);
  return static_cast<int>(std::count_if(characters.begin(), characters.end(), [&letters](char32_t c) {
    return letters.find(c) != std::u32string::npos;
  }));
}

bool JsonDataContainsKey(const engine::text::Json* data, std::string_view key) {
  return data != nullptr && engine::text::JsonContainsKey(*data, key);
}

int UnitOperation(int a, int b) {
  // Subtracting in the wider type avoids signed overflow; the lowest int minus 1 is then clamped
  // back to the lowest int.
  const long long difference = static_cast<long long>(a) - b;
  return static_cast<int>(
      std::clamp<long long>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
