// A named part of a picture with a pivot and a pixels-per-unit scale, as renderers and images draw it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  // `rect` is in texture pixels counted from the bottom left; `pivot` is a fraction of the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f);
  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }  // fraction of the rect, (0, 0) = bottom left
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // True for the stand-in drawn where a picture was missing.
  bool isPlaceholder() const { return placeholder_; }
  void MarkPlaceholder() { placeholder_ = true; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  std::string name_;
  bool placeholder_ = false;
};

}  // namespace engine
