// A house follows its account over real HTTP: a player plays, logs out from the settings window (the
// device is wiped) and finds the very same save on a second device; a dead server keeps every byte; a
// second player logging in on the same device in the same run finds only its own inventories.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/items/inventory/inventario.h"
#include "game/online/account/account_log_out.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

using game::IsShown;

constexpr int kBronzeTrophy = 29, kSilverTrophy = 30, kGoldTrophy = 31, kHoodie = 16, kWater = 15;

class AccountLogOutRoad : public ::testing::Test {
 protected:
  // Installed from the set-up scene, so the catalogue knows the furniture the rooms hold.
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret");
    server::StoredSave save;
    save.text = Encrypt(Furnished());
    save.gameVersion = "102.0";
    save.road = "test";
    driver_.context().saves.Store("ann", save);
  }

  game::SAVEDATA Furnished() {
    game::SAVEDATA save;
    save.username = "ann";
    save.PetName = "Biscuit";
    save.Coins = 12'500;
    save.Puntos = 40;
    save.Room(1)->Items = {kBronzeTrophy, kSilverTrophy};
    save.Room(1)->Positions = {{-1.5f, 0.5f}, {2.0f, 1.0f}};
    save.misItems = {kGoldTrophy};
    save.miCantidadItems = {2};
    save.miRopa = {kHoodie};
    save.miCantidadRopa = {1};
    save.miComida = {kWater};
    save.miCantidadComida = {4};
    return save;
  }
  std::string Encrypt(const game::SAVEDATA& save) {
    return game::EncryptToHexText(game::WriteSaveJson(save), driver_.context().secrets.dataKey);
  }
  game::SAVEDATA Read(const std::string& text) {
    return game::ReadSaveRecord(
        game::ReadSaveTree(game::DecryptFromHexText(text, game::GameSettings::DataKey())));
  }

  void LogIn(const std::string& name = "ann", const std::string& password = "secret") {
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", name);
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", password);
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
    driver_.game().RunFor(1);
  }
  // What a player earns in a few minutes of play.
  void Play() {
    game::DataInicialization::coins() += 750;
    auto* data = driver_.game().runtime().FindObjectOfType<game::DataInicialization>();
    ASSERT_NE(data, nullptr);
    data->puntos += 25;
    // The house start-up stores the user preferences on a fresh entry; a file the wipe must take.
    if (!PrefsFileThere()) game::GameServices::Data().WriteText("/Data/GameUserPrefs.json", "stored prefs");
  }
  void LogOut(const std::string& password = "secret") {
    game::GameManager::Current().canLogOut = true;  // the content's version record allows it
    ASSERT_NO_FATAL_FAILURE(driver_.LogOut(password));
  }
  std::string DeviceSave() { return game::GameServices::Prefs().GetString("SaveData"); }
  bool PrefsFileThere() { return game::GameServices::Data().Exists("/Data/GameUserPrefs.json"); }

  TitleDriver driver_{"logout"};
};

