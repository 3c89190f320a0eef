// The state behaviour factories by name.
#include "engine/anim/state_machine_behaviour.h"

namespace engine {

// Keeps the factories in one shared table, created on the first Global() call, from which Make
// builds objects by name.
StateBehaviourRegistry& StateBehaviourRegistry::Global() {
  static StateBehaviourRegistry registry;
  return registry;
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Make(std::string_view typeName) const {
  auto it = factories_.find(std::string(typeName));
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
