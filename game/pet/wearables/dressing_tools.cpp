/*
 * Reaches the dressing tools through the scene an object belongs to; an object outside a scene has
 * none and so counts as not dragging.
 */
#include "game/pet/wearables/dressing_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_services.h"

namespace game {

DressingTools* DressingToolsOf(const engine::GameObject& object) {
  const engine::Scene* scene = object.scene();
  return scene ? engine::FindService<DressingTools>(*scene) : nullptr;
}

bool ArrastrandoRopa(const engine::GameObject& object) {
  const DressingTools* tools = DressingToolsOf(object);
  return tools && tools->ArrastrandoRopa();
}

}  // namespace game
