// The garment family (PetWearable): the placement every garment template carries for the pet, which the
// outfit restore reads, and the slot behaviour that puts a carried garment on the player's pet when it
// touches it, sends the garment worn there back to the closet, and makes a garment let go elsewhere a
// room item with a body. Also the data parts of garment templates (companion creatures, measures).
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/physics/physics_material_2d.h"
#include "game/pet/wearables/limb_pieces.h"

namespace engine {
class Animator;
class Collider2D;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Inventario;
class CompanionAnimal;

class PetWearable : public engine::Behaviour {
 public:
  float posicionX = 0, posicionY = 0;
  float escalaX = 1, escalaY = 1;
  float rotacion = 0;  // degrees about the depth axis
  int orderInLayerOverPet = 0;
  float posicionX2 = 0, posicionY2 = 0;  // masks and wigs: the second face layout's place
  // The pet figure the garment is worn by; wings and shoes always serve the player's pet.
  std::string tagMascota = "Mascota";
  // Given to the body of a garment lying in the room; none takes the scene's bounce material.
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;

  engine::Ref<engine::GameObject> Mascota;
  engine::Ref<engine::GameObject> colliderMascaraGO;  // the child "Collider", shown only in the room
  engine::Ref<engine::GameObject> older;              // the garment last noted at index 0 of the slot

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { Touch(other, true); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Touch(other, false); }

  // The wearing slot of the figure found at start; none before it or without a figure.
  engine::Transform* Slot() const;
  bool IsWorn() const;

 protected:
  enum class Tools { kNone, kLayerAndScale, kWithDeformation };

  // The slot's path below the pet figure ("PetHead/PetHat").
  virtual const char* SlotPath() const = 0;
  // The slot's older garment is noted from one child (from two when false).
  virtual bool NotesOlderFromOne() const { return true; }
  virtual Tools ToolsHidden() const { return Tools::kNone; }
  virtual void StartSlot() {}
  // Let go in the room: its first frame there (the behaviour then switches itself off).
  virtual void LieInRoom();
  // Carried or anywhere but the room floor.
  virtual void WhileNotLying();
  virtual void KeepWorn() {}
  // The last step of every frame: the worn garment keeps its look.
  virtual void AfterFrame();
  virtual void SwitchedOffWorn() { KeepWorn(); }
  virtual void SwitchedOff();
  virtual void Wear(engine::Transform& slot);
  // The garment worn in the slot goes back to the closet (plain unless the class knows its custom kind).
  virtual void SendBack(engine::GameObject& worn, Inventario& closet);
  // A contact with the pet figure, whose slot is `slot`.
  virtual void TouchPet(engine::Transform& slot, bool begins);

  // Shared steps of the classes.
  bool LiesInRoom() const;
  void BecomeRoomItem(bool withBody);
  void ShowCollider(bool shown);
  void SetOwnOrder(int order);
  void PlaceScaleTurn(engine::Vector2 position, bool turns);
  void SwapWith(engine::Transform& slot);
  Inventario* Closet();
  engine::Ref<Inventario> inventario;

 private:
  void Touch(engine::Collider2D& other, bool begins);
  void NoteOlder();
};

class PetHat : public PetWearable {
 public:
  PetHat() { orderInLayerOverPet = 48; }

 protected:
  const char* SlotPath() const override { return "PetHead/PetHat"; }
  Tools ToolsHidden() const override { return Tools::kWithDeformation; }
  void StartSlot() override;
  void KeepWorn() override;
  void SendBack(engine::GameObject& worn, Inventario& closet) override;
};

class PetGlasses : public PetWearable {
 public:
  PetGlasses() { orderInLayerOverPet = 64; }
  engine::Vector2 pos;  // computed while worn

 protected:
  const char* SlotPath() const override { return "PetHead/PetGlasses"; }
  bool NotesOlderFromOne() const override { return false; }
  void KeepWorn() override;
  void SwitchedOffWorn() override;
  void Wear(engine::Transform& slot) override;
};

class PetMask : public PetWearable {
 protected:
  const char* SlotPath() const override { return "PetHead/PetMask"; }
  Tools ToolsHidden() const override { return Tools::kLayerAndScale; }
  void StartSlot() override;
  void KeepWorn() override;
  void SwitchedOffWorn() override;
  void Wear(engine::Transform& slot) override;
  void TouchPet(engine::Transform& slot, bool begins) override;

