// Sprite quads: pivot-relative corners through the transform, colour times material colour.
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

// The quad clipped to the mask's outline on screen, as triangles; nothing when no mask applies.
void AddMaskedQuad(const SpriteRenderer& renderer, const RenderView& view, Frame& frame,
                   const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color tint,
                   std::string label) {
  const SpriteMask* mask = MaskFor(renderer.gameObject());
  if (!mask) return;
  std::vector<Vector2> outline;
  // An inactive or absent mask has already returned above; an active one with an empty outline
  // reaches ClipConvex, which then yields nothing.
  for (const Vector3& p : mask->WorldOutline()) outline.push_back(view.WorldToScreen(p));
  float area = 0;
  // Sums twice the signed area of the outline; a negative sum means clockwise, which ClipConvex
  // would read as inside out.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());  // a mirrored mask turns its outline round
  // v is counted from the top of the picture, so the bottom corners take the larger v. Flips swap
  // texture coordinates and leave the corners where they are.
  float u0 = uv.x, u1 = uv.x + uv.width, vTop = uv.y, vBottom = uv.y + uv.height;
  if (renderer.flipX()) std::swap(u0, u1);
  if (renderer.flipY()) std::swap(vTop, vBottom);
  std::vector<ClipVertex> quad = {{corners[0], {u0, vBottom}},
                                  {corners[1], {u1, vBottom}},
                                  {corners[2], {u1, vTop}},
                                  {corners[3], {u0, vTop}}};
  float quadArea = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 a = quad[i].position, b = quad[(i + 1) % 4].position;
    quadArea += a.x * b.y - b.x * a.y;
  }
  // Each vertex carries its uv along, so reversing changes only the winding. The triangles then
  // run counter-clockwise even when the transform mirrors the sprite.
  if (quadArea < 0) std::reverse(quad.begin(), quad.end());
  const std::vector<ClipVertex> inside = ClipConvex(quad, outline);
  std::vector<DrawVertex> triangles;
  // Fans out from the first vertex, so five corners give three triangles. Writing i + 1 < size
  // rather than i < size - 1 avoids unsigned wrap-around when nothing is inside.
  for (std::size_t i = 1; i + 1 < inside.size(); ++i) {
    for (const ClipVertex* v : {&inside[0], &inside[i], &inside[i + 1]})
      triangles.push_back({v->position, v->uv});
  }
  frame.AddTriangles(texture, triangles, tint, &renderer, std::move(label));
}

}  // namespace

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
  const Transform& t = transform();
  if (!sprite_) {
    Vector3 p = t.position();
    return {p, p, p, p};
  }
  const Vector2 size = sprite_->size();
  const Vector2 pivot = sprite_->pivot();
  // Places the pivot at the local origin: a width of 2 with pivot x 0.25 spans -0.5 to 1.5.
  const float left = -pivot.x * size.x, right = left + size.x;
  const float bottom = -pivot.y * size.y, top = bottom + size.y;
  // AddMaskedQuad pairs texture coordinates with these corners by index, so their order must not
  // change.
  return {t.TransformPoint({left, bottom, 0}), t.TransformPoint({right, bottom, 0}),
          t.TransformPoint({right, top, 0}), t.TransformPoint({left, top, 0})};
}

void SpriteRenderer::Emit(const RenderView& view, Frame& frame) {
  if (!sprite_ || !sprite_->texture()) return;
  const Color tint = color_ * materialColor();
  // Tested on the product, so a clear sprite colour or a clear material colour alone is enough to
  // skip drawing.
  if (tint.a <= 0) return;
  const auto corners = WorldCorners();
  std::array<Vector2, 4> screen;
  for (int i = 0; i < 4; ++i) screen[i] = view.WorldToScreen(corners[i]);
  // A material with a texture of its own paints that texture over the sprite's place, as a surface
  // shader does.
  const Texture* texture = sprite_->texture().get();
  // Covers the whole picture and stays so for a material's texture, since the sprite's rectangle
  // describes only its own texture.
  Rect uv{0, 0, 1, 1};
  std::string label;
  if (const Texture* surface = sharedMaterial() ? sharedMaterial()->mainTexture().get() : nullptr) {
    texture = surface;
    label = sharedMaterial()->name();
  } else {
    const Rect r = sprite_->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // The rectangle counts from the bottom and v from the top, hence the turn: in a texture 100
    // high, y 10 with height 30 starts at v 0.6 and spans 0.3.
    uv = Rect{r.x / w, (h - r.y - r.height) / h, r.width / w, r.height / h};
    label = sprite_->name();
  }
  // The masked path reads the flips from the renderer itself, while AddQuad below is handed them
  // as arguments.
  if (maskInteraction_ == MaskInteraction::kVisibleInsideMask)
    return AddMaskedQuad(*this, view, frame, texture, screen, uv, tint, std::move(label));
  frame.AddQuad(texture, screen, uv, tint, this, std::move(label), flipX_, flipY_);
}

void SpriteRenderer::VisitFields(FieldVisitor& visit) {
  Renderer::VisitFields(visit);
  visit("sprite", Pictures::SpriteField(sprite_));
  visit("color", color_);
  visit("flipX", flipX_);
  visit("flipY", flipY_);
  // Any string other than "visibleInsideMask", misspellings included, turns masking off.
  visit("maskInteraction", SetField<std::string>([this](const std::string& interaction) {
          maskInteraction_ = interaction == "visibleInsideMask" ? MaskInteraction::kVisibleInsideMask
                                                                : MaskInteraction::kNone;
        }));
}

}  // namespace engine
