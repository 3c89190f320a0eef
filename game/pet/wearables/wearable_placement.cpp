// Template fields of the garment placement data.
#include "game/pet/wearables/wearable_placement.h"

#include <nlohmann/json.hpp>

#include "engine/core/object_template.h"
#include "game/pet/wearables/garment_measures.h"

namespace game {

void PetWearable::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  posicionX = fields.value("posicionX", posicionX);
  posicionY = fields.value("posicionY", posicionY);
  escalaX = fields.value("escalaX", escalaX);
  escalaY = fields.value("escalaY", escalaY);
  rotacion = fields.value("rotacion", rotacion);
  orderInLayerOverPet = fields.value("orderInLayerOverPet", orderInLayerOverPet);
  posicionX2 = fields.value("posicionX2", posicionX2);
  posicionY2 = fields.value("posicionY2", posicionY2);
}

void PetWig::ReadFields(const nlohmann::json& fields) {
  PetWearable::ReadFields(fields);
  Anatomy2 = fields.value("Anatomy2", Anatomy2);
  isCustomWig = fields.value("isCustomWig", isCustomWig);
}

void WearablePiece::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  tagMascota = fields.value("tagMascota", tagMascota);
}

void CompanionAnimal::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Creatura = fields.value("Creatura", Creatura);
}

void RegisterWearablePlacements(engine::ComponentRegistry& r) {
  r.Register<PetMask>("PetMask");
  r.Register<PetTop>("PetTop");
  r.Register<PetPants>("PetPants");
  r.Register<PetGlasses>("PetGlasses");
  r.Register<PetHat>("PetHat");
  r.Register<PetTail>("PetTail");
  r.Register<PetWings>("PetWings");
  r.Register<PetShoes>("PetShoes");
  r.Register<HandAccessory>("HandAccessory");
  r.Register<PetWig>("PetWig");
  r.Register<LongArmLeft>("LongArmLeft");
  r.Register<LongArmRight>("LongArmRight");
  r.Register<LongLegLeft>("LongLegLeft");
  r.Register<LongLegRight>("LongLegRight");
  r.Register<LeftShoe>("LeftShoe");
  r.Register<RightShoe>("RightShoe");
  RegisterGarmentMeasures(r);
  r.Register<CompanionAnimal>("CompanionAnimal");
}

}  // namespace game
