// The catalogue reader. Each start reads thousands of entries, so the plain form the content tool writes
// (ASCII strings without escapes, integers, booleans) is scanned straight into entries; a text using
// anything else is handed whole to the JSON library, which gives the same entries or the error.
#include "game/items/catalogue/catalogue_reader.h"

#include <array>
#include <climits>
#include <stdexcept>
#include <variant>

#include "engine/text/json.h"

namespace game {
namespace {

using Member = std::variant<int CatalogueEntry::*, bool CatalogueEntry::*, std::string CatalogueEntry::*>;

// Turns the catalogue text into entries by one of two roads that must agree. ReadCatalogue runs
// PlainScanner over the text first; when that meets something outside the plain form, its entries
// are dropped and ReadThroughDocument starts again from the whole text. Both roads take their keys
// and types from kFields, leave out an object without a valid id, and let NoteFault record the
// first value missing from an object they keep. A change to what counts as valid has to be made in
// FieldValue and ReadValue alike.
struct Field {
  std::string_view key;
  Member member;
};

// The twelve values in the catalogue's own order; the first fault in this order is the one reported.
const std::array<Field, 12> kFields{{
    {"id", &CatalogueEntry::id},
    {"name", &CatalogueEntry::name},
    {"cost", &CatalogueEntry::cost},
    {"type", &CatalogueEntry::type},
    {"canBeSold", &CatalogueEntry::canBeSold},
    {"canBeGifted", &CatalogueEntry::canBeGifted},
    {"stackable", &CatalogueEntry::stackable},
    {"icon", &CatalogueEntry::icon},
    {"reference", &CatalogueEntry::reference},
    {"referenceMaterial", &CatalogueEntry::referenceMaterial},
    {"inventory", &CatalogueEntry::inventory},
    {"sType", &CatalogueEntry::sType},
}};
// Position of "id" in kFields. It has to follow that row if the table is reordered, since both
// roads use it to decide whether an object is kept.
constexpr std::size_t kIdField = 0;

// `expected` is tried first: entries written by the content tool keep the catalogue's order.
int FieldIndex(std::string_view key, std::size_t expected) {
  // After "id" (index 0) the caller passes 1, so "name" matches without a search. The size test
  // covers 12, which is passed after "sType".
  if (expected < kFields.size() && kFields[expected].key == key) return static_cast<int>(expected);
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (kFields[i].key == key) return static_cast<int>(i);
  return -1;
}

// Takes the wanted type from the member pointer's alternative, so a "cost" given as text yields:
// "cost" is missing or not a 32-bit integer.
std::string FaultOf(const Field& field) {
  const char* wanted = std::holds_alternative<int CatalogueEntry::*>(field.member)    ? "a 32-bit integer"
                       : std::holds_alternative<bool CatalogueEntry::*>(field.member) ? "true or false"
                                                                                      : "a string";
  return "\"" + std::string(field.key) + "\" is missing or not " + wanted;
}

// Which of the twelve values an entry holds with the right type (the last of a repeated key counts).
using FieldsFound = std::array<bool, 12>;

// Leaves `fault` empty when all twelve were found. A faulty entry is still kept, so the reason can
// be reported when its item is asked for.
void NoteFault(const FieldsFound& found, CatalogueEntry& entry) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (!found[i]) {
      entry.fault = FaultOf(kFields[i]);
      return;
    }
  }
}

bool InIntRange(long long value) {
  return value >= INT_MIN && value <= INT_MAX;
}

// ---- the plain form ----

// Bytes a plain string holds as they are: no quote, backslash, control or non-ASCII byte.
constexpr std::array<bool, 256> MakePlainBytes() {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}
constexpr std::array<bool, 256> kPlainBytes = MakePlainBytes();

