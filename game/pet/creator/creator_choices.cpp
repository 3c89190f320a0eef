// The creator's style names and name rules.
#include "game/pet/creator/creator_choices.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace game {

// Checks text from the creator against fixed tables and rules, keeping no state of its own. Style
// numbers and style names are worked out from the same runs, so a name listed by CreatorStyleNames
// is accepted by CreatorStyleNumber. Text that does not fit gives an empty result or false.
std::optional<int> CreatorStyleNumber(const CreatorPart& part, std::string_view styleName) {
  if (!styleName.starts_with(part.prefix)) return std::nullopt;
  const std::string_view digits = styleName.substr(part.prefix.size());
  // Gives a number a single spelling, while "patron0" still passes. Three digits at most also keep
  // the conversion from overflowing.
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == '0'))
    return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Runs may leave gaps: "eyes25" falls between 20 and 30 and gives none.
  for (const StyleRun& run : part.runs)
    if (number >= run.from && number <= run.to) return number;
  return std::nullopt;
}

std::vector<std::string> CreatorStyleNames(const CreatorPart& part) {
  std::vector<std::string> names;
  for (const StyleRun& run : part.runs)
    for (int n = run.from; n <= run.to; ++n) names.push_back(std::string(part.prefix) + std::to_string(n));
  return names;
}

std::optional<int> PaletteNumber(std::string_view name) {
  const auto found = std::find(kPaletteNames.begin(), kPaletteNames.end(), name);
  if (found == kPaletteNames.end()) return std::nullopt;
  // Palette numbers start at 1, so "black" at index 0 gives 1.
  return static_cast<int>(found - kPaletteNames.begin()) + 1;
}

namespace {

bool IsBlankOrControl(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case U' ':
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
    case 0x200B:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace

bool IsAcceptablePetName(std::string_view name) {
  if (name.empty()) return false;
  const std::u32string letters = engine::text::DecodeUtf8(name);
  if (engine::text::EncodeUtf8(letters) != name) return false;  // bad bytes decode to U+FFFD
  // Counts code points, not bytes, so accented letters do not use up the limit faster.
  if (letters.size() > kMaxPetNameLetters) return false;
  return std::none_of(letters.begin(), letters.end(),
                      [](char32_t c) { return IsBlankOrControl(c) || c == U'|' || c == U';'; });
}

}  // namespace game
