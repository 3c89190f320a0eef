// The visit window of the house scenes: its question, the visit and remove-friend buttons, its close
// button, the loading mark and its own overlay.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Visiting;

// Adds Visiting to `managers` with its window, hidden, over the canvas.
Visiting& BuildVisitWindow(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
