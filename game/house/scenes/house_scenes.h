// Every house-type scene: the own rooms and gardens, the special areas, their visited twins and the
// pet-only scenes, built by one builder from the room number table and the looks below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class GameObject;
class Runtime;
class Scene;
}  // namespace engine

namespace game {

enum class HouseKind { kRoom, kGarden, kTreeHouse, kIgloo, kLava, kRainbowRoom, kRainbowGarden, kPetOnly };

// What a house scene needs beyond its room number: how it looks.
struct HouseSceneLook {
  HouseKind kind = HouseKind::kRoom;
  std::string_view background;  // "Backgrounds/..." picture behind the surfaces
};

struct HouseScene {
  std::string name;
  int room = 0;  // the navigator's `actualRoom`
  HouseSceneLook look;
  std::string wallpaper;  // the surfaces' own pictures, until the restore puts the saved material on
  std::string floor;
  bool own = false;  // `enHabitacionLocal`
};

// The look of own area 1 to 35 (its visited twin looks the same).
HouseSceneLook LookOfArea(int ownNumber);
// All house scenes: own areas 1 to 35, their twins 51 to 85, then the pet-only scenes.
const std::vector<HouseScene>& HouseScenes();
const HouseScene* FindHouseScene(std::string_view name);

// Builds one house scene.
void BuildHouseScene(engine::Scene& scene, const HouseScene& house);
// Its room's darkness (hidden, returned), the item container and the pet's place.
engine::GameObject& BuildRoomContents(engine::Scene& scene, engine::Vector3 petPlace);

// Registers every house scene by name.
void RegisterHouseScenes(engine::Runtime& runtime);

}  // namespace game
