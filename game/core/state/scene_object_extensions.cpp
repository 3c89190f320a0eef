// Child removal through the runtime's deferred destruction.
#include "game/core/state/scene_object_extensions.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {

void SceneObjectExtensions::DestroyAllChildren(engine::GameObject& go) {
  DestroyAllChildrenExcept(go, 0);
}

void SceneObjectExtensions::DestroyAllChildrenExcept(engine::GameObject& go, int exceptions) {
  // Copy the list: destruction is deferred, but a callback may still reparent during the walk.
  const std::vector<engine::Transform*> children = go.transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (static_cast<int>(i) >= exceptions) engine::Destroy(children[i]->gameObject());
  }
}

}  // namespace game
