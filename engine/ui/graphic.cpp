// Graphic fields and hit testing against the element's rectangle.
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/field_table.h"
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

bool Graphic::HitTest(Vector2 local) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsLocal(local);
}

void Graphic::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  if (auto it = fields.find("color"); it != fields.end() && it->is_array() && it->size() >= 3) {
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < 4 && i < it->size(); ++i)
      if ((*it)[i].is_number()) c[i] = (*it)[i].get<float>();
    color_ = Color(c[0], c[1], c[2], c[3]);
  }
  if (auto it = fields.find("raycastTarget"); it != fields.end() && it->is_boolean())
    raycastTarget_ = it->get<bool>();
}

void Graphic::VisitFields(FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("color", color_);
  visit("raycastTarget", raycastTarget_);
}

}  // namespace engine
