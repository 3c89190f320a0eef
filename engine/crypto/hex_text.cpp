// Blowfish hex text: the zero fill, the hex step and the lenient hex reading around the raw cipher.
#include "engine/crypto/hex_text.h"

#include <algorithm>
#include <array>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/utf8_bytes.h"

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = 8;

std::size_t FilledSize(std::size_t size) {
  return (size + kBlock - 1) / kBlock * kBlock;
}

// '0'-'9' are 0-9, letters of either case are 10-35, anything else is 0.
constexpr std::array<unsigned char, 256> MakeDigitValues() {
  std::array<unsigned char, 256> values{};
  for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<unsigned char>(c - '0');
  for (int c = 'a'; c <= 'z'; ++c) values[c] = static_cast<unsigned char>(c - 'a' + 10);
  for (int c = 'A'; c <= 'Z'; ++c) values[c] = static_cast<unsigned char>(c - 'A' + 10);
  return values;
}

constexpr std::array<unsigned char, 256> kDigitValues = MakeDigitValues();

}  // namespace

std::string EncryptHexText(std::string_view key, std::string_view text) {
  const BlowfishKey schedule(key);
  std::string bytes(FilledSize(text.size()), '\0');
  std::copy(text.begin(), text.end(), bytes.begin());
  auto* raw = reinterpret_cast<unsigned char*>(bytes.data());
  schedule.EncryptBlocks(raw, bytes.size());

  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(bytes.size() * 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    hex[2 * i] = kHex[raw[i] >> 4];
    hex[2 * i + 1] = kHex[raw[i] & 0x0F];
  }
  return hex;
}

std::string DecryptHexText(std::string_view key, std::string_view hex) {
  const BlowfishKey schedule(key);
  const std::size_t pairs = hex.size() / 2;
  std::string bytes(FilledSize(pairs), '\0');
  for (std::size_t i = 0; i < pairs; ++i) {
    const unsigned high = kDigitValues[static_cast<unsigned char>(hex[2 * i])];
    const unsigned low = kDigitValues[static_cast<unsigned char>(hex[2 * i + 1])];
    bytes[i] = static_cast<char>((high * 16 + low) & 0xFF);
  }
  schedule.DecryptBlocks(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
  std::string text = Utf8OrQuestionMarks(bytes);
  std::erase(text, '\0');
  return text;
}

}  // namespace engine::crypto
