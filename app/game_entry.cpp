// Hands the runtime to the game: its systems first, then its scenes.
#include "app/game_entry.h"

#include "game/registry/scene_list.h"

namespace app {

void RegisterGameScenes(engine::Runtime& runtime) {
  game::InstallGameSystems(runtime);
  game::RegisterGameScenes(runtime);
}

}  // namespace app
