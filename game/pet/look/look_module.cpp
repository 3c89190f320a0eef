// The pet look: the component kinds the pet figure templates name, and the pet's reader and part
// catalogue for the scene registry.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<PetParts>("PetParts");
  registry.Register<PetFigure>("PetFigure");
  registry.Register<EyeMouseFollow>("EyeMouseFollow");
  registry.Register<LeerMascota>("LeerMascota");
  registry.Register<LeerMascotaForanea>("LeerMascotaForanea");
  registry.Register<MascotaForanea>("MascotaForanea");
  registry.Register<HousePetLook>("HousePetLook");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("leerMascota", &ScriptManager::leerMascota);
  ScriptManager::RegisterManager("petParts", &ScriptManager::petParts);
}

}  // namespace

const GameModule& LookModule() {
  static constexpr GameModule module{
      .folder = "pet/look", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
