// The fish and the fish tank. A fish carried by the food mover over a tank's swimming area notes that
// tank in the editor's hand-over, so letting go there offers to put the fish in; a tank's places are
// the children of its child 1, each free while it holds nothing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class Food;

class Fish : public engine::Behaviour {
 public:
  std::string tagAreaNado = "FishArea";
  engine::Ref<Food> foodScript;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { OverArea(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { OverArea(other); }
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void OverArea(engine::Collider2D& other);
};

// Marks a fish tank; its places are the children of its child 1.
class FishTank : public engine::Behaviour {
 public:
  // The first place, in child order, that holds nothing; none when the tank is full or has no places.
  engine::Transform* FirstFreePlace() const;
  int PlaceCount() const;
};

}  // namespace game
