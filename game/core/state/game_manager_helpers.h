// Shared stateless helpers of the game manager: DataValueRecord readers, network time, colours, layout.
#pragma once

#include "engine/render/text_layout.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/color_text.h"
#include "engine/text/date_time_text.h"
#include "engine/text/json.h"

namespace game {

// DataValueRecord readers ("a:1|b:2"). The key is found at its first occurrence anywhere in the text,
// also inside another key ("n:" matches in "|cn:"). A key that does not occur gives nullopt.

// The value after the key up to the next "|"; nullopt also when data or index is no text.
std::optional<std::string> GetDataValue(std::optional<std::string_view> data,
                                        std::optional<std::string_view> index);
// The text after the key up to the gifts marker "|gifts" (or the end).
std::optional<std::string> GetDataValueContainedGifts(std::string_view data, std::string_view index);
// The whole text after the key, bars included.
std::optional<std::string> GetDataValueWithoutRemoving(std::string_view data, std::string_view index);

// Network time: the Date header of the network-time page, read as universal time, given as local time.
struct NetworkTimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Blocking GET of url giving the reply's Date header, whatever its status; nullopt on a transport failure
// (no connection, time-out) or a reply without one. The fetcher must bound its wait.
using DateHeaderFetcher = std::function<std::optional<std::string>(const std::string& url)>;
// Throws NetworkTimeError on a transport failure or a header off the "ddd, dd MMM yyyy HH:mm:ss 'GMT'" form.
engine::text::LocalTime GetNistTime(const DateHeaderFetcher& fetch, const std::string& url);

// Red from bits 16-23, green 8-15, blue 0-7, alpha 255.
engine::text::Color32 getColor32(int C);

// Label layout for multi-line texts.
using TextAnchor = engine::TextAnchor;
struct MultilineLayout {
  TextAnchor alignment;
  float lineSpacing;
};
// Arabic: upper right with line spacing -1 (reversed lines stack upwards), else spacing 1 and the
// alignment kept; then upper left if asked, then middle centre if asked (a later step wins).
MultilineLayout InicializarTextoMultilinea(TextAnchor current, bool _arabe, bool alineacionIzquierda,
                                           bool middleCenter);

// The characters of word that occur in countableLetters, each counted once per occurrence in word.
int CuentaCaracteres(std::string_view word, std::string_view countableLetters);

// True when data is an object holding key; false when data is missing or not an object.
bool JsonDataContainsKey(const engine::text::Json* data, std::string_view key);
inline bool JsonDataContainsKey(const engine::text::Json& data, std::string_view key) {
  return JsonDataContainsKey(&data, key);
}
// A tree of another JSON type would be copied whole on every test.
template <engine::text::OtherJsonType T>
bool JsonDataContainsKey(const T& data, std::string_view key) = delete;

// a - b (balances after a purchase); held to the int range instead of overflowing.
int UnitOperation(int a, int b);

}  // namespace game
