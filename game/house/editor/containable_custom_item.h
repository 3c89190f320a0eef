// The content text of a custom item (chest, snow globe, fish tank, shelf, custom wig, shirt or hat) and
// its kind, as the room capture and the outfit capture read them.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class ContainableCustomItem : public engine::Behaviour {
 public:
  std::string contained;
  std::string typeOf;  // "shelf" for a shelf whose first child "Collider" holds the items on it

  void ReadFields(const nlohmann::json& fields) override;
  // Rebuilds the object's look from `contained`.
  void SetParts();
};

}  // namespace game
