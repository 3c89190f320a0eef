// The garden's pictures: each grown plant as it stands on its plot, its fruit, the young plant's three
// looks and the planting light.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// A grown plant by its item's recipe ("tree", "bonsai", "flower", "vegetable"), its foot at the pivot.
PictureJob GrownPlantJob(std::string name, std::string_view recipe, Rgb main, Rgb leaves);
// The fruit a plant carries, drawn by the fruit item's own recipe.
PictureJob FruitJob(std::string name, std::string_view recipe, Rgb main, Rgb accent);
// "Garden/Sprout", "HUD/PlantPhase2", "HUD/PlantPhase3" (the young plant's looks), "Garden/Cloud",
// "Garden/ClockFace", "Garden/PlotPanelIcon", "Garden/TreeInfoIcon", "Garden/Light".
std::vector<PictureJob> GardenPictures();

}  // namespace content::art
