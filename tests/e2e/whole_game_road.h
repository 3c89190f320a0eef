// The two-player road through the whole game against one reference server: player A signs up, makes a
// pet, walks the tour, earns coins in the balloon popper, buys a lamp and a seed on the shop floors,
// places the lamp, plants the seed, feeds, washes and dresses the pet, follows B, sends B a gift, visits
// B and hugs B's pet, and logs out; B logs in on a second data folder, accepts the gift from the mailbox and
// visits A's garden; A logs in again on a third. Each leg is a step of its own, so a new one (a gift
// sent from the game, a visit) goes in as one more step. A player is one game process on its own data
// folder; what a later process must know of an earlier one's road goes through a notes file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/state/save_data.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "tests/e2e/shop_walk.h"

namespace game {
class DirtPlot;
class DataInicialization;
}  // namespace game

namespace e2e {

// Items of the sample content met on the road.
inline constexpr int kOceanLamp = 139, kOceanLampPrice = 320, kAppleSeed = 32000, kAppleSeedPrice = 20;
inline constexpr int kRedApple = 300, kCandyHat = 400, kStarterCoins = 500;
inline constexpr int kGiftApple = kRedApple, kGiftApples = 2, kGiftWrap = 2;
inline constexpr const char* kGiftMessage = "from ana";

// The players' accounts and passwords.
inline constexpr const char* kPlayerA = "ana";
inline constexpr const char* kPlayerB = "bea";
inline constexpr const char* kPasswordA = "lamp-and-seed";
inline constexpr const char* kPasswordB = "mochi";
inline constexpr const char* kPetA = "Nube";

// What A's house held when A logged out: compared with what the third device shows.
struct HouseAtLogOut {
  int coins = 0, starCoins = 0, level = 0, points = 0;
  std::vector<int> room1Items;
  bool plot1Planted = false;
  int plot1Tree = 0;
  std::vector<int> bag, bagUnits, closet, closetUnits, pantry, pantryUnits;
};

// Every run repeatable from `seed` with the device clock starting at `clock`.
struct RoadRepeat {
  std::uint64_t seed = 0;
  std::string clock;
};

// One player's game on the data folder `device`, against a server another process runs.
class WholeGameRoad : public ShopWalk {
 public:
  WholeGameRoad(const ServerElsewhere& server, const std::filesystem::path& device,
                const std::optional<RoadRepeat>& repeat = std::nullopt);

  // A's legs, in the road's order; each starts where the one before it ended.
  void SignUpAndMakeThePet();
  void WalkTheTour();
  void EarnCoinsInTheBalloonPopper();  // from the first room to the city map, the coins won
  void BuyTheLampAndTheSeed();         // from the city map to the shop floors, then home
  void PlaceTheLamp();
  void PlantTheSeed();  // in the first garden, then back to the first room
  void FeedAndWashThePet();
  void DressThePet();
  void FollowB();
  // Two apples dropped on the gift box, B found by a search in the friend panel (a friend added in this
  // visit joins the pages after a search), a message, a wrap, sent; the server's mailbox holds them.
  void SendBAGift();
  // B's home from B's tile and the visit window; a hug with B's pet paid; back home through the city.
  void VisitBAndHug();
  void LogOutA();
  // B's leg on a second data folder: log in, the gift found in the mailbox and accepted.
  void BAcceptsTheGift();
  // B adds A by name, visits, and walks into A's first garden, where A's seed grows.
  void BVisitsAsGarden();
  // A again, on a third data folder.
  void ALogsInAgain();
  // A returning player buys the lamp on its floor and the game is closed there; the next start delivers
  // it once.
  void BuyTheLampAndCloseTheGameOnTheFloor();

  // Called at each screen of the road as it shows; a drawn road looks at it.
  virtual void Shot(const std::string& /*screen*/) {}

  // A's road from the sign-up to the log-out, every leg in order.
  void PlayAsAUntilTheLogOut();

  // What the road left for a later process (the saves written, A's house at the log-out), and read back.
  void WriteNotes(const std::filesystem::path& file) const;
  void ReadNotes(const std::filesystem::path& file);
  // From here on each purchase the shop floor's header shows as paid is added to `file` as a line with
  // the item's id, the moment the header shows it.
  void MarkPaidPurchasesIn(std::filesystem::path file) { paidMarks_ = std::move(file); }
  const std::vector<std::string>& savesWritten() const { return savesWritten_; }

 protected:
  // The device's save as it stands, decrypted, added to the saves written when it changed.
  void NoteTheSave();
  // The save on the device, decrypted and read (fails the test when it does not read).
  game::SAVEDATA DeviceSave();
  std::string DeviceSaveText();
  // The server's stored save text of the account, empty when none.
  std::string ServerSaveText(const std::string& account);
  // The device's save reads back, and equals the server's copy byte for byte.
  void ExpectSaveMatchesTheServer(const std::string& account);

  // The shop floor's header shows this balance (it counts to it) after the item was bought.
  void ExpectHeaderCoins(int coins, int bought);
  static int Units(const game::SlotList& list, int id);
  game::DataInicialization& Data();
  game::DirtPlot* Plot(int plot);
  engine::Transform& RoomItems();
  int RoomItemsWithId(int id);
  HouseAtLogOut HouseNow();

  // The first slot handle of `id` in the named slot panel of an open inventory mode.
  engine::GameObject* SlotHandle(std::string_view panel, int id);
  // A finger pressed at the first point, moved through the others `frames` frames each, lifted at the
  // last.
  void Carry(const std::vector<engine::Vector2>& points, int frames = 3);
  // One unit pulled up out of the panel's bar and carried to `to`.
  void CarryFromBar(std::string_view panel, int id, engine::Vector2 to);
  // A care tool rubbed over the pet, one pointer movement per step.
  void Rub(std::string_view tool, int steps);
  engine::Vector2 PetOnScreen();
  // The friend panel opened, and the tile of `user` tapped (added by name first when it has none).
  void TapFriendTile(const std::string& user);
  // From the friend tile's visit window into the friend's main room.
  void AcceptTheVisit();
  // The named room button of the room list.
  void GoToRoom(const std::string& button, const std::string& scene);
  void CloseTheMode();
  float ScreenW() const;
  float ScreenH() const;

  // Every save text the road left on the device after a leg, decrypted, then the server's at the log-out.
  std::vector<std::string> savesWritten_;
  std::string serverTextAtLogOut_;
  HouseAtLogOut houseAtLogOut_;
  int coinsFromBalloons_ = 0;
  int hugsAtLogOut_ = 0;
  std::filesystem::path paidMarks_;

 private:
  void TestBody() override {}
};

}  // namespace e2e
