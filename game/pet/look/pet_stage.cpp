// A scene's pet on show: the part catalogue, the figure and its reader, drawn from a save.
#include "game/pet/look/pet_stage.h"

#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

// Draws the pet once every Start of the scene has run (the reader binds its links in its Start).
class PetStageStart : public engine::Behaviour {
 public:
  engine::Ref<HousePetLook> look;
  std::string saveJson;
  void Start() override {
    if (HousePetLook* house = look.Get()) {
      house->LoadSave(saveJson);
      house->CargaPartesCorporales();
      house->ChecaAnatomia();
      house->CargaRopa();
    }
  }
};

// Mouths 1 to 22 and noses 21 and 22 are the scene's own pictures; nose 0 is no nose. The portraits'
// lower lashes of eye style 22 are placed by the scene too.
void SupplyScenePictures(PetParts& parts) {
  parts.SetPlacement("eyeLash22PosL", {-10.9f, 0.3f});
  parts.SetPlacement("eyeLash22PosR", {12.4f, 0.3f});
  parts.SetPlacement("eyeLash22scaleL", {13.8f, 8.6f});
  parts.SetPlacement("eyeLash22scaleR", {13.8f, 8.4f});
  for (int n = 1; n <= 22; ++n)
    parts.SetSprite(
        "mouth" + std::to_string(n),
        engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + "petMouth" + std::to_string(n)));
  for (int n : {21, 22})
    parts.SetSprite("nose" + std::to_string(n), engine::Pictures::LoadSprite(std::string(kPetPartsFolder) +
                                                                             "petNose" + std::to_string(n)));
}

// Draws the player's pet from the stored save once every Start of the scene has run.
class SavedPetStart : public engine::Behaviour {
 public:
  engine::Ref<HousePetLook> look;
  void Start() override {
    std::string json;
    try {
      json = DecryptFromHexText(GameServices::Prefs().GetString("SaveData"), GameSettings::DataKey());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("the stored save cannot be read: ") + e.what());
    }
    if (HousePetLook* house = look.Get()) {
      house->LoadSave(json);
      house->CargaPartesCorporales();
      house->ChecaAnatomia();
      house->CargaRopa();
    }
    if (engine::GameObject* pet = runtime()->FindWithTag("Mascota")) StartFreshEntryGreeting(*pet);
  }
};

LeerMascota& MakeFigureAndReader(engine::Scene& scene, float x, float y, float scale = 1) {
  MakePartCatalogue(scene);
  if (engine::GameObject* figure = MakePetFigure("Mascota", {x, y, 0})) {
    figure->SetTag("Mascota");
    figure->transform().SetLocalScale({scale, scale, 1});
  }
  return scene.CreateObject("LeerMascota").AddComponent<LeerMascota>();
}

HousePetLook& MakeStageObjects(engine::Scene& scene, float x, float y) {
  MakeFigureAndReader(scene, x, y);
  return scene.CreateObject("DataInicialization").AddComponent<HousePetLook>();
}

}  // namespace

PetParts& MakePartCatalogue(engine::Scene& scene) {
  auto& parts = scene.CreateObject("PetParts").AddComponent<PetParts>();
  parts.Fill();
  SupplyScenePictures(parts);
  return parts;
}

LeerMascota& MakePetPreview(engine::Scene& scene, float x, float y, float scale) {
  return MakeFigureAndReader(scene, x, y, scale);
}

void MakeRoomBackdrop(engine::Scene& scene, const char* picture) {
  auto& backdrop = scene.CreateObject("RoomBackdrop");
  backdrop.transform().SetLocalScale({1.75f, 1.75f, 1});
  auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::LoadSprite(picture));
  renderer.SetSortingOrder(-100);
}

HousePetLook& MakeSavedPet(engine::Scene& scene, float x, float y) {
  HousePetLook& look = MakeStageObjects(scene, x, y);
  if (engine::GameObject* pet = scene.runtime().FindWithTag("Mascota")) MakePetLiving(*pet);
  auto& start = scene.CreateObject("SavedPet").AddComponent<SavedPetStart>();
  start.look = &look;
  start.SetExecutionOrder(100);
  return look;
}

HousePetLook& MakePetStage(engine::Scene& scene, std::string saveJson, float x, float y) {
  HousePetLook& look = MakeStageObjects(scene, x, y);
  auto& start = scene.CreateObject("PetStage").AddComponent<PetStageStart>();
  start.look = &look;
  start.SetExecutionOrder(100);
  start.saveJson = std::move(saveJson);
  return look;
}

}  // namespace game
