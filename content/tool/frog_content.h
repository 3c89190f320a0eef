// The frog tongue game's content: its worlds (one per frog character), the templates the scene copies
// (frogs, platforms, flies, containers, drifting elements, effects) and the scene values, as resources.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// One world as the art and the level data share it.
struct FrogWorld {
  std::string character;  // the frog's name: also its preference key, so none equals another key
  std::string skin, belly, sky, skyLow, ground, platform, platformEdge;
  std::string fly;      // the fly kind of the world
  std::string element;  // the drifting element kind
  int price = 0;        // in flies; world 0's frog is owned from the start
};

const std::vector<FrogWorld>& FrogWorlds();

// Templates by resource path ("Frog/Templates/Platform") with their object trees.
std::vector<std::pair<std::string, Json>> FrogTemplates();
// The scene values ("Frog/Level"): coin reward, the level manager's ranges, the worlds and the shop.
Json FrogLevel();

}  // namespace content
