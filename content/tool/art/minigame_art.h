// The minigames' pictures: the fruit catcher's fruit and clock, the balloon popper's balloons, bursts,
// pop-ups, countdown signs, lives and reason pictures.
#pragma once

#include <string>
#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "Minigames/Fruit/Fruit0" to "Minigames/Fruit/Fruit5", "Minigames/Clock", "Minigames/Balloon/..." and
// "Minigames/Rope/...".
std::vector<PictureJob> MinigamePictures();

// The balloon colours by their burst word, with the picture names the templates use.
struct BalloonColour {
  std::string word;  // "rojo", "azul", ...
  std::string name;  // "Red", "Blue", ...
  std::string hex;
};
const std::vector<BalloonColour>& BalloonColours();

}  // namespace content::art
