// JSON from saves, packages and replies: a value that parses writes back to text that parses to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::text::IsValidJson(text);
  const auto value = engine::text::ParseJson(text);
  if (!value) return 0;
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
