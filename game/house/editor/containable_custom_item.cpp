// Template fields of a custom item.
#include "game/house/editor/containable_custom_item.h"

#include <nlohmann/json.hpp>

namespace game {

void ContainableCustomItem::ReadFields(const nlohmann::json& fields) {
  contained = fields.value("contained", contained);
  typeOf = fields.value("typeOf", typeOf);
}

void ContainableCustomItem::SetParts() {}

}  // namespace game
