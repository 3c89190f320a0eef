// Draws a sprite at its object's transform: colour, flips, sorting layer and order, material colour.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Whether a sprite shows everywhere or only inside its sprite mask (see sprite_mask.h).
enum class MaskInteraction { kNone, kVisibleInsideMask };

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  MaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

  // World-space corners of the sprite (bottom left, bottom right, top right, top left); all at the
  // object's position when there is no sprite.
  std::array<Vector3, 4> WorldCorners() const;

  void Emit(const RenderView& view, Frame& frame) override;
  // Fields: "sprite" (resource path), "color" [r, g, b, a], "flipX", "flipY", "maskInteraction"
  // ("none", "visibleInsideMask"), plus the renderer's.
  void VisitFields(FieldVisitor& visit) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  MaskInteraction maskInteraction_ = MaskInteraction::kNone;
};

}  // namespace engine
