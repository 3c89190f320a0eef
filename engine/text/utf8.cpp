// A small strict UTF-8 codec (no overlong forms, no surrogates).
#include "engine/text/utf8.h"

#include "engine/base/utf8_check.h"

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one sequence at i; advances i past it (one byte on an invalid start).
char32_t DecodeOne(std::string_view s, std::size_t& i) {
  const std::size_t length = Utf8SequenceLength(s, i);
  if (length == 0) {
    // Moving on by a single byte lets decoding pick up again at the next valid start, and
    // guarantees that the loop in DecodeUtf8 ends.
    ++i;
    return kReplacement;
  }
  // Indexed by sequence length, the mask strips the length marker from the lead byte. For C3 A9,
  // 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = static_cast<unsigned char>(s[i]) & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += length;
  return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound and the string never
  // has to grow.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) out.push_back(DecodeOne(utf8, i));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past the Unicode range have no valid UTF-8 form, so they are replaced
  // before a length is chosen.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // The reverse of decoding: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  // Exact for ASCII only; other code points take two to four bytes and make the string grow.
  out.reserve(codePoints.size());
  for (const char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

}  // namespace engine::text
