// Base64 written out here: OpenSSL's block decoder cannot tell padding from data.
#include "engine/crypto/base64.h"

#include <array>

namespace engine::crypto {
namespace {

// Converts between raw bytes and Base64 text. Encoding packs three bytes into a 24-bit number and
// cuts it into four 6-bit digits. Decoding first turns the whole text into digit values through a
// table built at compile time, then checks length and padding, and only then rebuilds bytes, so
// malformed text gives no partial result.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kPad = 64, kInvalid = 65, kSkip = 66;  // beyond the 64 digit values

constexpr std::array<int, 256> MakeValues() {
  std::array<int, 256> values{};
  for (auto& v : values) v = kInvalid;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
  values['='] = kPad;
  for (const char c : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(c)] = kSkip;
  return values;
}

constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(n >> shift) & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    // One leftover byte fills two digits, two fill three, and the unused low bits are zero. The
    // byte 0x41 gives n = 0x410000, digits 16 and 16, so "QQ==".
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits;  // alphabet values and pads, blanks dropped
  digits.reserve(text.size());
  for (const char c : text) {
    // The cast keeps a byte above 127 from becoming a negative index where char is signed.
    const int v = kValues[static_cast<unsigned char>(c)];
    if (v == kInvalid) return std::nullopt;
    if (v != kSkip) digits.push_back(static_cast<char>(v));
  }
  if (digits.size() % 4 != 0) return std::nullopt;
  std::size_t pads = 0;
  // Counting stops at three, enough to refuse the text below. With at most two pads the last group
  // keeps two or more digits, enough for one full byte.
  while (pads < digits.size() && pads < 3 &&
         static_cast<unsigned char>(digits[digits.size() - 1 - pads]) == kPad)
    ++pads;
  if (pads > 2) return std::nullopt;
  for (std::size_t i = 0; i + pads < digits.size(); ++i) {
    if (static_cast<unsigned char>(digits[i]) == kPad) return std::nullopt;
  }
  std::string out;
  out.reserve(digits.size() / 4 * 3);
  for (std::size_t i = 0; i < digits.size(); i += 4) {
    unsigned n = 0;
    int count = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int v = static_cast<unsigned char>(digits[i + k]);
      if (v == kPad) break;
      n |= static_cast<unsigned>(v) << (18 - 6 * k);
      ++count;
    }
    // n stays under 2^24, so this shift leaves one byte. Two digits before the pads give one byte,
    // three give two, four give three.
    out.push_back(static_cast<char>(n >> 16));
    if (count > 2) out.push_back(static_cast<char>((n >> 8) & 0xFF));
    if (count > 3) out.push_back(static_cast<char>(n & 0xFF));
  }
  return out;
}

}  // namespace engine::crypto
