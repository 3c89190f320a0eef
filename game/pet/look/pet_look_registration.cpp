// Component kinds of the pet look.
#include "game/pet/look/pet_look_registration.h"

#include "engine/core/object_template.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/look/pet_stage.h"
#include "game/pet/wearables/wearable_placement.h"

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
  RegisterWearablePlacements();  // the garment templates the outfit restore puts on the figure
}

// Separate from the component kinds because it needs a runtime, while they go into a global
// registry.
void RegisterPetLookScenes(engine::Runtime& runtime) {
  RegisterRoomStandIn(runtime);
}

}  // namespace game
