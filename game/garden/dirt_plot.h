// One planting plot of a garden, as the room capture reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class DirtPlot : public engine::Behaviour {
 public:
  std::int32_t treeID = 0;
  bool isActive = false;  // planted
  std::string tiempoPlantaje;
  std::vector<bool> frutasStatus;
};

}  // namespace game
