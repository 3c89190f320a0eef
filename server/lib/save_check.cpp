// A save that fails here would break the next log-in on every device, so it is refused at upload. The
// JSON is read once, without a tree: the game parses it, the server only checks it.
#include "server/lib/save_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/utf8_bytes.h"
#include "server/lib/json_scan.h"

namespace server {
namespace {

constexpr std::size_t kBlock = 8;

// Every pair of characters as one 16-bit index: the byte it reads as, or kNotHex. One lookup a byte of
// a long text, which is read whole on every upload.
constexpr std::uint16_t kNotHex = 0x100;

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const std::array<std::uint16_t, 65536>& PairBytes() {
  static const auto pairs = [] {
    auto table = std::make_unique<std::array<std::uint16_t, 65536>>();
    for (int high = 0; high < 256; ++high) {
      for (int low = 0; low < 256; ++low) {
        const int h = HexValue(high);
        const int l = HexValue(low);
        (*table)[static_cast<std::size_t>(high << 8 | low)] =
            h < 0 || l < 0 ? kNotHex : static_cast<std::uint16_t>(h << 4 | l);
      }
    }
    return table;
  }();
  return *pairs;
}

// The bytes of an even-length hex text, zero-filled to whole blocks; none when a character is not hex.
std::optional<std::string> HexBytes(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  const std::size_t size = hex.size() / 2;
  std::string bytes((size + kBlock - 1) / kBlock * kBlock, '\0');
  const auto& pairs = PairBytes();
  unsigned bad = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint16_t value = pairs[static_cast<std::size_t>(static_cast<unsigned char>(hex[2 * i]) << 8 |
                                                               static_cast<unsigned char>(hex[2 * i + 1]))];
    bad |= value;
    bytes[i] = static_cast<char>(value & 0xFF);
  }
  if (bad & kNotHex) return std::nullopt;
  return bytes;
}

bool IsAscii(std::string_view text) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    any |= word;
  }
  for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & 0x8080808080808080ULL) == 0;
}

// As the game's reader cleans a deciphered text: every NUL dropped, then bytes outside UTF-8 made '?'.
// NULs are usually only the zero fill of the last block, so the moving starts at the first.
std::string Cleaned(std::string bytes) {
  const auto firstNul = std::find(bytes.begin(), bytes.end(), '\0');
  bytes.erase(std::remove(firstNul, bytes.end(), '\0'), bytes.end());
  if (IsAscii(bytes)) return bytes;
  return engine::crypto::Utf8OrQuestionMarks(bytes);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> DecipherSaveText(std::string_view dataKey, std::string_view hexText) {
  std::optional<std::string> bytes = HexBytes(hexText);
  if (!bytes) return std::nullopt;
  engine::crypto::BlowfishKey(dataKey).DecryptBlocks(reinterpret_cast<unsigned char*>(bytes->data()),
                                                     bytes->size());
  return Cleaned(std::move(*bytes));
}

SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName) {
  if (saveText.empty()) return SaveCheck::kEmpty;
  if (saveText.size() > kMaxSaveTextBytes) return SaveCheck::kTooLarge;
  const std::optional<std::string> plain = DecipherSaveText(dataKey, saveText);
  if (!plain) return SaveCheck::kNotHex;
  const std::string_view json = Trimmed(*plain);
  if (json.empty() || json.front() != '{' || json.back() != '}') return SaveCheck::kNotJson;
  const JsonScan scan = ScanJson(json, kMaxSaveDepth);
  if (scan.verdict == JsonVerdict::kTooDeep) return SaveCheck::kTooDeep;
  if (scan.verdict != JsonVerdict::kValid || !scan.isObject) return SaveCheck::kNotJson;
  if (scan.usernames.empty()) return SaveCheck::kWrongOwner;
  for (const std::optional<std::string>& owner : scan.usernames) {
    if (owner != accountName) return SaveCheck::kWrongOwner;
  }
  return SaveCheck::kValid;
}

}  // namespace server
