// The scene list in build order: every subsystem registers its scenes here.
#include "game/registry/scene_list.h"

#include "game/core/scenes/loader_scenes.h"
#include "game/core/scenes/notice_scene.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/escena_cero_scene.h"
#include "game/house/scenes/house_scenes.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/account/title_scene.h"
#include "game/pet/creator/pet_creator_scene.h"

namespace game {

// The order of these calls is the build order, so moving a group, or adding one before the end,
// shifts the scenes that follow.
void RegisterGameScenes(engine::Runtime& runtime) {
  ObjetoInfo::Register();
  RegisterNoticeScene(runtime);
  RegisterSetUpScenes(runtime);
  RegisterLoaderScenes(runtime);
  RegisterTitleScenes(runtime);
  RegisterPetCreatorScenes(runtime);
  RegisterHouseScenes(runtime);
}

void InstallGameSystems(engine::Runtime& runtime) {
  // The check keeps a second polling system off a runtime that already has one, whether from
  // InstallGame or an earlier call.
  if (!runtime.GetSystem<ServicePolling>()) runtime.AddSystem<ServicePolling>();
}

}  // namespace game
