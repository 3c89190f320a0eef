// The treasure map's and the dig areas' pictures: the sea and its six islands by day and night, the map
// pins, each area's plots (undug and dug) and clods, the hint marker, the slot placeholders, the notices
// and the shovels.
#pragma once

#include <string>
#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// One dig area's look, by its scene name.
struct DigAreaLook {
  std::string area;
  std::string soil, pebble, sprout, accent;
};
const std::vector<DigAreaLook>& DigAreaLooks();

struct MapIsland {
  std::string name;
  std::string ground, mark;
  std::string shape;  // "tree", "volcano", "pyramid", "shell", "cloud" or "house"
};
const std::vector<MapIsland>& MapIslands();

// "Minigames/Dig/..." and the fishing spot's "Minigames/Fishing/...".
std::vector<PictureJob> DigPictures();

}  // namespace content::art
