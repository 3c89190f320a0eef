// Sprite quads: pivot-relative corners through the transform, colour times material colour.
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"

namespace engine {

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
  const Transform& t = transform();
  if (!sprite_) {
    Vector3 p = t.position();
    return {p, p, p, p};
  }
  const Vector2 size = sprite_->size();
  const Vector2 pivot = sprite_->pivot();
  const float left = -pivot.x * size.x, right = left + size.x;
  const float bottom = -pivot.y * size.y, top = bottom + size.y;
  return {t.TransformPoint({left, bottom, 0}), t.TransformPoint({right, bottom, 0}),
          t.TransformPoint({right, top, 0}), t.TransformPoint({left, top, 0})};
}

void SpriteRenderer::Emit(const RenderView& view, Frame& frame) {
  if (!sprite_ || !sprite_->texture()) return;
  const Color tint = color_ * materialColor();
  if (tint.a <= 0) return;
  const auto corners = WorldCorners();
  std::array<Vector2, 4> screen;
  for (int i = 0; i < 4; ++i) screen[i] = view.WorldToScreen(corners[i]);
  // A material with a texture of its own paints that texture over the sprite's place, as a surface
  // shader does.
  if (const Texture* surface = sharedMaterial() ? sharedMaterial()->mainTexture().get() : nullptr) {
    frame.AddQuad(surface, screen, Rect{0, 0, 1, 1}, tint, this, sharedMaterial()->name(), flipX_, flipY_);
    return;
  }
  const Texture& texture = *sprite_->texture();
  const Rect r = sprite_->rect();
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const Rect uv{r.x / w, (h - r.y - r.height) / h, r.width / w, r.height / h};
  frame.AddQuad(&texture, screen, uv, tint, this, sprite_->name(), flipX_, flipY_);
}

void SpriteRenderer::ReadFields(const nlohmann::json& fields) {
  Renderer::ReadFields(fields);
  if (auto it = fields.find("sprite"); it != fields.end() && it->is_string())
    sprite_ = Pictures::SpriteOrPlaceholder(it->get<std::string>());
  if (auto it = fields.find("color"); it != fields.end() && it->is_array() && it->size() >= 3) {
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < 4 && i < it->size(); ++i)
      if ((*it)[i].is_number()) c[i] = (*it)[i].get<float>();
    color_ = Color(c[0], c[1], c[2], c[3]);
  }
  if (auto it = fields.find("flipX"); it != fields.end() && it->is_boolean()) flipX_ = it->get<bool>();
  if (auto it = fields.find("flipY"); it != fields.end() && it->is_boolean()) flipY_ = it->get<bool>();
}

}  // namespace engine
