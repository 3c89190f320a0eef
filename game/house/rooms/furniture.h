// Room furniture the pet meets once it has walked to it: seats, beds, baths, toys and shelves. The pet
// controller switches the item's component on at arrival; the component acts on contact with the pet
// figure, switches itself off, and the controller's cancel operations hand the pet back.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/physics/physics_material_2d.h"

namespace engine {
class Animator;
}

namespace game {

class PetAnimationsManager;

// Contacts reach a component also while it is off: only an enabled one meets only the pet figure.
bool MeetsPet(const engine::Behaviour& furniture, const engine::GameObject& other);

// What seating furniture does to the pet figure and to its own parts.
namespace seating {
// The pet's state machine, through the driver found once.
engine::Animator* PetMachine(engine::Ref<PetAnimationsManager>& manager);
void SetBoxCollider(engine::GameObject& object, bool on);
void SwitchPetController(engine::GameObject& pet, bool on);
void HideShadow(engine::GameObject& pet);
}  // namespace seating

// Furniture that reacts at every physics step of a contact with the pet figure, by trigger or body.
class PetContact : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  engine::Ref<PetAnimationsManager> manager;

 protected:
  // Called only while enabled and only for the pet figure.
  virtual void Touch(engine::GameObject& pet) = 0;

 private:
  void Contact(engine::GameObject* other);
};

// The seating family: the pet is lifted onto the seat and held there until a cancel releases it.
class Seat : public PetContact {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;

  float AlturaSalto = -0.95f;
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;

 protected:
  struct Rules {
    bool nearOnly;   // the pet must stand within kReach of the trigger
    int extraLayer;  // -1: the seat layer only
    int itemOrder;   // -1: the item's drawing order is left
  };
  virtual Rules SeatRules() const = 0;
  // The seat item: the object itself, or the parent of a ride's "Trigger".
  virtual engine::GameObject& Item() const { return gameObject(); }
  virtual float Height() const { return AlturaSalto; }
  void Touch(engine::GameObject& pet) override;
};

class Chair final : public Seat {
 public:
  void Update() override;

 protected:
  Rules SeatRules() const override { return {false, -1, -1}; }
};

class Car final : public Seat {
 public:
  static constexpr float kHeight = -0.95f;

 protected:
  Rules SeatRules() const override { return {true, 8, 120}; }
  engine::GameObject& Item() const override;
  float Height() const override { return kHeight; }
};

class Piano final : public Seat {
 public:
  Piano() { AlturaSalto = -0.5f; }

 protected:
  Rules SeatRules() const override { return {true, 9, 20}; }
  engine::GameObject& Item() const override;
};

// A bed or a bathtub: the first step of contact puts the pet to sleep or into the bath, once.
class Bed final : public PetContact {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  void Update() override;

  bool yaEstaDurmiendo = false;

 protected:
  void Touch(engine::GameObject& pet) override;
};

class Bathtub final : public PetContact {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  void Update() override;

  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;
  bool yaSeEstaBanando = false;

 protected:
  void Touch(engine::GameObject& pet) override;
};

// A toy goes into the pet's hands and is drawn over it while held.
class Toy final : public PetContact {
 public:
  void Update() override;

  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;

 protected:
  void Touch(engine::GameObject& pet) override;
};

// Room items that land on a shelf move with it.
class ShelfScript final : public engine::Behaviour {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// Furniture the pet walks into has only a trigger of its own. A body given to it rests on a solid copy of
// that box, on a layer the pet passes through; the copy goes again with the body.
inline constexpr int kRestingBoxLayer = 15;
void SetRestingBox(engine::GameObject& item, bool withBody);

// Lets templates name the furniture and tells the pet controller how to find and release each kind.
void RegisterFurnitureComponents(engine::ComponentRegistry& registry);
void RegisterFurnitureKinds();

}  // namespace game
