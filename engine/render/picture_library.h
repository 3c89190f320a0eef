// Pictures by path from the resources, cached; a missing picture is logged once and drawn as a stand-in.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/field_table.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::assets {
struct ResourceData;
}

namespace engine {

class Pictures {
 public:
  // None when the path holds no picture (logged once per path).
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // A sprite from an asset the caller took from one given package; not cached, none when undecodable.
  static std::shared_ptr<Sprite> SpriteFromAsset(const assets::ResourceData& data, std::string_view name);
  // The sprite, or the visible stand-in (magenta and black checks) when it is missing.
  static std::shared_ptr<Sprite> SpriteOrPlaceholder(std::string_view path);
  // A field table entry for a sprite named by its path, read as SpriteOrPlaceholder finds it.
  static FieldParse SpriteField(std::shared_ptr<Sprite>& member);
  static std::shared_ptr<Sprite> Placeholder();
  // A plain white picture, what an image without a sprite draws.
  static std::shared_ptr<Texture> White();
  // Drops the cache and the record of reported misses (tests, package unloads).
  static void ClearCache();
};

}  // namespace engine
