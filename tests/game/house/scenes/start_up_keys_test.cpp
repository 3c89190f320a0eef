// The garden defaults for older saves as mended: each unlock key the save lacks clears its garden's
// flag and empties that garden's plots alone in the live record; a key present keeps its value and the
// plots. "isragun" comes after every other room's unlock key at the scene start.
#include "game/house/scenes/start_up_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

using nlohmann::json;

// The plots each key's defaults empty.
const std::map<std::string, std::pair<int, int>> kGardenOfKey = {
    {"Jardin3", {11, 15}}, {"Jardin4", {16, 20}}, {"Jardin5", {31, 40}},
    {"Jardin6", {41, 50}}, {"Jardin7", {51, 55}}, {"isragun", {21, 25}}};

// Every garden unlocked and every plot planted with a tree, a time and a fruit.
SAVEDATA EveryGardenPlanted() {
  SAVEDATA save;
  save.Jardin3 = save.Jardin4 = save.Jardin5 = save.Jardin6 = save.Jardin7 = save.isragun = true;
  for (int plot : kPlotNumbers) *save.Plot(plot) = PlotRecord{7, true, "05 Mar 2024 14:07:09", {true, false}};
  return save;
}

struct Flags {
  bool jardin3, jardin4, jardin5, jardin6, jardin7, isragun;
};
Flags FlagsAfter(const GameManager& gm, const DataInicialization& data) {
  return {gm.isGarden3Unlocked, gm.isGarden4Unlocked, gm.isGarden5Unlocked,
          gm.isGarden6Unlocked, data.Jardin7,         gm.isRainbowGardenUnlocked};
}

TEST(GardenKeys, EachMissingKeyEmptiesItsOwnGardensPlotsAndClearsItsFlag) {
  struct Case {
    const char* name;
    std::vector<std::string> missing;
    std::vector<std::string> heldFalse;
  };
  const Case cases[] = {
      {"Jardin3 absent", {"Jardin3"}, {}},
      {"Jardin4 absent", {"Jardin4"}, {}},
      {"Jardin5 absent", {"Jardin5"}, {}},
      {"Jardin6 absent", {"Jardin6"}, {}},
      {"Jardin7 absent", {"Jardin7"}, {}},
      {"isragun absent", {"isragun"}, {}},
      {"all six absent", {"Jardin3", "Jardin4", "Jardin5", "Jardin6", "Jardin7", "isragun"}, {}},
      {"Jardin6 present and false", {}, {"Jardin6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json tree = json::parse(WriteSaveJson(EveryGardenPlanted()));
    for (const std::string& key : c.missing) tree.erase(key);
    for (const std::string& key : c.heldFalse) tree[key] = false;
    DataInicialization data;
    data.Progreso = EveryGardenPlanted();
    GameManager flags;
    ApplyGardenKeys(data, tree, flags);
    const auto emptied = [&](int plot) {
      for (const std::string& key : c.missing) {
        const auto [first, last] = kGardenOfKey.at(key);
        if (plot >= first && plot <= last) return true;
      }
      return false;
    };
    for (int plot : kPlotNumbers) {
      const PlotRecord expected = emptied(plot) ? PlotRecord{0, false, "", std::vector<bool>(5, false)}
                                                : PlotRecord{7, true, "05 Mar 2024 14:07:09", {true, false}};
      EXPECT_EQ(*data.Progreso.Plot(plot), expected) << "plot " << plot;
    }
    const auto on = [&](const char* key) {
      return std::find(c.missing.begin(), c.missing.end(), key) == c.missing.end() &&
             std::find(c.heldFalse.begin(), c.heldFalse.end(), key) == c.heldFalse.end();
    };
    const Flags got = FlagsAfter(flags, data);
    EXPECT_EQ(got.jardin3, on("Jardin3"));
    EXPECT_EQ(got.jardin4, on("Jardin4"));
    EXPECT_EQ(got.jardin5, on("Jardin5"));
    EXPECT_EQ(got.jardin6, on("Jardin6"));
    EXPECT_EQ(got.jardin7, on("Jardin7"));
    EXPECT_EQ(got.isragun, on("isragun"));
  }
}

using GardenKeysAtStart = HouseFixture;

// The scene start reads the other rooms' unlock keys first, then the garden keys, "isragun" last: an
// older save without it keeps every other room open and closes only the rainbow garden, whose plots
// reach the stored save empty at the next save, with all six keys written.
TEST_F(GardenKeysAtStart, IsragunComesAfterTheOtherRoomsAndTheNextSaveWritesEveryKey) {
  SAVEDATA save = EveryGardenPlanted();
  save.isRoom18Unlocked = save.thu = save.israun = true;
  json tree = json::parse(WriteSaveJson(save));
  tree.erase("isragun");
  GameServices::Prefs().SetString(kSaveDataKey, EncryptToHexText(tree.dump(), GameSettings::DataKey()));
  Open("Room1");
  const GameManager& gm = GameManager::Current();
  EXPECT_TRUE(gm.isRoom18Unlocked && gm.isTreeHouseUnlocked && gm.isRainbowUnlocked && gm.isGarden3Unlocked);
  EXPECT_FALSE(gm.isRainbowGardenUnlocked);
  DataInicialization& data = *SceneRegistry()->dataInit.Get();
  ASSERT_TRUE(data.GuardarJuego());
  const json stored =
      json::parse(DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey), GameSettings::DataKey()));
  for (const char* key : {"Jardin3", "Jardin4", "Jardin5", "Jardin6", "Jardin7", "isragun"})
    EXPECT_TRUE(stored.contains(key)) << key;
  EXPECT_EQ(stored["isragun"], false);
  EXPECT_EQ(stored["DirtPlot21TreeID"], 0);
  EXPECT_EQ(stored["TiempoDirtPlot21"], "");
  EXPECT_EQ(stored["DirtPlot20TreeID"], 7);
}

}  // namespace
}  // namespace game
