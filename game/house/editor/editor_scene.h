// What the room editor's pieces reach in the house scene on show: the registry's members, the edit
// mode's buttons on the canvas, and the not-allowed panels.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Inventario;
class ScriptManager;

Inventario* SceneInventory();
engine::Transform* RoomItemContainer();
// The room number on show; 0 in a scene without room navigation.
int RoomNumberOnShow();
engine::GameObject* CanvasChild(std::string_view name);

// While an item is dragged the edit mode's cancel button takes no taps and the settings button hides.
void EditButtonsDuringDrag(bool dragging);
void HideCallFriendButton();

// The inventory's not-allowed panels over the dimming: an item dropped where it may not go
// (EstadoPanelProhibidoEnJardin), and a refused item titled by the key `label` (EstadoPanelProhibidoItem).
void ShowProhibidoEnJardin();
void ShowProhibidoItem(std::string_view label);

// Collider switches of a held room item: its "Collider" child's boxes, and the items resting on it.
void SwitchItemColliders(engine::GameObject& item, bool on);

}  // namespace game
