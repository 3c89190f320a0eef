// A food item's own behaviour: touching the pet while it is carried it goes into the pet's mouth and is
// eaten (a second food while the pet eats is refused back to the pantry); loose and no longer carried it
// lies in the room again. Its kind decides what eating it gives; touching the wandering creature feeds
// that instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/time/task.h"

namespace game {

class CareManager;
class DataInicialization;

// The care mode's food mover (DragDropFood) as the food sees it, offered by the house scene.
class FoodMover {
 public:
  static constexpr std::string_view kServiceName = "food mover";
  virtual ~FoodMover() = default;
  // The finger carries a food.
  virtual bool Carrying() const = 0;
  // The pet is eating already: the mover shows its panel and stops carrying.
  virtual void RefuseWhileEating() = 0;
};

class Food : public engine::Behaviour {
 public:
  // Empty for plain food; "MagicaHigiene", "MagicaAmor", "MagicaHambre", "MagicaRellenable",
  // "Personalizable", "MagicaExperiencia" or "Poo".
  std::string tipoDeComida;
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;
  // What a "Personalizable" food gives.
  std::string PersTextExp;
  int PersExp = 0, PersHambre = 0, PersHigiene = 0, PersSalud = 0;
  // Found when the food is first eaten; it makes a "Poo" food's droppings.
  engine::Ref<CareManager> careManager;

  static void Register();
  void VisitFields(engine::FieldVisitor& visit) override;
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
  void FeedPetling(engine::GameObject& other);
  void BackIntoRoom();
  void EatingLook(engine::GameObject* pet);
  void Digest(DataInicialization& data, engine::GameObject* pet);
  bool eating_ = false;
  bool fedPetling_ = false;
};

// The experience and its label of a plain food, by the fullness after eating.
struct PlainFoodReward {
  int experience;
  const char* label;
};
PlainFoodReward PlainFoodRewardFor(int fullnessAfter);

// What a food of a special kind gives: each need added, the rising icon, the label and the experience.
struct FoodEffect {
  float salud = 0, higiene = 0;
  int hambre = 0;
  enum class Icon { kNone, kHealth, kHygiene, kFullness } icon = Icon::kNone;
  std::string label;
  int experience = 0;
  bool droppings = false;
  bool plain = false;
};
// The effect by kind; a plain food's (any kind not named) reads its fullness and the need after it.
FoodEffect FoodEffectOf(const Food& food, int valorHambre, int fullnessBefore);

}  // namespace game
