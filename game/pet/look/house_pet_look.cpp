// The house scene's pet drawing order.
#include "game/pet/look/house_pet_look.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/look/face_layout.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"

namespace game {

// Takes the player's pet from save text to a drawn and dressed figure. LoadSave must run first,
// since it fills the tree the later steps read and the two flags they decide by.
// CargaPartesCorporales then has the scene's reader draw the parts and ends with ChecaAnatomia,
// which needs those pictures in place; CargaRopa adds the clothes. Scene objects are looked up
// anew in each step, and a step without its object ends early.
bool HousePetLook::LoadSave(std::string_view saveJson) {
  try {
    // Read into a local first, so a SaveFormatError leaves both Progreso and itemData as they
    // were.
    SaveReading read = ReadSaveWithTree(saveJson);
    Progreso = std::move(read.record);
    // The readers take each value on its own, so one bad value spoils only its part.
    itemData = std::make_shared<const nlohmann::json>(std::move(read.tree));
  } catch (const SaveFormatError& e) {
    engine::Log::Error(std::string("the save cannot be read for the pet: ") + e.what());
    return false;
  }
  Anatomy2 = Progreso.Anatomy2;
  SLMUKOjos = Progreso.SLMUKOjos;
  return true;
}

LeerMascota* HousePetLook::Reader() const {
  auto* runtime = engine::Runtime::Current();
  return runtime ? runtime->FindObjectOfType<LeerMascota>() : nullptr;
}

void HousePetLook::CargaPartesCorporales() {
  LeerMascota* reader = Reader();
  auto* runtime = engine::Runtime::Current();
  if (!reader || !runtime) return;
  PetParts* parts = runtime->FindObjectOfType<PetParts>();
  if (parts) parts->Fill();
  // The source keeps a bare pointer into itemData, so the tree must live as long as the reader
  // uses it, the delayed mouth read included.
  reader->SetSource(std::make_shared<TreeLookValues>(itemData.get()), parts);
  reader->LeeColor();
  reader->LeeCabeza();
  reader->LeerOrejas();
  reader->LeeOjos();
  reader->LeerBoca();
  reader->LeerCejas();
  reader->LeePatron();
  reader->LeeNariz();
  reader->LeerBoca();
  Invoke([this] { ReleerBoca(); }, 0.2f);
  ChecaAnatomia();
}

void HousePetLook::ReleerBoca() {
  if (LeerMascota* reader = Reader()) reader->LeerBoca();
}

void HousePetLook::ChecaAnatomia() {
  auto* runtime = engine::Runtime::Current();
  engine::GameObject* figure = runtime ? runtime->FindWithTag("Mascota") : nullptr;
  const nlohmann::json* tree = itemData.get();
  // Tests presence alone: a key holding null or false still counts as present.
  auto has = [&](const char* key) { return tree && tree->is_object() && tree->contains(key); };
  FaceLayoutFlags flags{has("Anatomy2"), has("SLMUKOjos"), Anatomy2, SLMUKOjos};
  if (!figure) {
    if (!flags.hasAnatomy2Key && !flags.hasSLMUKOjosKey) engine::Log::Info("Anatomy inactivo");
    return;
  }
  const FaceLayoutResult result = ApplyFaceLayout(*figure, flags);
  if (!result.ran) return;
  // Only the record takes the fresh eye result. The member SLMUKOjos keeps the loaded value, which
  // CargaRopa and a repeated call still use.
  Progreso.SLMUKOjos = result.newer.eyes;
  SLMUKBoca = result.newer.mouth;
  SLMUKNariz = result.newer.nose;
}

}  // namespace game

namespace game {

void HousePetLook::CargaRopa() {
  auto* runtime = engine::Runtime::Current();
  engine::GameObject* figure = runtime ? runtime->FindWithTag("Mascota") : nullptr;
  if (!figure || !itemData) return;
  if (enHabitacionLocal)
    if (engine::Camera* camera = engine::Camera::main()) {
      // The camera keeps its height; x and z are forced to -2 and 0.
      const engine::Vector3 at = camera->transform().position();
      camera->transform().SetPosition({-2, at.y, 0});
    }
  DressPetFromSave(*figure, *itemData, {Anatomy2, SLMUKOjos}, Progreso);
}

}  // namespace game
