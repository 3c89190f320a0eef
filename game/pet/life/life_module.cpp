// The living pet: its animation driver, controller, shadow, paw, and the state behaviours of its state
// machine.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/food.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/need_bars.h"
#include "game/pet/life/need_bubbles.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_companions.h"
#include "game/pet/life/pet_state_behaviours.h"

namespace game {
namespace {

// Each string is the key its type is registered under and does not follow the class name: renaming
// a class leaves the key as it was, down to the three l's in HealthBarControlller. BuildNeedBars
// adds the bars and the tag by type, so it does not depend on these keys.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<PetAnimationsManager>("PetAnimationsManager");
  registry.Register<InteractuablePetController>("InteractuablePetController");
  registry.Register<PetShadow>("PetShadow");
  registry.Register<PawMovement>("PawMovement");
  registry.Register<Food>("Food");
  Food::Register();
  registry.Register<CareManager>("CareManager");
  registry.Register<Poop>("Poop");
  registry.Register<HealthBarControlller>("HealthBarControlller");
  registry.Register<HigieneBarController>("HigieneBarController");
  registry.Register<HungryBarController>("HungryBarController");
  registry.Register<HUDDescriptionTag>("HUDDescriptionTag");
  registry.Register<HambreDialogBox>("HambreDialogBox");
  registry.Register<MovimientoIconoHambre>("MovimientoIconoHambre");
  RegisterPetStateBehaviours();
}

void RegisterManagers() {
  // A pointer to member names no particular manager; it has to be combined with a ScriptManager
  // object to reach anything.
  ScriptManager::RegisterManager("interactPet", &ScriptManager::interactPet);
}

}  // namespace

// The module is a constant with static storage, so the returned reference stays valid for the
// whole run.
const GameModule& LifeModule() {
  static constexpr GameModule module{
      .folder = "pet/life", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
