// The scene list in build order.
#include "game/core/scenes/scene_list.h"

#include "game/core/state/game_services.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {

void RegisterGameScenes(engine::Runtime& runtime) {
  ObjetoInfo::Register();
  (void)runtime;
}

void InstallGameSystems(engine::Runtime& runtime) {
  if (!runtime.GetSystem<ServicePolling>()) runtime.AddSystem<ServicePolling>();
}

}  // namespace game