class PlainScanner {
 public:
  explicit PlainScanner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  // False when the text is anything but a plain catalogue; `entries` is then to be thrown away.
  bool Read(std::vector<CatalogueEntry>& entries) {
    if (!Take('[')) return false;
    if (!Take(']')) {
      do {
        if (!Element(entries)) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    // Anything but white space after the closing bracket makes the text not plain, and the library
    // then judges it.
    SkipSpace();
    return at_ == end_;
  }

 private:
  static constexpr int kMaxDepth = 32;

  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }
  // Gives '\0' at the end of the text, which matches no character the scanner asks for, so callers
  // need no end test of their own.
  char Peek() {
    SkipSpace();
    return at_ == end_ ? '\0' : *at_;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

  // `out` points into the scanned text and is no copy. Stopping at the end or at a byte that is
  // not plain, such as a backslash, gives false.
  bool String(std::string_view& out) {
    if (!Take('"')) return false;
    const char* start = at_;
    while (at_ != end_ && kPlainBytes[static_cast<unsigned char>(*at_)]) ++at_;
    if (at_ == end_ || *at_ != '"') return false;
    out = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
  }

  // JSON number grammar; `integral` when it has no fraction or exponent, `value` then when it fits.
  bool Number(bool& integral, long long& value, bool& fits) {
    SkipSpace();
    const bool negative = at_ != end_ && *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || *at_ < '0' || *at_ > '9') return false;
    const char* digits = at_;
    // A leading zero stands alone in JSON: in 012 the scan stops after the 0, and the caller then
    // fails on the 1 where a comma or bracket is due.
    if (*at_ == '0') {
      ++at_;
    } else {
      while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
    }
    const std::size_t count = static_cast<std::size_t>(at_ - digits);
    integral = true;
    if (at_ != end_ && *at_ == '.') {
      integral = false;
      if (!Digits()) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      integral = false;
      if (at_ + 1 != end_ && (at_[1] == '+' || at_[1] == '-')) ++at_;
      if (!Digits()) return false;
    }
    // Eighteen digits stay below 10^18, so the sum below cannot overflow a long long. Longer
    // numbers are outside int anyway, so knowing that they do not fit is enough.
    fits = integral && count <= 18;
    value = 0;
    if (fits)
      for (const char* d = digits; d != digits + count; ++d) value = value * 10 + (*d - '0');
    if (negative) value = -value;
    return true;
  }
  // Skips the character before them, then one or more digits.
  bool Digits() {
    ++at_;
    const char* start = at_;
    while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
    return at_ != start;
  }

  // Does not look at what follows: in trueX the word matches, and the caller's next Take fails on
  // the X.
  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
      return false;
    at_ += word.size();
    return true;
  }

  // Any value, read and dropped.
  bool SkipValue(int depth) {
    // Each nested array or object is a recursive call; past 32 levels the text is given up as not
    // plain.
    if (depth > kMaxDepth) return false;
    std::string_view text;
    bool integral = false, fits = false;
    long long number = 0;
    switch (Peek()) {
      case '"':
        return String(text);
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      case '[':
        ++at_;
        if (Take(']')) return true;
        do {
          if (!SkipValue(depth + 1)) return false;
        } while (Take(','));
        return Take(']');
      case '{':
        ++at_;
        if (Take('}')) return true;
        do {
          if (!String(text) || !Take(':') || !SkipValue(depth + 1)) return false;
        } while (Take(','));
        return Take('}');
      default:
        return Number(integral, number, fits);
    }
  }

  bool Element(std::vector<CatalogueEntry>& entries) {
    // An element that is not an object adds no entry, but its syntax is still checked, because a
    // broken text has to end in the library's error.
    if (Peek() != '{') return SkipValue(1);
    ++at_;
    CatalogueEntry entry;
    FieldsFound found{};
    std::size_t expected = 0;
    if (!Take('}')) {
      do {
        std::string_view key;
        if (!String(key) || !Take(':')) return false;
        const int index = FieldIndex(key, expected);
        // An unknown key has index -1 and so gives 0: the next guess starts again at "id".
        expected = static_cast<std::size_t>(index + 1);
        if (!(index < 0 ? SkipValue(2) : FieldValue(kFields[index].member, entry, found[index])))
          return false;
      } while (Take(','));
      if (!Take('}')) return false;
    }
    if (!found[kIdField]) return true;
    NoteFault(found, entry);
    entries.push_back(std::move(entry));
    return true;
  }