// An inventory as its save keys hold it: item numbers, units and content texts, in list order.
struct SavedList {
  std::vector<int> ids, units;
  std::vector<std::string> texts;
  bool operator==(const SavedList&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SavedList& list) {
  for (std::size_t i = 0; i < list.ids.size(); ++i)
    out << list.ids[i] << "x" << list.units[i] << (list.texts[i].empty() ? "" : " " + list.texts[i]) << "; ";
  return out;
}
SavedList Live(const game::SlotList& slots) {
  SavedList list;
  for (const game::NuevoSlotItem& slot : slots) {
    list.ids.push_back(slot.id());
    list.units.push_back(slot.quantity);
    list.texts.push_back(slot.contained);
  }
  return list;
}
SavedList Saved(const std::vector<int>& ids, const std::vector<int>& units, std::vector<std::string> texts) {
  texts.resize(ids.size());
  return {ids, units, texts};
}

constexpr int kWoodenChest = 30330, kCrownHat = 36460, kRedApple = 300;
constexpr const char* kBobsChest = "|type:customLootBox|name:Bobs|i:29|c:n|q:3/";

game::SAVEDATA BobsSave() {
  game::SAVEDATA save;
  save.username = "bob";
  save.PetName = "Pickle";
  save.misItems = {kWoodenChest, kSilverTrophy};
  save.miCantidadItems = {1, 5};
  save.containedInventory = {kBobsChest, ""};
  save.miRopa = {kCrownHat};
  save.miCantidadRopa = {2};
  save.miComida = {kRedApple, kWater};
  save.miCantidadComida = {7, 1};
  return save;
}

// Each list in the run equals that player's save: the previous player's lists are gone, nothing of
// this player's is doubled.
void ExpectOwnLists(const game::SAVEDATA& save) {
  EXPECT_EQ(Live(game::Inventario::nuevaListaItems()),
            Saved(save.misItems, save.miCantidadItems, save.containedInventory));
  EXPECT_EQ(Live(game::Inventario::nuevaListaClothes()),
            Saved(save.miRopa, save.miCantidadRopa, save.containedClothes));
  EXPECT_EQ(Live(game::Inventario::nuevaListaFood()),
            Saved(save.miComida, save.miCantidadComida, save.containedFood));
}
void ExpectSameLists(const game::SAVEDATA& uploaded, const game::SAVEDATA& save) {
  EXPECT_EQ(Saved(uploaded.misItems, uploaded.miCantidadItems, uploaded.containedInventory),
            Saved(save.misItems, save.miCantidadItems, save.containedInventory));
  EXPECT_EQ(Saved(uploaded.miRopa, uploaded.miCantidadRopa, uploaded.containedClothes),
            Saved(save.miRopa, save.miCantidadRopa, save.containedClothes));
  EXPECT_EQ(Saved(uploaded.miComida, uploaded.miCantidadComida, uploaded.containedFood),
            Saved(save.miComida, save.miCantidadComida, save.containedFood));
}

TEST_F(AccountLogOutRoad, TheHouseFollowsTheAccountToASecondDeviceByteForByte) {
  LogIn();
  Play();
  LogOut();
  ASSERT_TRUE(driver_.WaitForScene("MainTitle", 30));
  EXPECT_TRUE(DeviceSave().empty());
  EXPECT_FALSE(PrefsFileThere());
  const auto stored = driver_.context().saves.Find("ann");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->road, "SPD3Actual with password");
  const game::SAVEDATA uploaded = Read(stored->text);
  EXPECT_EQ(uploaded.Coins, 12'500 + 750);
  EXPECT_EQ(uploaded.Puntos, 40 + 25);
  EXPECT_EQ(uploaded.PetName, "Biscuit");
  EXPECT_EQ(uploaded.Room(1)->Items, (std::vector<int>{kBronzeTrophy, kSilverTrophy}));
  EXPECT_EQ(uploaded.misItems, (std::vector<int>{kGoldTrophy}));
  EXPECT_EQ(uploaded.miCantidadItems, (std::vector<int>{2}));
  EXPECT_EQ(uploaded.miRopa, (std::vector<int>{kHoodie}));
  EXPECT_EQ(uploaded.miCantidadComida, (std::vector<int>{4}));

  driver_.OpenOnNewDevice();
  LogIn();
  EXPECT_EQ(DeviceSave(), stored->text) << "the second device holds the uploaded record byte for byte";
  EXPECT_EQ(game::DataInicialization::coins(), 12'500 + 750);
}

TEST_F(AccountLogOutRoad, ADeadServerDuringTheLogOutKeepsEveryByteAndShowsTheError) {
  LogIn();
  Play();
  driver_.server().Stop();
  LogOut();
  ASSERT_TRUE(driver_.game().RunUntil(
      [&] {
        engine::GameObject* error = driver_.game().runtime().Find("Canvas/PanelErrorConexion");
        return error && error->activeInHierarchy();
      },
      30));
  EXPECT_EQ(driver_.game().ActiveScene(), "Room1");
  EXPECT_TRUE(PrefsFileThere());
  EXPECT_FALSE(DeviceSave().empty());
  EXPECT_EQ(DeviceSave(), game::GameManager::Current().playerData);
  EXPECT_EQ(Read(DeviceSave()).Coins, 12'500 + 750) << "the save made at the press is kept";
  driver_.server().Restart();
  const auto stored = driver_.context().saves.Find("ann");
  ASSERT_TRUE(stored);
  EXPECT_EQ(Read(stored->text).Coins, 12'500) << "nothing reached the server";
}

// The leave-from-outside road against the reference server: the upload goes through with the session's
// token, then the server log-out ends the session; the player stays in the room.
TEST_F(AccountLogOutRoad, LeavingFromOutsideStoresTheSaveThenEndsTheSession) {
  LogIn();
  Play();
  auto* road = driver_.game().runtime().FindObjectOfType<game::AccountLogOut>();
  ASSERT_NE(road, nullptr);
  road->SalirDelJuegoEnExterior();
  ASSERT_TRUE(driver_.game().RunUntil(
      [&] {
        const auto stored = driver_.context().saves.Find("ann");
        return stored && stored->road == "SPD3Actual" &&
               driver_.context().accounts.Find("ann")->loginDevice.empty();
      },
      15))
      << "the upload stored and the log-out ended the log-in";
  driver_.game().RunFor(1);
  EXPECT_EQ(driver_.game().ActiveScene(), "Room1");
  engine::GameObject* error = driver_.game().runtime().Find("Canvas/PanelErrorConexion");
  EXPECT_FALSE(error && error->activeInHierarchy()) << "neither the upload nor the log-out failed";
  EXPECT_EQ(Read(driver_.context().saves.Find("ann")->text).Coins, 12'500 + 750);
  EXPECT_EQ(DeviceSave(), driver_.context().saves.Find("ann")->text) << "the device keeps what it stored";
  EXPECT_EQ(driver_.context().tokens.Held(), 0u) << "no token of the ended session is left";
}

// Ann plays and logs out; Bob logs in on the same device in the same run (no reset between them): the
// title empties the lists, so Bob's house shows and uploads Bob's bag, closet and pantry alone, and
// Ann's house the next time hers alone.
TEST_F(AccountLogOutRoad, InventoryAcrossAccountsEachPlayerFindsOnlyItsOwnLists) {
  driver_.AddAccount("bob", "hunter2");
  server::StoredSave bobs;
  bobs.text = Encrypt(BobsSave());
  bobs.gameVersion = "102.0";
  bobs.road = "test";
  driver_.context().saves.Store("bob", bobs);

  LogIn();
  driver_.game().RunFor(1.5f);  // the bag's refill at 0.5 s and the delivery at 1 s
  ExpectOwnLists(Furnished());
  LogOut();
  ASSERT_TRUE(driver_.WaitForScene("MainTitle", 30));

  LogIn("bob", "hunter2");
  driver_.game().RunFor(1.5f);
  ExpectOwnLists(BobsSave());
  LogOut("hunter2");
  ASSERT_TRUE(driver_.WaitForScene("MainTitle", 30));
  const auto bobsUpload = driver_.context().saves.Find("bob");
  ASSERT_TRUE(bobsUpload);
  ExpectSameLists(Read(bobsUpload->text), BobsSave());

  LogIn();
  driver_.game().RunFor(1.5f);
  ExpectOwnLists(Furnished());
  const auto annsUpload = driver_.context().saves.Find("ann");
  ASSERT_TRUE(annsUpload);
  ExpectSameLists(Read(annsUpload->text), Furnished());
}

}  // namespace
}  // namespace e2e
