// Field-table entries for the frog game's scene values that the engine's table has no kind for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/core/field_table.h"

namespace game::frog {

// [x, y] or [x, y, z].
inline engine::FieldParse Vector3Field(engine::Vector3& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    for (const auto& n : value)
      if (!n.is_number()) return false;
    member = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0};
    return true;
  };
}

// A list of at least one number.
inline engine::FieldParse FloatListField(std::vector<float>& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_array() || value.empty()) return false;
    std::vector<float> read;
    for (const auto& n : value) {
      if (!n.is_number()) return false;
      read.push_back(n.get<float>());
    }
    member = std::move(read);
    return true;
  };
}

// A clip named by its resource path ("Sounds/frogLaunch"); a path the resources lack plays nothing.
inline engine::FieldParse ClipField(std::shared_ptr<engine::AudioClip>& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_string()) return false;
    member = engine::AudioClip::Load(value.get<std::string>());
    return true;
  };
}

}  // namespace game::frog
