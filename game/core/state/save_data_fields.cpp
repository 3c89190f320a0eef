// Composes the keys of the save record's regular runs from the run tables.
#include "game/core/state/save_data_fields.h"

namespace game {

namespace {

// Builds the numbered save keys once, on the first RunKeys call, and shares them for the rest of
// the process. Each key lands at the index its value has in SAVEDATA, so the two can be walked
// together.
SaveRunKeys ComposeRunKeys() {
  SaveRunKeys keys;
  for (std::size_t i = 0; i < kLightRooms.size(); ++i) {
    keys.lights[i] = "lucesRoom" + std::to_string(kLightRooms[i]);
  }
  for (std::size_t l = 0; l < kRewardLetters.size(); ++l) {
    for (std::size_t t = 0; t < kRewardTiers.size(); ++t) {
      // The same formula as RewardIndex in save_data.cpp; the two must agree. 'K' with 50 gives
      // index 4, "ReclamoK50".
      keys.rewards[l * kRewardTiers.size() + t] =
          std::string("Reclamo") + kRewardLetters[l] + std::to_string(kRewardTiers[t]);
    }
  }
  // This order must match the names[0] to names[6] calls in VisitSaveFields, or lists would swap
  // keys.
  static constexpr std::array<const char*, 7> kRoomListNames = {
      "Items", "Positions", "Capas", "Escalas", "Containable", "Rotaciones", "Rigidbody"};
  for (std::size_t i = 0; i < kLayoutRooms.size(); ++i) {
    for (std::size_t k = 0; k < kRoomListNames.size(); ++k) {
      keys.rooms[i][k] = "room" + std::to_string(kLayoutRooms[i]) + kRoomListNames[k];
    }
  }
  for (std::size_t i = 0; i < kDecoratedRooms.size(); ++i) {
    // Capital R here, lower-case in the list keys above: "Room29FloorID" but "room29Items".
    const std::string room = "Room" + std::to_string(kDecoratedRooms[i]);
    keys.wallpapers[i] = room + "WallpaperID";
    keys.floors[i] = room + "FloorID";
  }
  for (std::size_t i = 0; i < kPlotNumbers.size(); ++i) {
    const std::string plot = std::to_string(kPlotNumbers[i]);
    keys.plotTrees[i] = "DirtPlot" + plot + "TreeID";
    keys.plotStatus[i] = "DirtPlot" + plot + "Status";
    keys.plotTimes[i] = "TiempoDirtPlot" + plot;
    keys.plotFruits[i] = "frutasPlot" + plot;
  }
  return keys;
}

}  // namespace

const SaveRunKeys& RunKeys() {
  // A function-local static is initialised once, even when threads race for the first call.
  static const SaveRunKeys keys = ComposeRunKeys();
  return keys;
}

}  // namespace game
