// Sprite construction with a sane pixels-per-unit and a rect kept inside its texture.
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

// Builds sprites whose rectangle is cut to the texture's bounds. FromTexture passes the full
// picture size through Create, so both share its checks, and both return null for a null texture.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  rect.x = std::clamp(rect.x, 0.0f, w);
  rect.y = std::clamp(rect.y, 0.0f, h);
  // Clamped after x and y because the room left depends on them: in a texture 64 wide, x 50 with
  // width 30 is cut to width 14.
  rect.width = std::clamp(rect.width, 0.0f, w - rect.x);
  rect.height = std::clamp(rect.height, 0.0f, h - rect.y);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  // The name has to be read before the next line moves the texture away.
  sprite->name_ = texture->name();
  sprite->texture_ = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  if (!texture) return nullptr;
  Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace engine
