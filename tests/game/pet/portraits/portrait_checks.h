// What the portrait tests read off an image: its picture's name, place, size, scale, tint and whether
// it is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game::testing {

// Reads an image's state straight from its components and compares vectors and colours with a
// tolerance, so float rounding does not fail a check. An image without a sprite gives an empty
// picture name.
inline std::string PictureOf(const engine::Image& image) {
  return image.sprite() ? image.sprite()->name() : "";
}
inline engine::Vector2 PositionOf(const engine::Image& image) {
  return image.transform().localPosition().xy();
}
// The image's object must carry a RectTransform, as the component is used without a null check.
inline engine::Vector2 SizeOf(const engine::Image& image) {
  return image.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
}
inline engine::Vector3 ScaleOf(const engine::Image& image) {
  return image.transform().localScale();
}
inline bool Near(engine::Vector2 a, engine::Vector2 b) {
  return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}
inline bool Near(engine::Vector3 a, engine::Vector3 b) {
  return Near(a.xy(), b.xy()) && std::abs(a.z - b.z) < 1e-4f;
}
// The colour tolerance is wider than that for places, yet 0.001 is still below one 8-bit step,
// 1/255 or about 0.0039.
inline bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
         std::abs(a.a - b.a) < 1e-3f;
}
inline std::string Show(engine::Vector2 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace game::testing
