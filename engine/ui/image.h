// A picture in a UI rectangle: sprite (white when none), colour, and horizontal, vertical or radial fill.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Emit reads these settings afresh on every call, so the setters only store values. The fill
// settings have no effect while the type is kSimple.
class Image : public Graphic {
 public:
  enum class Type { kSimple, kFilled };
  enum class FillMethod { kHorizontal, kVertical, kRadial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  void Emit(const CanvasPass& pass, Frame& frame) override;
  void VisitFields(FieldVisitor& visit) override;

 private:
  // Expects the rectangle after aspect fitting with its matching texture window, and a fill amount
  // above 0 and below 1; Emit handles both ends itself.
  void EmitRadial(const CanvasPass& pass, Frame& frame, Rect local, Rect uv);
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::kSimple;
  FillMethod fillMethod_ = FillMethod::kRadial360;
  // Stays within 0 to 1 because both the setter and field loading clamp it.
  float fillAmount_ = 1;
  // Not checked when set; Emit treats values without a meaning for the current method as 0.
  FillOrigin fillOrigin_ = 0;
  // Matters only for radial fills.
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
