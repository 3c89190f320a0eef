// One pass over a JSON text that checks it parses whole, with a depth limit and no recursion, and picks
// out the values of its top-level "username" keys; no tree is built.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

enum class JsonVerdict { kValid, kMalformed, kTooDeep };

struct JsonScan {
  JsonVerdict verdict = JsonVerdict::kMalformed;
  bool isObject = false;
  // Each top-level "username" in order: its text, or none when the value is not a string.
  std::vector<std::optional<std::string>> usernames;
};

// Strict JSON (RFC 8259, UTF-8): containers nested deeper than `maxDepth` make it kTooDeep.
JsonScan ScanJson(std::string_view text, std::size_t maxDepth);

}  // namespace server
