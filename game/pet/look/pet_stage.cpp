// The stand-in main room: the stored save's pet, dressed, and its name.
#include "game/pet/look/pet_stage.h"

#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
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

// Mouths 1 to 22 and noses 21 and 22 are the scene's own pictures; nose 0 is no nose.
void SupplyScenePictures(PetParts& parts) {
  for (int n = 1; n <= 22; ++n)
    parts.SetSprite("mouth" + std::to_string(n),
                    engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + "petMouth" + std::to_string(n)));
  for (int n : {21, 22})
    parts.SetSprite("nose" + std::to_string(n),
                    engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + "petNose" + std::to_string(n)));
}

class RoomStandIn : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> petName;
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
      if (auto* label = petName.Get()) label->SetText(house->Progreso.PetName);
    }
    if (engine::GameObject* pet = runtime()->FindWithTag("Mascota")) StartFreshEntryGreeting(*pet);
  }
};

HousePetLook& MakeStageObjects(engine::Scene& scene, float x, float y) {
  auto& parts = scene.CreateObject("PetParts").AddComponent<PetParts>();
  parts.Fill();
  SupplyScenePictures(parts);
  if (engine::GameObject* figure = MakePetFigure("Mascota", {x, y, 0})) figure->SetTag("Mascota");
  scene.CreateObject("LeerMascota").AddComponent<LeerMascota>();
  return scene.CreateObject("DataInicialization").AddComponent<HousePetLook>();
}

void BuildRoomStandIn(engine::Scene& scene) {
  ui::MakeCamera(scene);
  MakeRoomBackdrop(scene, "Backgrounds/Room");
  HousePetLook& look = MakeStageObjects(scene, 0, -0.6f);
  if (engine::GameObject* pet = scene.runtime().FindWithTag("Mascota")) MakePetLiving(*pet);
  MakeRoomBounds(scene, -2.3f, 4.5f);
  auto& canvas = ui::MakeCanvas(scene);
  auto& label = ui::MakeText(canvas.transform(), "PetName", ui::Place::At(0.5f, 0.85f, 900, 140), "", 72);
  auto& room = scene.CreateObject("Room").AddComponent<RoomStandIn>();
  room.petName = &label;
  room.look = &look;
  room.SetExecutionOrder(100);
}

}  // namespace

void MakeRoomBackdrop(engine::Scene& scene, const char* picture) {
  auto& backdrop = scene.CreateObject("RoomBackdrop");
  backdrop.transform().SetLocalScale({1.75f, 1.75f, 1});
  auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::LoadSprite(picture));
  renderer.SetSortingOrder(-100);
}

HousePetLook& MakePetStage(engine::Scene& scene, std::string saveJson, float x, float y) {
  HousePetLook& look = MakeStageObjects(scene, x, y);
  auto& start = scene.CreateObject("PetStage").AddComponent<PetStageStart>();
  start.look = &look;
  start.SetExecutionOrder(100);
  start.saveJson = std::move(saveJson);
  return look;
}

std::string StarterPetSave() {
  return R"({"Color":8,"Cabeza":1,"Orejas":1,"Ojos":1,"Cejas":1,"colorCeja":0,"Nariz":1,"Boca":1,"Patron":0})";
}

void RegisterRoomStandIn(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kRoom1), BuildRoomStandIn);
}

}  // namespace game
