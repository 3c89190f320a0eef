// JSON nested far deeper than any document of the game, as a hostile upload or download would be.
#pragma once

#include <cstddef>
#include <string>

namespace engine::testing {

// `levels` lists inside each other: "[[[...]]]".
inline std::string NestedLists(std::size_t levels) {
  std::string json(levels, '[');
  json.append(levels, ']');
  return json;
}

// `levels` objects inside each other: {"a":{"a":...{}}}.
inline std::string NestedObjects(std::size_t levels) {
  std::string json;
  json.reserve(levels * 6);
  for (std::size_t i = 1; i < levels; ++i) json += "{\"a\":";
  json += "{}";
  json.append(levels - 1, '}');
  return json;
}

// A save whose extra key nests `levels` - 1 lists under the save object.
inline std::string DeeplyNestedSave(std::size_t levels, const std::string& username = "x") {
  return R"({"username":")" + username + R"(","a":)" + NestedLists(levels - 1) + "}";
}

}  // namespace engine::testing
