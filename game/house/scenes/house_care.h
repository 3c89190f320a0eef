// The pet's care in a house scene: the needs manager with the droppings' container, the need bars and
// status tag, the hunger bubble, the rising icons and the floating points label.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

void BuildHouseCare(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas);

}  // namespace game
