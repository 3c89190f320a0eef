// JSON on nlohmann-json, insertion-ordered so records keep the order they were declared in.
#pragma once

#include <concepts>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::text {

// The one type of documents (saves, replies, tables, preference files).
using Json = nlohmann::ordered_json;

// A JSON value of another nlohmann type: handing it to a function taking Json would convert it, a deep
// copy of the whole document on every call, so the helpers below refuse it at compile time.
template <class T>
concept OtherJsonType = nlohmann::detail::is_basic_json<T>::value && !std::same_as<T, Json>;

// Far deeper than any document of the game (a save nests three levels, a scene a few dozen): a text
// nested deeper is refused before its tree is built, so no recursive walk, copy or destruction of a
// tree can run out of stack on outside input.
inline constexpr std::size_t kMaxJsonDepth = 512;

// nullopt when the text is not one whole JSON value or nests deeper than kMaxJsonDepth.
std::optional<Json> ParseJson(std::string_view text);
// The same as a keyed tree (members found by key, not in written order).
std::optional<nlohmann::json> ParseKeyedJson(std::string_view text);

// The same, throwing JsonReadError instead of giving none.
struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
nlohmann::json ParseKeyedJsonOrThrow(std::string_view text);

// The text is one whole JSON value within kMaxJsonDepth; no tree is built.
bool AcceptsJson(std::string_view text);

// The validity test of saves and downloads: the trimmed text starts and ends with braces or brackets
// and parses completely.
bool IsValidJson(std::string_view text);

// Counts the nesting of a SAX parse: Enter() is false past kMaxJsonDepth.
class JsonDepth {
 public:
  bool Enter() {
    tooDeep_ = tooDeep_ || ++depth_ > kMaxJsonDepth;
    return !tooDeep_;
  }
  void Leave() { --depth_; }
  bool tooDeep() const { return tooDeep_; }

 private:
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
};

// True only when data is an object holding key.
bool JsonContainsKey(const Json& data, std::string_view key);
template <OtherJsonType T>
bool JsonContainsKey(const T& data, std::string_view key) = delete;

// A value as text: strings as they are, integers in decimal, floats in their shortest form, bools as
// "True"/"False", null as "", arrays and objects as compact JSON.
std::string JsonValueToText(const Json& value);
template <OtherJsonType T>
std::string JsonValueToText(const T& value) = delete;

// A number, or a text holding a decimal number, as double; anything else gives 0.
double JsonToDecimal(const Json& value);
template <OtherJsonType T>
double JsonToDecimal(const T& value) = delete;

// A float written in its shortest decimal form, so that it reads back to the same float.
Json JsonFromFloat(float value);

// Compact text (no blanks), keys in insertion order, UTF-8 kept as it is.
std::string DumpCompact(const Json& value);
template <OtherJsonType T>
std::string DumpCompact(const T& value) = delete;

}  // namespace engine::text
