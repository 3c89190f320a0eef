// The game's modules, one per subsystem, in start order.
#pragma once

#include <span>

#include "game/core/game_module.h"

namespace game {

std::span<const GameModule* const> GameModules();

}  // namespace game
