// The minigames: the save step of the stand-alone games and one folder per game.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"

namespace game {

const GameModule& MinigamesModule() {
  static constexpr GameModule module{.folder = "minigames"};
  return module;
}

}  // namespace game
