// The house scene list: names and numbers from the room number table, looks from the table here.
#include "game/house/scenes/house_scenes.h"

#include <array>

#include "engine/core/runtime.h"
#include "game/house/rooms/room_table.h"

namespace game {
namespace {

using K = HouseKind;

// One row per own area, in number order.
constexpr std::array<HouseSceneLook, 35> kLooks = {{
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kGarden, "Backgrounds/Garden"},  // 10
    {K::kGarden, "Backgrounds/Garden"},
    {K::kRoom, "Backgrounds/Room"},  // 11, 12
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},  // 17, 18
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},
    {K::kGarden, "Backgrounds/Garden"},  // 21, 22
    {K::kGarden, "Backgrounds/Garden"},
    {K::kTreeHouse, "Backgrounds/TreeHouse"},  // 23, 24
    {K::kIgloo, "Backgrounds/Igloo"},
    {K::kLava, "Backgrounds/Lava"},  // 25, 26
    {K::kRainbowRoom, "Backgrounds/RainbowHeaven"},
    {K::kRainbowGarden, "Backgrounds/RainbowGarden"},  // 28
    {K::kRoom, "Backgrounds/Room"},
    {K::kRoom, "Backgrounds/Room"},  // 29, 30
    {K::kRoom, "Backgrounds/Room"},
    {K::kGarden, "Backgrounds/Garden"},  // 31, 32
    {K::kGarden, "Backgrounds/Garden"},
    {K::kRoom, "Backgrounds/Room"},      // 33, 34
    {K::kGarden, "Backgrounds/Garden"},  // 35
}};

// The scenes that show the pet alone (names ours).
struct PetOnlyScene {
  std::string_view name;
  int room;
};
// Their numbers, 100 and 120, lie outside the look table, so their look and pictures are set by
// hand in MakeHouseScenes.
constexpr std::array<PetOnlyScene, 2> kPetOnlyScenes = {{{"PetCorner", 100}, {"PetStage", 120}}};

// Look and surface pictures all follow from the area number: area 12 takes the twelfth look row,
// "House/Wallpaper12" and "House/Floor12".
HouseScene Own(const RoomArea& area) {
  const std::string number = std::to_string(area.number);
  return {std::string(area.scene), area.number, LookOfArea(area.number), "House/Wallpaper" + number,
          "House/Floor" + number,  true};
}

// Starts from the own area's scene and replaces just the name, the room number and the ownership.
// The twin of area 12 therefore still shows "House/Wallpaper12", not a picture numbered after its
// own room.
HouseScene Twin(const RoomArea& area) {
  HouseScene twin = Own(area);
  twin.name = std::string(area.visitedScene);
  twin.room = area.visitedNumber;
  twin.own = false;
  return twin;
}

std::vector<HouseScene> MakeHouseScenes() {
  std::vector<HouseScene> scenes;
  // Two passes over the same table, so that all own areas stand before the first twin, the order
  // the header promises.
  for (const RoomArea& area : RoomAreas()) scenes.push_back(Own(area));
  for (const RoomArea& area : RoomAreas()) scenes.push_back(Twin(area));
  for (const PetOnlyScene& pet : kPetOnlyScenes)
    scenes.push_back({std::string(pet.name),
                      pet.room,
                      {K::kPetOnly, "Backgrounds/PetOnlyRoom"},
                      "House/WallpaperPet",
                      "House/FloorPet",
                      false});
  return scenes;
}

}  // namespace

HouseSceneLook LookOfArea(int ownNumber) {
  // Numbers count from 1 and rows from 0: area 1 reads row 0 and area 35 reads row 34. Anything
  // outside, such as 0 or a twin's 51, gets the default look, a plain room with an empty
  // background name.
  if (ownNumber < 1 || ownNumber > static_cast<int>(kLooks.size())) return {};
  return kLooks[static_cast<std::size_t>(ownNumber - 1)];
}

const std::vector<HouseScene>& HouseScenes() {
  // Built on the first call and constant from then on. FindHouseScene and RegisterHouseScenes hand
  // out pointers and references into this vector, so it must not grow or be rebuilt later.
  static const std::vector<HouseScene> scenes = MakeHouseScenes();
  return scenes;
}

// Exact, case-sensitive match over the whole list; null when no scene has the name. The pointer
// stays valid for the rest of the run.
const HouseScene* FindHouseScene(std::string_view name) {
  for (const HouseScene& scene : HouseScenes())
    if (scene.name == name) return &scene;
  return nullptr;
}

void RegisterHouseScenes(engine::Runtime& runtime) {
  // The builder keeps a reference to its entry rather than a copy. That holds because the list is
  // static; a loop over a temporary list would leave the reference dangling.
  for (const HouseScene& house : HouseScenes())
    runtime.RegisterScene(house.name, [&house](engine::Scene& scene) { BuildHouseScene(scene, house); });
}

}  // namespace game