  bool FieldValue(const Member& member, CatalogueEntry& entry, bool& ok) {
    // Cleared first so that the last of a repeated key decides: "id": 5 followed by "id": "x"
    // leaves the id not found and the object out.
    ok = false;
    const char next = Peek();
    if (const auto* integer = std::get_if<int CatalogueEntry::*>(&member)) {
      // A value of another type is no scan failure. It is skipped with `ok` still false, while
      // returning false would give up the whole text.
      if (next != '-' && (next < '0' || next > '9')) return SkipValue(2);
      bool integral = false, fits = false;
      long long value = 0;
      if (!Number(integral, value, fits)) return false;
      // 3000000000 fits a long long but not an int, and 5.0 is not integral; both leave the value
      // not found.
      ok = fits && InIntRange(value);
      if (ok) entry.*(*integer) = static_cast<int>(value);
      return true;
    }
    if (const auto* flag = std::get_if<bool CatalogueEntry::*>(&member)) {
      if (next != 't' && next != 'f') return SkipValue(2);
      ok = true;
      entry.*(*flag) = next == 't';
      return Word(next == 't' ? "true" : "false");
    }
    if (next != '"') return SkipValue(2);
    std::string_view text;
    if (!String(text)) return false;
    ok = true;
    // The assignment copies the characters, so the entries do not depend on the text after the
    // read.
    entry.*std::get<std::string CatalogueEntry::*>(member) = text;
    return true;
  }

  const char* at_;
  const char* end_;
};

// ---- any other form, through the JSON library ----

bool ReadValue(const engine::text::Json& value, const Member& member, CatalogueEntry& entry) {
  if (const auto* integer = std::get_if<int CatalogueEntry::*>(&member)) {
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a long long would
    // come out as -1 and pass the range test.
    if (value.is_number_unsigned()) {
      if (value.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
    } else if (!value.is_number_integer() || !InIntRange(value.get<long long>())) {
      return false;
    }
    entry.*(*integer) = value.get<int>();
    return true;
  }
  if (const auto* flag = std::get_if<bool CatalogueEntry::*>(&member)) {
    if (!value.is_boolean()) return false;
    entry.*(*flag) = value.get<bool>();
    return true;
  }
  if (!value.is_string()) return false;
  entry.*std::get<std::string CatalogueEntry::*>(member) = value.get<std::string>();
  return true;
}

std::vector<CatalogueEntry> ReadThroughDocument(std::string_view jsonText) {
  // A text that cannot be parsed becomes a null value and so ends in the same error as valid JSON
  // that is not an array.
  const engine::text::Json parsed = engine::text::ParseJson(jsonText).value_or(engine::text::Json());
  if (!parsed.is_array()) throw std::runtime_error("the item catalogue is not a JSON array");
  std::vector<CatalogueEntry> entries;
  for (const auto& element : parsed) {
    if (!element.is_object()) continue;
    CatalogueEntry entry;
    FieldsFound found{};
    // Goes by the rows of kFields and not by the object's members, so keys outside the table are
    // ignored.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      const auto value = element.find(kFields[i].key);
      found[i] = value != element.end() && ReadValue(*value, kFields[i].member, entry);
    }
    if (!found[kIdField]) continue;
    NoteFault(found, entry);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

std::vector<CatalogueEntry> ReadCatalogue(std::string_view jsonText) {
  std::vector<CatalogueEntry> entries;
  // A guess of one entry per 256 bytes, to save regrowing; a wrong guess costs only some memory or
  // time.
  entries.reserve(jsonText.size() / 256);
  if (PlainScanner(jsonText).Read(entries)) return entries;
  return ReadThroughDocument(jsonText);
}

}  // namespace game
