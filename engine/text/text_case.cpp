// Simple (one-to-one) case mapping for the scripts the game's texts use.
#include "engine/text/text_case.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

// Latin Extended-A pairs: upper case on the even code point, except the two odd-upper runs.
bool IsOddUpperRun(char32_t c) {
  // In these runs 0x139 is upper case and 0x13A its lower case, the reverse of the parity
  // elsewhere in the block.
  return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

// The excluded code points have no partner one step away. Of these, 0x130, 0x131 and 0x178 get
// their own lines in the mappings; the others stay unchanged.
bool InPairedLatin(char32_t c) {
  return c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 &&
         c != 0x17F;
}

template <char32_t (*Map)(char32_t)>
std::string MapText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Each invalid byte comes out as U+FFFD, three bytes long, so the result can outgrow the
  // reserved size.
  for (const char32_t c : DecodeUtf8(utf8)) AppendUtf8(out, Map(c));
  return out;
}

}  // namespace

char32_t SimpleLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  // 0xD7 is the multiplication sign, not a letter, and 0x3A2 is an unassigned gap in the Greek
  // capitals.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F)) {
    return c + 0x20;
  }
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c == 0x130) return 'i';
  if (c == 0x178) return 0xFF;
  if (InPairedLatin(c)) {
    // For example 0x100 is even and becomes 0x101, while 0x139 is odd inside a run and becomes
    // 0x13A.
    const bool upper = IsOddUpperRun(c) ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? c + 1 : c;
  }
  return c;
}

char32_t SimpleUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
      (c >= 0x430 && c <= 0x44F)) {
    return c - 0x20;
  }
  // Subtracting 0x20 would land on the unassigned 0x3A2. Both small sigmas share one capital, so
  // lowering the result gives 0x3C3, not the final form.
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  if (InPairedLatin(c)) {
    const bool lower = IsOddUpperRun(c) ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? c - 1 : c;
  }
  return c;
}

std::string ToLowerInvariant(std::string_view utf8) {
  return MapText<SimpleLower>(utf8);
}

std::string ToUpperInvariant(std::string_view utf8) {
  return MapText<SimpleUpper>(utf8);
}

bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle) {
  std::u32string h = DecodeUtf8(haystack), n = DecodeUtf8(needle);
  // Upper case is used for comparing because it makes final and ordinary sigma equal. The mapping
  // is one-to-one, so it can be done in place.
  std::transform(h.begin(), h.end(), h.begin(), SimpleUpper);
  std::transform(n.begin(), n.end(), n.begin(), SimpleUpper);
  return h.find(n) != std::u32string::npos;
}

}  // namespace engine::text
