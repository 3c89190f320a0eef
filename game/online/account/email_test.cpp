// The e-mail rule, read character by character over code points.
#include "game/online/account/email_test.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/utf8.h"

namespace game {
namespace {

using Text = std::u32string_view;

// Combining marks that the C library does not count as letters.
constexpr std::array<std::pair<char32_t, char32_t>, 12> kMarks = {{{0x0300, 0x036F},
                                                                   {0x0483, 0x0489},
                                                                   {0x0591, 0x05BD},
                                                                   {0x0610, 0x061A},
                                                                   {0x064B, 0x065F},
                                                                   {0x06D6, 0x06ED},
                                                                   {0x1AB0, 0x1AFF},
                                                                   {0x1DC0, 0x1DFF},
                                                                   {0x20D0, 0x20FF},
                                                                   {0x3099, 0x309A},
                                                                   {0xFE00, 0xFE0F},
                                                                   {0xFE20, 0xFE2F}}};
// U+005F is listed for completeness of the set; IsWordCharacter answers it in its ASCII branch
// before this table is searched.
constexpr std::array<char32_t, 10> kConnectors = {0x005F, 0x203F, 0x2040, 0x2054, 0xFE33,
                                                  0xFE34, 0xFE4D, 0xFE4E, 0xFE4F, 0xFF3F};

// The locale is made once, on the first call, and kept for the life of the program. Without
// "C.UTF-8" the plain "C" locale stands in, and then letters beyond ASCII may no longer count as
// word characters.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return made ? made : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool IsWordCharacter(char32_t c) {
  if (IsAsciiLetter(c) || IsAsciiDigit(c)) return true;
  // Everything below 0x80 is settled here, so '+' or a space fails at once and the tables and the
  // locale are asked only about code points beyond ASCII.
  if (c < 0x80) return c == U'_';
  if (std::find(kConnectors.begin(), kConnectors.end(), c) != kConnectors.end()) return true;
  for (const auto& [low, high] : kMarks) {
    if (c >= low && c <= high) return true;
  }
  return iswalnum_l(static_cast<wint_t>(c), UnicodeLocale()) != 0;
}

bool IsWordOrDash(char32_t c) {
  return c == U'-' || IsWordCharacter(c);
}

// An empty run gives true, so callers check the length themselves first.
bool AllWordOrDash(Text run) {
  return std::all_of(run.begin(), run.end(), IsWordOrDash);
}

// Empty pieces are kept: "a..b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result therefore has at least one element, which IsDomain relies on for back(). The pieces
// are views into the caller's text and must not outlive it.
std::vector<Text> SplitDots(Text text) {
  std::vector<Text> parts;
  std::size_t start = 0;
  for (std::size_t dot = text.find(U'.'); dot != Text::npos; dot = text.find(U'.', start)) {
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "a.b" passes as two one-character runs and "7a" as a single run, but "7" alone fails because a
// lone character must be an ASCII letter. "a..b" fails on its empty middle run.
bool IsLocalPart(Text local) {
  const std::vector<Text> runs = SplitDots(local);
  if (runs.size() >= 2) {
    return std::all_of(runs.begin(), runs.end(), [](Text run) { return !run.empty() && AllWordOrDash(run); });
  }
  if (local.size() == 1) return IsAsciiLetter(local[0]);
  return local.size() >= 2 && AllWordOrDash(local);
}

// 250-255, 200-249, or one or two digits with an optional leading 0 or 1.
bool IsAddressNumber(Text number) {
  // This must come first: the indexing below needs exactly three digits.
  if (number.empty() || number.size() > 3 || !std::all_of(number.begin(), number.end(), IsAsciiDigit))
    return false;
  if (number.size() < 3) return true;
  if (number[0] == U'0' || number[0] == U'1') return true;
  if (number[0] != U'2') return false;
  // "255" passes and "256" fails here; "249" passes and "260" fails on the next line.
  if (number[1] == U'5') return number[2] <= U'5';
  return number[1] <= U'4';
}

// The letter and at least one more character are required: "a" fails, "a1" and "a-" pass.
bool IsLabel(Text label) {
  return label.size() >= 2 && IsAsciiLetter(label[0]) && AllWordOrDash(label.substr(1));
}

bool IsFinalLabel(Text label) {
  return label.size() >= 2 && label.size() <= 4 && std::all_of(label.begin(), label.end(), IsAsciiLetter);
}

bool IsDomain(Text domain) {
  const std::vector<Text> parts = SplitDots(domain);
  if (parts.size() == 4 && std::all_of(parts.begin(), parts.end(), IsAddressNumber)) return true;
  if (parts.size() < 2 || !IsFinalLabel(parts.back())) return false;
  // The final label was tested above and is left out here; the size check guarantees at least one
  // label in front of it.
  return std::all_of(parts.begin(), parts.end() - 1, IsLabel);
}

}  // namespace

bool TestEmail::IsEmail(std::optional<std::string_view> email) {
  if (!email) return false;
  // Decoding first makes the length rules count characters, not bytes.
  const std::u32string text = engine::text::DecodeUtf8(*email);
  const std::size_t at = text.find(U'@');
  if (at == std::u32string::npos || text.find(U'@', at + 1) != std::u32string::npos) return false;
  const Text whole(text);
  return IsLocalPart(whole.substr(0, at)) && IsDomain(whole.substr(at + 1));
}

}  // namespace game
