// The pieces of a garment drawn on the pet's limbs (sleeves, trouser legs, shoes): once the garment sits
// in its wearing slot each piece moves to its limb slot, so it bends with the limb's animation, and
// holds its pose and drawing order there. A piece whose garment has left the pet leaves the limb too.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ScriptManager;

// What tells the six pieces apart: where they go and how they are drawn there.
struct LimbPieceKind {
  const char* wearingSlot;  // the garment's slot below the figure ("PetTop/PetShoes")
  const char* limbSlot;     // the piece's limb slot ("PetTop/PetLeftLeg/PetShoes")
  int orderForOwnPet;       // on the figure tagged "Mascota"
  int orderForVisitedPet;   // on "MascotaForanea"; other figures keep the template's order
  bool turns;               // sleeves and legs have a rotation, shoes none
  bool sleeve;              // older sleeves are removed only in the player's own rooms
  int piecesKept;           // the limb slot holds this many before the oldest goes
  int oldestIndex;          // the child that goes then
};

class WearablePiece : public engine::Behaviour {
 public:
  std::string tagMascota;
  float posicionX = 0, posicionY = 0;
  float escalaX = 1, escalaY = 1;
  float rotacionZ = 0;  // degrees; shoes have none

  // The worn pose, computed at start.
  engine::Vector3 posicion, escala{1, 1, 1};
  engine::Quaternion rotacionPieza;

  engine::Ref<engine::GameObject> Mascota;
  engine::Ref<engine::GameObject> limbSlot, wearingSlot;
  engine::Ref<engine::SpriteRenderer> rendererGO;
  engine::Ref<ScriptManager> scriptManager;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  virtual const LimbPieceKind& Kind() const = 0;

 private:
  bool OnLimb() const;
  bool GrandparentIsWearingSlot() const;
  void JoinLimb();
  void RemoveOlderPiece();
  void HoldPose();
  // The garment this piece came from; it is gone (or off the pet) when its slot lost it.
  engine::Ref<engine::GameObject> garment_;
  bool cameFromGarment_ = false;
};

class LeftShoe : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};
class RightShoe : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};
class LongArmLeft : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};
class LongArmRight : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};
class LongLegLeft : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};
class LongLegRight : public WearablePiece {
 public:
  const LimbPieceKind& Kind() const override;
};

}  // namespace game