 private:
  engine::Vector2 Place() const;
};

class PetWig : public PetWearable {
 public:
  bool Anatomy2 = false;  // this wig has a second place
  bool isCustomWig = false;
  engine::Ref<engine::GameObject> colliderPeluca;
  void VisitFields(engine::FieldVisitor& visit) override;

 protected:
  const char* SlotPath() const override { return "PetHead/PetWig"; }
  bool NotesOlderFromOne() const override { return false; }
  void StartSlot() override;
  void LieInRoom() override;
  void WhileNotLying() override {}
  void KeepWorn() override { Worn(true); }
  void SwitchedOffWorn() override { Worn(false); }
  void SendBack(engine::GameObject& worn, Inventario& closet) override;
  void Wear(engine::Transform& slot) override;

 private:
  void Worn(bool untagParts);
  void PlaceAndSize();
};

class PetTop : public PetWearable {
 public:
  engine::Vector2 posicionTop, escalaTop;

 protected:
  const char* SlotPath() const override { return "PetTop/PetTopCloth"; }
  void StartSlot() override;
  void LieInRoom() override;
  void WhileNotLying() override {}
  void KeepWorn() override;
  void SwitchedOffWorn() override;
  void SendBack(engine::GameObject& worn, Inventario& closet) override;
  void Wear(engine::Transform& slot) override;
};

class PetPants : public PetWearable {
 public:
  engine::Vector3 escala{1, 1, 1};
  engine::Vector2 posicionPadre{0, -0.17f};
  void Awake() override;
  // Puts the worn pants at their place in the slot.
  void Reposiciona();

 protected:
  const char* SlotPath() const override { return "PetTop/PetPantsCloth"; }
  void StartSlot() override;
  void LieInRoom() override;
  void WhileNotLying() override;
  void KeepWorn() override;
  void SwitchedOffWorn() override {}
  void Wear(engine::Transform& slot) override;
};

class PetShoes : public PetWearable {
 public:
  void Awake() override;

 protected:
  const char* SlotPath() const override { return "PetTop/PetShoes"; }
  void LieInRoom() override;
  void WhileNotLying() override;
  void SwitchedOffWorn() override {}
  void Wear(engine::Transform& slot) override;
};

class PetTail : public PetWearable {
 public:
  PetTail() { orderInLayerOverPet = 9; }

 protected:
  const char* SlotPath() const override { return "PetTop/PetTailCloth"; }
  Tools ToolsHidden() const override { return Tools::kLayerAndScale; }
  void KeepWorn() override { SetOwnOrder(orderInLayerOverPet + 60); }
};

class PetWings : public PetWearable {
 public:
  bool tieneParticulas = false;

 protected:
  const char* SlotPath() const override { return "PetTop/PetWings"; }
  void StartSlot() override;
  void LieInRoom() override;
  void WhileNotLying() override {}
  void KeepWorn() override {}
  void SwitchedOff() override { Look(); }
  void AfterFrame() override { Look(); }
  void Wear(engine::Transform& slot) override;

 private:
  void Look();
  engine::Ref<engine::SpriteRenderer> alaIzq, alaDer;
  engine::Ref<engine::Animator> animadorAlas;
  engine::Ref<engine::Renderer> rendererParticulas[2];
};

class HandAccessory : public PetWearable {
 public:
  HandAccessory() { orderInLayerOverPet = 64; }
  engine::Vector2 posicionLocal;
  engine::Ref<CompanionAnimal> companionAnimal;

 protected:
  const char* SlotPath() const override { return "PetTop/PetRightArm/Acc"; }
  bool NotesOlderFromOne() const override { return false; }
  Tools ToolsHidden() const override { return Tools::kLayerAndScale; }
  void StartSlot() override;
  void KeepWorn() override;
  void SwitchedOffWorn() override { SetOwnOrder(orderInLayerOverPet + 50); }
};

// A hand accessory that brings a creature: the name of the creature's template.
class CompanionAnimal : public engine::Behaviour {
 public:
  std::string Creatura;
  void VisitFields(engine::FieldVisitor& visit) override;
};

void RegisterWearablePlacements(engine::ComponentRegistry& registry);

}  // namespace game
