// The room editor's part of a house scene: the two movers, the bar zones, the sell, refusal,
// not-allowed and pet-eating panels, and the hand and the soap on the pantry's panel. The inventory
// modes switch the movers on and off (the edit mode the room item mover, the care mode the food mover)
// and show the pantry's panel with the tools.
#pragma once

namespace engine {
class Scene;
class Transform;
class GameObject;
}  // namespace engine

namespace game {

class DragDropFood;
class DragDropScript;
class GetGifts;

// What the modes take over: the two movers they switch, and the tools' holder.
struct RoomEditorParts {
  DragDropScript& roomItemMover;
  DragDropFood& foodMover;
  engine::GameObject& careTools;
};

RoomEditorParts BuildRoomEditor(engine::Scene& scene, engine::Transform& canvas, engine::GameObject& managers,
                                GetGifts& gifts);

// A house scene starts with no hand-over left from the scene before: no held or pending items, no
// chest open, no slot drag running, no gift flow.
void ResetHandOverForHouseStart();

}  // namespace game
