// The parts of a house scene that the inventory modes open and close: the mode frame, the status and
// care panels, the camera and empty buttons, the emptying and not-allowed panels, the rising need icons
// and the room search; the managers that run them, and the dock and close buttons wired to them.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GetGifts;
class Inventario;
class InventoryModes;
struct InventoryPanels;

// Adds the modes, the pet services and the room emptying to `managers` and their parts to `canvas`,
// after the canvas and the inventory panels are built.
InventoryModes& BuildInventoryModes(engine::GameObject& managers, engine::Transform& canvas,
                                    Inventario& inventario, const InventoryPanels& panels, GetGifts& gifts);

// Called once the care's need bars and rising icons are on the canvas.
void LinkNeedDisplays(engine::Transform& canvas, InventoryModes& modes);

}  // namespace game
