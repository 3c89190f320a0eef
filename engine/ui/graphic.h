// The base of drawn UI elements: colour, the tint a control's transition lays over it, raycast target.
#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class RectTransform;
struct CanvasPass;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Set by selectables' colour transitions; multiplies the colour when drawing.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether a point in the element's local plane hits it.
  virtual bool HitTest(Vector2 local) const;
  virtual void Emit(const CanvasPass& pass, Frame& frame) = 0;

  void VisitFields(FieldVisitor& visit) override;

 protected:
  Color DrawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
