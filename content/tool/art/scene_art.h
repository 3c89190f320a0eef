// Backgrounds, shop floors, the city, banner and loading pictures, and the interface pieces.
#pragma once

#include <string>
#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> BackgroundPictures();  // "Backgrounds/...", "ShopFloors/<floor scene>"
std::vector<PictureJob> CityPictures();  // "CityMap", "CityMapNight", "CityPalm", "CityBuilding/<place>"...
std::vector<PictureJob> SkyPictures();   // "Sky/Sun", "Sky/Moon", "Sky/Cloud"
std::vector<PictureJob> WeatherPictures();  // "Weather/<kind>" icons, "Weather/RainDrop", "Weather/Snowflake"
std::vector<PictureJob> BannerPictures();   // "Banner", "DailyItem", "NewsItem0" ... (textures)
std::vector<PictureJob> LoadingPictures();  // "LoadingBackground", "LoadingLogo", "LoadingMascot"
std::vector<PictureJob> InterfacePictures();  // "UI/...", "HUD/...", trophies, coin bags, wraps
// The eight language names whose flags the settings window offers.
const std::vector<std::string>& FlagLanguages();
// Names of the shop floor scenes, in the order of the city's floors.
const std::vector<std::string>& ShopFloorScenes();
// City destinations that get a building picture.
const std::vector<std::string>& CityDestinations();

}  // namespace content::art
