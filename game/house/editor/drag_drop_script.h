// The room item mover of a house scene: while the edit mode is on, a touch on a room item picks it up,
// the item follows the finger, and on release it settles in the room within the room's limits; pulled
// down into the inventory bar it goes back to the inventory by its kind. The bag's slot handle hands it
// freshly made items in the middle of a drag.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/state/object_tags.h"

namespace game {

// The item number a mover holds after a refusal.
inline constexpr int kNoItem = 15;

class DragDropScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> targeteado;
  engine::Ref<engine::GameObject> getTarget;
  bool isMouseDragging = false;
  engine::Vector3 offsetValue;
  // What the edit mode moves: the room's furniture and custom items, never the pet, loose food or what
  // another object holds.
  unsigned RoomObjects = layers::Mask(layers::kDefault) | layers::Mask(layers::kPlaceable);
  unsigned Interactuables = 0;
  int id = 0;
  std::vector<engine::Ref<engine::GameObject>> objetosEncontrados;

  // Switched off until the edit mode switches it on.
  void Start() override { SetEnabled(false); }
  void Update() override;

  // The room item under the pointer lying on one of the layers of `mask`: the container's child that
  // owns the collider hit first; none when the pointer is over no such room item.
  static engine::GameObject* RoomItemUnder(engine::Vector2 screen, unsigned mask);
  engine::GameObject* ReturnClickedObject() const;
  engine::GameObject* ReturnClickedObjectInteractuable() const;

  // Lets a shelf's resting items fall into the room before it goes away.
  void ChecaSiTieneItemsShelf();
  static std::vector<engine::Ref<engine::GameObject>> BuscaHijosDeHijos(engine::GameObject& root);

  // The confirmed insertions of a dye into a custom wig and of an item into a snow globe.
  void ApplyWigDye();
  void InsertarItemSnowglobe();
  // Leaves only the transform, sprite, animator and sorting group (at the end of the frame).
  static void DestroyAllComponentSphereItem(engine::GameObject& go);

 private:
  void Select();
  // The layer panel with the item's order next to it; the scale panel placed for when it opens.
  void ShowItemTools(engine::GameObject& item);
  void Release();
  void DragStep();
  void Place(engine::GameObject& item);
  void SendBack(engine::GameObject& item);
};

// Gives a held object its room item tag, so the room's capture records it. The template's layer stays:
// the pet finds its furniture by it.
void MarkAsRoomItem(engine::GameObject& item);

}  // namespace game
