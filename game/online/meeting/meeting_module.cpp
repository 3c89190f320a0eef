// Two pets meeting: the called friend's pet and the visited pet walking, the called-pet actions and the
// meeting states' faces.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/online/meeting/called_pet_actions.h"
#include "game/online/meeting/meeting_states.h"
#include "game/online/meeting/pet_walking.h"
#include "game/online/meeting/visit_actions.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<ManagerFriend>("ManagerFriend");
  registry.Register<AnimationManagerMascotaForanea>("AnimationManagerMascotaForanea");
  registry.Register<AccionesVisitaHome>("AccionesVisitaHome");
  registry.Register<AccionesVisita>("AccionesVisita");
  registry.Register<ArrowsMisionesVisitas>("ArrowsMisionesVisitas");
  RegisterMeetingStateBehaviours();
}

}  // namespace

const GameModule& MeetingModule() {
  static constexpr GameModule module{.folder = "online/meeting", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
