// The placement data that every garment template carries for the pet (the PetWearable family) and the
// data parts of garment templates (sleeve, leg and shoe pieces, measures, companion creatures). The
// dressing behaviour itself belongs to the dressing screens; the outfit restore reads these fields.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace game {

class PetWearable : public engine::Behaviour {
 public:
  float posicionX = 0, posicionY = 0;
  float escalaX = 1, escalaY = 1;
  float rotacion = 0;  // degrees about the depth axis
  int orderInLayerOverPet = 0;
  float posicionX2 = 0, posicionY2 = 0;  // masks and wigs: the second face layout's place
  void ReadFields(const nlohmann::json& fields) override;
};

class PetMask : public PetWearable {};
class PetTop : public PetWearable {};
class PetPants : public PetWearable {};
class PetGlasses : public PetWearable {};
class PetHat : public PetWearable {};
class PetTail : public PetWearable {};
class PetWings : public PetWearable {};
class PetShoes : public PetWearable {};
class HandAccessory : public PetWearable {};
class PetWig : public PetWearable {
 public:
  bool Anatomy2 = false;  // this wig has a second place
  bool isCustomWig = false;
  engine::Ref<engine::GameObject> colliderPeluca;
  void ReadFields(const nlohmann::json& fields) override;
};

// A sleeve, leg or shoe piece; it follows the figure tagged `tagMascota`.
class WearablePiece : public engine::Behaviour {
 public:
  std::string tagMascota;
  void ReadFields(const nlohmann::json& fields) override;
};
class LongArmLeft : public WearablePiece {};
class LongArmRight : public WearablePiece {};
class LongLegLeft : public WearablePiece {};
class LongLegRight : public WearablePiece {};
class LeftShoe : public WearablePiece {};
class RightShoe : public WearablePiece {};

// A hand accessory that brings a creature: the name of the creature's template.
class CompanionAnimal : public engine::Behaviour {
 public:
  std::string Creatura;
  void ReadFields(const nlohmann::json& fields) override;
};

void RegisterWearablePlacements(engine::ComponentRegistry& registry);

}  // namespace game
