// A new pet's first save: every key in the stored order, the starter values, the choices of the player.
#include "game/pet/creator/first_save.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/state/data_values.h"
#include "game/core/state/save_data_json.h"

namespace game {
namespace {

// Builds a new pet's first save from fixed scene values and checks the JSON written from it.
// SceneValues feeds StarterRecord, CompleteFirstSave adds the player's choices, and the text from
// WriteSaveJson is parsed back for the tests to read. Parsing into ordered_json keeps the keys as
// they were written, which the comparison with the key list on disk depends on. The last test
// stops at the starter record, without completing or writing it.
std::vector<std::string> StoredKeyOrder() {
  std::ifstream file(PETHOUSE_SOURCE_DIR "/tests/game/core/state/save_keys.txt");
  std::vector<std::string> keys;
  // A key is the text before the first tab. Without a tab, find gives npos and substr takes the
  // whole line. If the file can't be opened the loop adds nothing, and the order test then fails
  // against the written keys.
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') keys.push_back(line.substr(0, line.find('\t')));
  return keys;
}

// The room, item and food lists are each one entry longer than what a first save takes: 13 room
// ids for 12 places, 5 items for 4, 2 foods for 1. The surplus entries 999, 208 and 301 must not
// turn up in the save. The four clothes are all taken.
DataValues SceneValues() {
  DataValues values;
  values.starterCoins = 500;
  values.starterPremiumCoins = 20;
  values.starterRoomItems = {100, 103, 106, 109, 112, 115, 118, 121, 124, 127, 130, 133, 999};
  values.miStarterInventoryItems = {200, 202, 204, 206, 208};
  values.miStarterInventoryFood = {300, 301};
  values.miStarterInventoryClothes = {400, 403, 406, 409};
  return values;
}

nlohmann::ordered_json FirstSaveJson(bool male) {
  SAVEDATA record = StarterRecord(SceneValues());
  // The user name is given in mixed case on purpose: the save is expected to hold it in lower
  // case, newplayer. The non-Latin pet name has to survive writing and parsing unchanged.
  CompleteFirstSave(record, {"Пушок", male, "NewPlayer", "12/26/2026"});
  return nlohmann::ordered_json::parse(WriteSaveJson(record));
}

TEST(FirstSaveTest, HoldsEveryKeyInTheStoredOrder) {
  const nlohmann::ordered_json save = FirstSaveJson(true);
  std::vector<std::string> written;
  for (const auto& item : save.items()) written.push_back(item.key());
  EXPECT_EQ(written, StoredKeyOrder());
}

TEST(FirstSaveTest, UntouchedSettersSaveTheStarterLookWithTheMaleOutfit) {
  const nlohmann::ordered_json s = FirstSaveJson(true);
  // In the clothing fields -1 means nothing is worn, while Patron 0 is a real pattern. The room
  // rows sample where the defaults change: room 1 has wallpaper 97 and floor 85, rooms 2 and 9
  // have wallpaper 6, and room 10 has 0.
  const std::pair<const char*, int> numbers[] = {{"Cabeza", 1},
                                                 {"Ojos", 3},
                                                 {"Orejas", 1},
                                                 {"Cejas", 1},
                                                 {"Nariz", 1},
                                                 {"Boca", 1},
                                                 {"Patron", 0},
                                                 {"Color", 3},
                                                 {"Top", 16},
                                                 {"Pants", 82},
                                                 {"Zapatos", 93},
                                                 {"Mascara", -1},
                                                 {"Lentes", -1},
                                                 {"Sombrero", -1},
                                                 {"Alas", -1},
                                                 {"Tail", -1},
                                                 {"Peluca", -1},
                                                 {"AccesorioMano", -1},
                                                 {"Coins", 500},
                                                 {"PremiumCoins", 20},
                                                 {"Hambre", 40},
                                                 {"Nivel", 1},
                                                 {"Puntos", 10},
                                                 {"ActualRoom", 1},
                                                 {"Room1WallpaperID", 97},
                                                 {"Room2WallpaperID", 6},
                                                 {"Room9WallpaperID", 6},
                                                 {"Room1FloorID", 85},
                                                 {"Room9FloorID", 8},
                                                 {"Room10WallpaperID", 0},
                                                 {"cookieCoins", 0},
                                                 {"mainRoom", 1}};
  for (const auto& [key, value] : numbers) EXPECT_EQ(s[key], value) << key;
  EXPECT_EQ(s["Genero"], true);
  // Health and hygiene are read as floats and compared with a small tolerance, so the way the
  // number is spelled in the text does not matter.
  EXPECT_FLOAT_EQ(s["Salud"].get<float>(), 30.0f);
  EXPECT_FLOAT_EQ(s["Higiene"].get<float>(), 70.0f);
  EXPECT_EQ(s["PetName"], "Пушок");
  EXPECT_EQ(s["username"], "newplayer");
  EXPECT_EQ(s["fechaNacimiento"], "12/26/2026");
}

// The gender picks the outfit: top 86 and shoes 17 here, against 16 and 93 for the male one, with
// -1 in Pants where the male save has 82.
TEST(FirstSaveTest, FemaleOutfitLeavesThePantsEmpty) {
  const nlohmann::ordered_json s = FirstSaveJson(false);
  EXPECT_EQ(s["Top"], 86);
  EXPECT_EQ(s["Pants"], -1);
  EXPECT_EQ(s["Zapatos"], 17);
}

TEST(FirstSaveTest, FirstRoomBagsAndPlots) {
  const nlohmann::ordered_json s = FirstSaveJson(true);
  EXPECT_EQ(s["room1Items"], (std::vector<int>{100, 103, 106, 109, 112, 115, 118, 121, 124, 127, 130, 133}));
  // Positions and containables run parallel to the room's items, so their lengths must stay equal
  // to the 12 ids above.
  ASSERT_EQ(s["room1Positions"].size(), 12u);
  EXPECT_EQ(s["room1Containable"], std::vector<std::string>(12, ""));
  EXPECT_TRUE(s["room1Capas"].empty());
  EXPECT_EQ(s["misItems"], (std::vector<int>{200, 202, 204, 206}));
  // Counts are matched to ids by index: four items with one of each, and below a single food, id
  // 300, with a count of 3.
  EXPECT_EQ(s["miCantidadItems"], (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(s["miComida"], std::vector<int>{300});
  EXPECT_EQ(s["miCantidadComida"], std::vector<int>{3});
  EXPECT_EQ(s["miRopa"], (std::vector<int>{400, 403, 406, 409}));
  EXPECT_EQ(s["containedClothes"], std::vector<std::string>(4, ""));
  // The number of fruit flags depends on the plot: the sampled plots up to 50 hold five, all
  // false, while 51 and 55 hold an empty list.
  for (int plot : {1, 25, 31, 50})
    EXPECT_EQ(s["frutasPlot" + std::to_string(plot)], std::vector<bool>(5, false));
  for (int plot : {51, 55}) EXPECT_TRUE(s["frutasPlot" + std::to_string(plot)].empty()) << plot;
}

// Lists shorter than the usual take are copied as they are. One room id gives one item with no
// padding up to 12, and an empty item list gives an empty bag.
TEST(FirstSaveTest, ShortSceneListsGiveWhatTheyHave) {
  DataValues values;
  values.starterRoomItems = {7};
  SAVEDATA record = StarterRecord(values);
  EXPECT_EQ(record.rooms[0].Items, std::vector<std::int32_t>{7});
  EXPECT_TRUE(record.misItems.empty());
}

}  // namespace
}  // namespace game
