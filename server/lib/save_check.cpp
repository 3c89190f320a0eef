// A save that fails here would break the next log-in on every device, so it is refused at upload. The
// JSON is read once, without a tree: the game parses it, the server only checks it.
#include "server/lib/save_check.h"

#include <array>
#include <string>

#include "engine/crypto/hex_text.h"
#include "server/lib/json_scan.h"

namespace server {
namespace {

// One table lookup a character, the verdicts gathered without a branch: the text is checked whole on
// every upload, and a loop of range tests took as long as its decryption.
constexpr std::array<unsigned char, 256> MakeNotHex() {
  std::array<unsigned char, 256> notHex{};
  for (int c = 0; c < 256; ++c) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    notHex[static_cast<std::size_t>(c)] = hex ? 0 : 1;
  }
  return notHex;
}

constexpr std::array<unsigned char, 256> kNotHex = MakeNotHex();

bool IsHexText(std::string_view text) {
  if (text.size() % 2 != 0) return false;
  constexpr std::size_t kRun = 64;
  std::size_t i = 0;
  for (; i + kRun <= text.size(); i += kRun) {
    unsigned bad = 0;
    for (std::size_t k = 0; k < kRun; ++k) bad |= kNotHex[static_cast<unsigned char>(text[i + k])];
    if (bad != 0) return false;
  }
  unsigned bad = 0;
  for (; i < text.size(); ++i) bad |= kNotHex[static_cast<unsigned char>(text[i])];
  return bad == 0;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName) {
  if (saveText.empty()) return SaveCheck::kEmpty;
  if (saveText.size() > kMaxSaveTextBytes) return SaveCheck::kTooLarge;
  if (!IsHexText(saveText)) return SaveCheck::kNotHex;
  const std::string plain = engine::crypto::DecryptHexText(dataKey, saveText);
  const std::string_view json = Trimmed(plain);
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
