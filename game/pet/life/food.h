// A food item's own behaviour: touching the pet while it is carried it goes into the pet's mouth and is
// eaten (a second food while the pet eats is refused back to the pantry); loose and no longer carried it
// lies in the room again. Only plain food's effect so far; the special kinds are still to come.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/time/task.h"

namespace game {

// The food mover, as the food sees it: whether it carries something, and the refusal it shows.
struct FoodMoverLink {
  std::function<bool()> carrying;
  // The pet is eating already: the mover shows its panel and stops carrying.
  std::function<void()> refused;
  static FoodMoverLink& Current();
};

class Food : public engine::Behaviour {
 public:
  std::string tipoDeComida;
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;

  static void Register();
  void ReadFields(const nlohmann::json& fields) override;
  void Update() override;
  // Carried food touches the pet with its own box; the trigger child is off while it is carried.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  // The eating: 4.5 s in the mouth, then the food is gone and its fullness and experience are paid.
  engine::Task SubeHambre();

 private:
  void Touch(engine::GameObject& other);
  void BackIntoRoom();
  bool eating_ = false;
};

// The experience and its label of a plain food, by the fullness after eating.
struct PlainFoodReward {
  int experience;
  const char* label;
};
PlainFoodReward PlainFoodRewardFor(int fullnessAfter);

}  // namespace game
