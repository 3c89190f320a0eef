#include "game/online/social/tile_view_clip.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

struct Box {
  float left, bottom, right, top;
};

Box BoxOf(const engine::RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const Box& inner, const Box& outer) {
  constexpr float kSlack = 0.5f;
  return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
         inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

}  // namespace

void TileViewClip::LateUpdate() {
  const auto* view = gameObject().GetComponent<engine::RectTransform>();
  engine::RectTransform* tiles = content.Get();
  if (!view || !tiles) return;
  const Box shown = BoxOf(*view);
  for (engine::Transform* child : tiles->transform().children()) {
    const auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !child->gameObject().activeSelf()) continue;
    const bool inside = Inside(BoxOf(*rect), shown);
    for (engine::Graphic* graphic : child->gameObject().GetComponentsInChildren<engine::Graphic>(true))
      graphic->SetEnabled(inside);
  }
}

}  // namespace game
