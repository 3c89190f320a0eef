// Component kinds of the pet look.
#include "game/pet/look/pet_look_registration.h"

#include "engine/core/object_template.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/look/pet_stage.h"

namespace game {

void RegisterPetLookComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<PetParts>("PetParts");
  registry.Register<PetFigure>("PetFigure");
  registry.Register<EyeMouseFollow>("EyeMouseFollow");
  registry.Register<LeerMascota>("LeerMascota");
  registry.Register<LeerMascotaForanea>("LeerMascotaForanea");
  registry.Register<MascotaForanea>("MascotaForanea");
  registry.Register<HousePetLook>("HousePetLook");
}

void RegisterPetLookScenes(engine::Runtime& runtime) {
  RegisterRoomStandIn(runtime);
}

}  // namespace game
