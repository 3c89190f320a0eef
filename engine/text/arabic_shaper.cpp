// The Arabic shaper on FriBidi: its log2vis does the joining, the shaping and the reordering.
#include "engine/text/arabic_shaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool IsDiacritic(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
         (c >= 0x06EA && c <= 0x06ED);
}

std::vector<FriBidiChar> Prepare(std::string_view utf8) {
  std::vector<FriBidiChar> logical;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (IsDiacritic(c)) continue;
    if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    logical.push_back(static_cast<FriBidiChar>(c));
  }
  return logical;
}

}  // namespace

std::string ShapeArabic(std::string_view utf8) {
  std::vector<FriBidiChar> logical = Prepare(utf8);
  if (logical.empty()) return "";
  std::vector<FriBidiChar> visual(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  const auto length = static_cast<FriBidiStrIndex>(logical.size());
  if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0) {
    return std::string(utf8);  // FriBidi only fails on memory; show the text unshaped rather than nothing
  }
  std::u32string out;
  out.reserve(visual.size());
  for (const FriBidiChar c : visual) {
    if (c != FRIBIDI_CHAR_FILL) out.push_back(static_cast<char32_t>(c));  // the alef half of a ligature
  }
  return EncodeUtf8(out);
}

}  // namespace engine::text
