/*
 * Start picks garden or indoor sound by a flag set before it runs.
 */
#include "game/house/scenes/house_ambience.h"

#include "game/core/state/game_manager.h"

namespace game {

void HouseAmbience::Start() {
  if (garden) {
    GameManager::Current().SonidoEnJardin();
  } else {
    GameManager::Current().SonidoInterior();
  }
}

}  // namespace game
