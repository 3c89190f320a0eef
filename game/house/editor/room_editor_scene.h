// The room editor's part of a house scene: the two movers, the bar zones, the sell, refusal,
// not-allowed and pet-eating panels, and the pet-care panel with the hand and the soap. The edit and
// pantry modes switch the movers on (DragDropScript, DragDropFood through the registry) and show the
// care panel (the canvas child "PetCarePanel").
#pragma once

namespace engine {
class Scene;
class Transform;
class GameObject;
}  // namespace engine

namespace game {

class GetGifts;

void BuildRoomEditor(engine::Scene& scene, engine::Transform& canvas, engine::GameObject& managers,
                     GetGifts& gifts);

// A house scene starts with no hand-over left from the scene before: no held or pending items, no
// chest open, no slot drag running, no gift flow.
void ResetHandOverForHouseStart();

}  // namespace game
