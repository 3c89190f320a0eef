// The house scenes' own surfaces: each area's wallpaper (with a window or open sky through which the
// backdrop shows) and floor, the pet-only scenes' pair, the darkness and the city door.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "House/Wallpaper<n>", "House/Floor<n>" for own areas 1 to 35, "House/WallpaperPet", "House/FloorPet",
// "House/Darkness", "House/Door", and the second garden's weather walls "Weather/GardenSunny",
// "Weather/GardenRainy", "Weather/GardenSnowy"; the gardens' night look "House/GardenWallNight",
// "House/GardenFloorNight", "House/DirtPlotNight".
std::vector<PictureJob> HousePictures();

}  // namespace content::art
