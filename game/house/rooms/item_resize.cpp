/*
 * Scales an item against its parent by comparing the bounds of their box colliders when the A key
 * is pressed. The smaller of the width and height ratios decides, and one factor serves all three
 * axes, so the proportions are kept.
 */
#include "game/house/rooms/item_resize.h"

#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/shape_colliders.h"

namespace game {
namespace {

// own / parent; none when the ratio says nothing (a flat side on either).
std::optional<float> Ratio(float own, float parent) {
  // A flat parent gives infinity or NaN and a flat item gives 0; Insertar divides by the result,
  // so all three are refused.
  const float ratio = own / parent;
  if (!std::isfinite(ratio) || ratio <= 0) return std::nullopt;
  return ratio;
}

}  // namespace

void ItemResize::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::kA)) Insertar();
}

void ItemResize::Insertar() {
  engine::Transform* parent = transform().parent();
  const auto* own = gameObject().GetComponent<engine::BoxCollider2D>();
  const auto* holder = parent ? parent->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!own || !holder) return;
  const engine::Rect a = own->bounds(), b = holder->bounds();
  // Colliders are flat: the depth ratio is always 0 / 0 and passed over.
  std::optional<float> tightest = Ratio(a.width, b.width);
  if (const auto y = Ratio(a.height, b.height); y && (!tightest || *y < *tightest)) tightest = y;
  if (!tightest) return;
  const engine::Vector3 scale = transform().localScale();
  // An item of 2 by 1 in a holder of 4 by 4 has ratios 0.5 and 0.25, so it grows four times to 8
  // by 4. A second press finds 1 as the smaller ratio and changes nothing.
  transform().SetLocalScale({scale.x / *tightest, scale.y / *tightest, scale.z / *tightest});
}

void RegisterItemResize([[maybe_unused]] engine::ComponentRegistry& registry) {
#ifndef NDEBUG
  registry.Register<ItemResize>("ItemResize");
#endif
}

}  // namespace game
