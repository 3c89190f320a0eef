// A save that fails here would break the next log-in on every device, so it is refused at upload. The
// JSON is read once, without a tree: the game parses it, the server only checks it.
#include "server/lib/save_check.h"

#include <optional>
#include <string>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/hex_text.h"
#include "server/lib/json_scan.h"

namespace server {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> DecipherSaveText(std::string_view dataKey, std::string_view hexText) {
  return engine::crypto::DecryptStrictHexText(engine::crypto::BlowfishKey(dataKey), hexText);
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
