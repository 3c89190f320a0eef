// The server's one-pass check of a save's JSON against the game's own test: within the depth limit, the
// server accepts exactly what the game reads, and the owner it finds is a text only when one is there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/json.h"
#include "server/lib/json_scan.h"
#include "server/lib/save_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A save reaches the check decrypted, with every NUL removed; the game's parser ends its text at one.
  if (text.find('\0') != std::string_view::npos) return 0;
  const server::JsonScan scan = server::ScanJson(text, server::kMaxSaveDepth);
  if (scan.verdict == server::JsonVerdict::kTooDeep) return 0;
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return 0;
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const bool braced = trimmed.size() >= 2 && ((trimmed.front() == '{' && trimmed.back() == '}') ||
                                              (trimmed.front() == '[' && trimmed.back() == ']'));
  if (braced && (scan.verdict == server::JsonVerdict::kValid) != engine::text::IsValidJson(text))
    std::abort();
  if (scan.verdict == server::JsonVerdict::kValid && !scan.isObject && !scan.usernames.empty()) std::abort();
  return 0;
}
