// Removing the children of a scene object (the SceneObjectExtensions holder).
#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct SceneObjectExtensions {
  // Both remove at the end of the frame: the children still exist and still count until then.
  static void DestroyAllChildren(engine::GameObject& go);
  // Keeps the first `exceptions` direct children and removes the rest.
  static void DestroyAllChildrenExcept(engine::GameObject& go, int exceptions);
};

}  // namespace game
