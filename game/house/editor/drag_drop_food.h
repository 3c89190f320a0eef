// The food mover of a house scene: while the pantry is open it carries food through the room with the
// finger (pulled out of the pantry by its slot handle, or touched where it lies), lets the food's own
// behaviour meet the pet, and on release lets it fall into the room within the room's bounds; pulled
// back into the inventory bar the food goes back to the pantry.
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/state/object_tags.h"
#include "game/pet/life/food.h"

namespace engine {
class Text;
}

namespace game {

// Offered to its scene as the food mover the food asks.
class DragDropFood : public engine::Behaviour, public FoodMover {
 public:
  engine::Ref<engine::GameObject> getTarget;
  bool isMouseDragging = false;
  engine::Vector3 offsetValue;
  // The care mode carries loose food only: furniture and chests stay where they stand.
  unsigned FoodObjects = layers::Mask(layers::kLooseFood);
  engine::Ref<engine::GameObject> panelMascotaComiendo;
  engine::Ref<engine::GameObject> imagenParaPopUp;
  engine::Ref<engine::Text> textoMascotaComiendo;
  int id = 0;

  void Awake() override;
  // Switched off until the pantry mode switches it on.
  void Start() override { SetEnabled(false); }
  bool Carrying() const override { return isMouseDragging; }
  void RefuseWhileEating() override;
  void Update() override;

  engine::GameObject* ReturnClickedObject() const;
  // The pet is eating already: the panel says so.
  void ActivaPanelProhibidoComer();
  void DesactivaPanelMascotaComiendo();

  // The insertion confirmation's confirm control: carries out the pending insertion and closes it.
  void ConfirmInsertion();
  // Puts a new fish of item number `pez` into the tank's first free place.
  static void InsertFish(engine::GameObject& pecera, int pez);
  // Whether the tank has a free place for one more fish.
  static bool CheckSlotsFishtank(engine::GameObject& tank);

 private:
  void PickUp();
  void Release();
  void Carry(engine::GameObject& food);
  void Settle(engine::GameObject& food);
};

}  // namespace game
