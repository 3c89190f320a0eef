// Graphic fields and hit testing against the element's rectangle.
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return object_ ? object_->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
  return object_ ? object_->GetComponentInParent<Canvas>() : nullptr;
}

// Without a RectTransform there is no area to test, so the element is missed.
bool Graphic::HitTest(Vector2 local) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsLocal(local);
}

// The tint is left out because controls set it at run time; only the element's own colour and its
// raycast flag are fields.
void Graphic::VisitFields(FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("color", color_);
  visit("raycastTarget", raycastTarget_);
}

}  // namespace engine
