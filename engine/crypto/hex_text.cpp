// Blowfish hex text: the zero fill, the hex step and the lenient hex reading around the raw cipher, which
// runs over the whole text at once so it can work on several blocks side by side.
#include "engine/crypto/hex_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/utf8_bytes.h"

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = 8;

// '0'-'9' are 0-9, letters of either case are 10-35, anything else is 0.
constexpr std::array<unsigned char, 256> MakeDigitValues() {
  std::array<unsigned char, 256> values{};
  for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<unsigned char>(c - '0');
  for (int c = 'a'; c <= 'z'; ++c) values[c] = static_cast<unsigned char>(c - 'a' + 10);
  for (int c = 'A'; c <= 'Z'; ++c) values[c] = static_cast<unsigned char>(c - 'A' + 10);
  return values;
}

constexpr std::array<unsigned char, 256> kDigitValues = MakeDigitValues();
constexpr char kHex[] = "0123456789abcdef";

inline std::uint32_t ReadWord(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

inline void WriteHexWord(char* out, std::uint32_t w) {
  for (int i = 7; i >= 0; --i, w >>= 4) out[i] = kHex[w & 0x0F];
}

constexpr bool IsHexDigit(unsigned c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every pair of characters as one 16-bit index, so each byte of a long text costs one lookup: the byte the
// lenient reading gives, and kNotHexPair when either character is not a hex digit.
constexpr std::uint16_t kNotHexPair = 0x100;

const std::array<std::uint16_t, 65536>& PairValues() {
  static const std::array<std::uint16_t, 65536> values = [] {
    std::array<std::uint16_t, 65536> pairs{};
    for (unsigned high = 0; high < 256; ++high)
      for (unsigned low = 0; low < 256; ++low)
        pairs[high << 8 | low] =
            static_cast<std::uint16_t>(((kDigitValues[high] * 16 + kDigitValues[low]) & 0xFF) |
                                       (IsHexDigit(high) && IsHexDigit(low) ? 0 : kNotHexPair));
    return pairs;
  }();
  return values;
}

inline std::uint16_t ReadHexPair(const std::array<std::uint16_t, 65536>& pairs, const char* pair) {
  return pairs[static_cast<unsigned char>(pair[0]) << 8 | static_cast<unsigned char>(pair[1])];
}

// Bytes [from, to) of the text, a whole number of blocks unless `to` ends it, read and deciphered in
// place; returns whether any pair in them was not two hex digits.
bool DecipherRange(const BlowfishKey& schedule, std::string_view hex, unsigned char* data, std::size_t from,
                   std::size_t to) {
  const auto& pairs = PairValues();
  const std::size_t readable = std::min(to, hex.size() / 2);
  unsigned flags = 0;
  for (std::size_t i = from; i < readable; ++i) {
    const std::uint16_t pair = ReadHexPair(pairs, hex.data() + 2 * i);
    flags |= pair;
    data[i] = static_cast<unsigned char>(pair & 0xFF);
  }
  schedule.DecryptBlocks(data + from, to - from);
  return (flags & kNotHexPair) != 0;
}

// The text's bytes zero-filled to whole blocks and deciphered; `notHex` gathers whether any pair was not
// two hex digits.
std::string DecipheredBytes(const BlowfishKey& schedule, std::string_view hex, bool& notHex) {
  const std::size_t blocks = (hex.size() / 2 + kBlock - 1) / kBlock;
  std::string bytes(blocks * kBlock, '\0');  // zero fill of the last block
  notHex = DecipherRange(schedule, hex, reinterpret_cast<unsigned char*>(bytes.data()), 0, bytes.size());
  return bytes;
}

// Below this a part costs more to hand over than to run. A long text is cut finer than one part a thread,
// so threads that start late still take their share.
constexpr std::size_t kLeastPartBytes = 8 * 1024;
constexpr std::size_t kMostParts = 32;

std::string DecipheredBytesInParts(const BlowfishKey& schedule, std::string_view hex, bool& notHex,
                                   const PartsRunner& runParts) {
  const std::size_t blocks = (hex.size() / 2 + kBlock - 1) / kBlock;
  std::string bytes(blocks * kBlock, '\0');
  const std::size_t parts = std::clamp<std::size_t>(bytes.size() / kLeastPartBytes, 1, kMostParts);
  const std::size_t blocksPerPart = (blocks + parts - 1) / parts;
  std::array<bool, kMostParts> partNotHex{};
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  runParts(parts, [&](std::size_t part) {
    const std::size_t from = std::min(part * blocksPerPart, blocks) * kBlock;
    const std::size_t to = std::min((part + 1) * blocksPerPart, blocks) * kBlock;
    partNotHex[part] = DecipherRange(schedule, hex, data, from, to);
  });
  notHex = std::find(partNotHex.begin(), partNotHex.end(), true) != partNotHex.end();
  return bytes;
}

bool IsAscii(std::string_view text) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    any |= word;
  }
  for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & 0x8080808080808080ull) == 0;
}

// Drops every NUL; keeps valid UTF-8 and turns other bytes into '?'. Plain ASCII stays in place.
// A text usually holds NULs only in the zero fill of its last block, so the search starts at the first.
std::string CleanText(std::string bytes) {
  const void* firstNul = std::memchr(bytes.data(), '\0', bytes.size());  // NOLINT: a search, not a copy
  if (firstNul) {
    std::size_t kept = static_cast<std::size_t>(static_cast<const char*>(firstNul) - bytes.data());
    for (std::size_t i = kept; i < bytes.size(); ++i)
      if (bytes[i] != '\0') bytes[kept++] = bytes[i];
    bytes.resize(kept);
  }
  return IsAscii(bytes) ? bytes : Utf8OrQuestionMarks(bytes);
}

}  // namespace

std::string EncryptHexText(std::string_view key, std::string_view text) {
  const BlowfishKey schedule(key);
  const std::size_t blocks = (text.size() + kBlock - 1) / kBlock;
  std::string bytes(blocks * kBlock, '\0');  // zero fill of the last block
  if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  schedule.EncryptBlocks(data, bytes.size());
  std::string hex(bytes.size() * 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); i += 4) WriteHexWord(hex.data() + 2 * i, ReadWord(data + i));
  return hex;
}

std::string DecryptHexText(std::string_view key, std::string_view hex) {
  return DecryptHexText(BlowfishKey(key), hex);
}

std::string DecryptHexText(const BlowfishKey& schedule, std::string_view hex) {
  bool notHex = false;
  return CleanText(DecipheredBytes(schedule, hex, notHex));
}

std::optional<std::string> DecryptStrictHexText(const BlowfishKey& schedule, std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  bool notHex = false;
  std::string bytes = DecipheredBytes(schedule, hex, notHex);
  if (notHex) return std::nullopt;
  return CleanText(std::move(bytes));
}

std::optional<std::string> DecryptStrictHexText(const BlowfishKey& schedule, std::string_view hex,
                                                const PartsRunner& runParts) {
  if (hex.size() % 2 != 0) return std::nullopt;
  bool notHex = false;
  std::string bytes = DecipheredBytesInParts(schedule, hex, notHex, runParts);
  if (notHex) return std::nullopt;
  return CleanText(std::move(bytes));
}

}  // namespace engine::crypto
