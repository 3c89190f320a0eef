// The flying chair: the pet sits on it and rides its animation, carried by the chair's animated part;
// when the ride has played once the pet is handed back to the room.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/time/task.h"
#include "game/house/rooms/furniture.h"

namespace game {

class InteractuablePetController;
class InventoryModes;
class ScriptManager;

class AnimatedChair final : public PetContact {
 public:
  // What carries the riding pet; a freed part takes another name so no search finds it again.
  static constexpr const char* kRidingPart = "AnimatedSeat";
  static constexpr const char* kFreedPart = "AnimatedSeatFree";
  static constexpr const char* kHolder = "Seat(Clone)";
  static constexpr float kLift = 150;
  static constexpr float kSettle = 0.3f;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Update() override;
  // The pet comes off the ride: back under its old parent with its body, the animated part back in the
  // seat, the seat where it started among the room items, bobbing again. Nothing while no ride carries
  // the pet.
  void ReleaseRide();

  float AlturaSalto = -0.95f;
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;
  float amplitudX = 0;
  float velocidadX = 0;
  engine::Ref<engine::GameObject> Mascota;
  engine::Vector3 posicionInicial;
  engine::Ref<InventoryModes> inventario;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<InteractuablePetController> interactuablePet;

 protected:
  void Touch(engine::GameObject& pet) override;

 private:
  engine::Task Accion();
  void TakeOffBobbing();
  void MountRide(engine::GameObject& pet);
  bool RideHasPlayed() const;
  void EndRide();
};

void RegisterAnimatedChair(engine::ComponentRegistry& registry);
void RegisterAnimatedChairKind();

}  // namespace game
