// A developer aid for fitting an item into its holder: the A key scales the item so that its collider
// just fits its parent's collider on the tighter side. Registered only in debug builds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace game {

class ItemResize final : public engine::Behaviour {
 public:
  void Update() override;
  void Insertar();
};

// Nothing in a release build.
void RegisterItemResize(engine::ComponentRegistry& registry);

}  // namespace game
