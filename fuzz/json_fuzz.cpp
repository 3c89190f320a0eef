// JSON from saves, packages and replies: the game's reader makes the calls nlohmann's makes, a value that
// parses writes back to text that parses to the same, every reader agrees whether a text reads (a text nested
// past the depth limit reads in none), and no tree is ever deeper than the limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/json.h"
#include "tests/support/json_event_log.h"

namespace {

// Without recursion, like every reader of the game: the deepest nesting of a tree.
std::size_t DepthOf(const nlohmann::json& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& item : *value) pending.emplace_back(&item, depth + 1);
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (testing_support::GameReaderEvents(text) != testing_support::NlohmannEvents(text)) std::abort();
  engine::text::IsValidJson(text);
  const bool accepted = engine::text::AcceptsJson(text);
  const auto keyed = engine::text::ParseKeyedJson(text);
  const auto value = engine::text::ParseJson(text);
  if (accepted != keyed.has_value() || accepted != value.has_value()) std::abort();
  if (!value) return 0;
  if (DepthOf(*keyed) > engine::text::kMaxJsonDepth) std::abort();
  const std::string compact = engine::text::DumpCompact(*value);
  const auto again = engine::text::ParseJson(compact);
  if (!again || engine::text::DumpCompact(*again) != compact) std::abort();
  engine::text::JsonValueToText(*value);
  engine::text::JsonToDecimal(*value);
  if (value->is_object())
    for (const auto& [key, item] : value->items()) {
      engine::text::JsonContainsKey(*value, key);
      engine::text::JsonValueToText(item);
      engine::text::JsonToDecimal(item);
    }
  return 0;
}
