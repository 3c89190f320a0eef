// Field-table entries for the rocket runner's scene values: templates, clips and points by name.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/core/field_table.h"
#include "engine/core/object_template.h"
#include "game/minigames/template_loading.h"

namespace game::rocket {

// A template by its resource path ("Rocket/Templates/Ship"); a missing one leaves none (logged).
inline engine::FieldParse TemplateField(std::shared_ptr<const engine::ObjectTemplate>& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_string()) return false;
    member = LoadMinigameTemplate(value.get<std::string>());
    return true;
  };
}

// A clip by its resource path ("Sounds/rocketCoin2"); a path the resources lack plays nothing.
inline engine::FieldParse ClipField(std::shared_ptr<engine::AudioClip>& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_string()) return false;
    member = engine::AudioClip::Load(value.get<std::string>());
    return true;
  };
}

// [x, y] or [x, y, z].
inline engine::FieldParse PointField(engine::Vector3& member) {
  return [&member](const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    for (const auto& n : value)
      if (!n.is_number()) return false;
    member = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0};
    return true;
  };
}

}  // namespace game::rocket
