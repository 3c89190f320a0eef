// Where a pet look reader takes its values from: a save record's document tree (the player's own, a
// visited player's) or any other keyed source. Reads never throw; a value that is missing or not of a
// readable kind gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

class LookValues {
 public:
  virtual ~LookValues() = default;
  // The value as the readers compare it: a string as it is, an integer in decimal, a float in the
  // tree's own decimal form ("53.0"); none for a missing key, null, bool, array or object.
  virtual std::optional<std::string> Text(std::string_view key) const = 0;
  // A 32-bit integer: a JSON integer in range or a text holding one in plain decimal.
  std::optional<std::int32_t> Int32(std::string_view key) const;
};

// Reads a document tree that outlives the source (its owner keeps it).
class TreeLookValues : public LookValues {
 public:
  explicit TreeLookValues(const nlohmann::json* tree) : tree_(tree) {}
  std::optional<std::string> Text(std::string_view key) const override;

 private:
  const nlohmann::json* tree_;
};

// The text of one tree value by the readers' rule, for sources that hold a tree of their own.
std::optional<std::string> LookValueText(const nlohmann::json& value);

}  // namespace game
