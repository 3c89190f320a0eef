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
    for (engine::Graphic* graphic : child->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
      if (!inside && graphic->enabled()) {
        graphic->SetEnabled(false);
        hidden_.emplace_back(graphic);
      }
    }
    if (!inside) continue;
    // Back in the view, a tile shows again what the clip hid, and only that: a part the tile keeps off
    // (an outfit picture not worn, a mark not earned) stays off.
    std::erase_if(hidden_, [&](const engine::Ref<engine::Graphic>& held) {
      engine::Graphic* graphic = held.Get();
      if (!graphic) return true;
      if (!graphic->transform().IsChildOf(*child)) return false;
      graphic->SetEnabled(true);
      return true;
    });
  }
}

}  // namespace game
