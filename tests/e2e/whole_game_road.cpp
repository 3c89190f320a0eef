/*
 * Plays one long session of two players against the server as a chain of legs, each driving the
 * screen and then checking the screen, the device's save or the server's records. The legs depend
 * on their order, because later ones spend the coins, visit the friend and look for the seed that
 * earlier ones left behind. Values needed across legs live in members, which WriteNotes and
 * ReadNotes can carry through a JSON file to another object. The helpers at the end turn game
 * objects into screen points and inject the finger's moves.
 */
#include "tests/e2e/whole_game_road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/minigames/balloons/balloon_game.h"
#include "game/minigames/balloons/balloon_parts.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "server/lib/mailbox.h"
#include "server/lib/saves.h"

namespace e2e {

using engine::Vector2;

// With a repeat given, seed and clock are fixed here, before any leg launches the game. Without
// one the driver keeps its own.
WholeGameRoad::WholeGameRoad(const ServerElsewhere& server, const std::filesystem::path& device,
                             const std::optional<RoadRepeat>& repeat)
    : ShopWalk(server, device) {
  if (repeat) driver_.MakeRunsRepeatable(repeat->seed, repeat->clock);
}

void WholeGameRoad::SignUpAndMakeThePet() {
  ASSERT_TRUE(driver_.Launch());
  // B is prepared on the server ahead of time, because A later follows her, sends her a gift and
  // visits her home, which needs a stored save.
  driver_.AddAccount(kPlayerB, kPasswordB);
  game::SAVEDATA bs;
  bs.username = kPlayerB;
  bs.PetName = "Mochi";
  bs.Color = 5;
  bs.Cabeza = bs.Orejas = bs.Ojos = bs.Cejas = bs.Nariz = bs.Boca = 2;
  // B's tour counts as done, so her own leg can go from the first room straight to the mailbox.
  bs.tutorialHecho = true;
  driver_.StoreSave(kPlayerB, bs);
  driver_.game().RunFor(1);
  Shot("title");
  // An ASSERT inside a called function leaves only that function. The wrapper passes the stop on,
  // so this leg does not continue on a screen that was not reached; the other legs use it for the
  // same reason.
  ASSERT_NO_FATAL_FAILURE(driver_.SignUp(kPlayerA, kPasswordA));
  Shot("pet_creator");
  ASSERT_NO_FATAL_FAILURE(driver_.MakePet(kPetA));
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(0.3f);
  EXPECT_EQ(Text("PetName"), kPetA);
  EXPECT_EQ(game::DataInicialization::coins(), kStarterCoins);
  // Compares the stored texts themselves, so the device and the server must hold the very same
  // first save.
  ASSERT_NO_FATAL_FAILURE(ExpectSaveMatchesTheServer(kPlayerA)) << "the first save went up as it was made";
}

void WholeGameRoad::WalkTheTour() {
  ASSERT_NO_FATAL_FAILURE(driver_.WalkTheTour());
  EXPECT_FALSE(game::GameManager::Current().primeraVezJugando);
  ASSERT_NE(Shown("PanelTutorial"), nullptr) << "the tour ends on the help panel";
  // The help panel has to be closed here, as the next leg taps buttons of the room behind it.
  driver_.Tap("CerrarTutorial");
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(Shown("PanelTutorial"), nullptr);
  Shot("room");
}

void WholeGameRoad::EarnCoinsInTheBalloonPopper() {
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  Shot("city");
  TapBuilding("GoToMinigames");
  ASSERT_TRUE(driver_.WaitForScene(std::string(game::scenes::kMinigamesRoom)));
  driver_.game().RunFor(0.3f);
  Shot("minigame_lobby");
  driver_.Tap("GoToBalloonMinigame");
  ASSERT_TRUE(driver_.WaitForScene(std::string(game::scenes::kBalloonMinigame)));
  driver_.game().RunFor(0.3f);
  auto* balloons = Runtime().FindObjectOfType<game::BalloonGame>();
  ASSERT_NE(balloons, nullptr);
  TapShown("PlayBalloons");
  // Pressing play does not start the round at once; balloons are worth looking for only when
  // enJuego is true.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return balloons->enJuego; }, 6));

  // Coin balloons tapped as they rise into view, until three have paid.
  const int before = game::DataInicialization::coins();
  // Ends after three paying pops, at the end of the round, or when no coin balloon turns up in
  // time. A pop counts only if the coins rise during its tap, so a late payment may lead to more
  // than three pops.
  for (int popped = 0; popped < 3 && balloons->enJuego;) {
    game::GloboMinijuego* target = nullptr;
    driver_.game().RunUntil(
        [&] {
          // Takes a coin balloon within 1.6 units of the middle; with several, the last one listed
          // wins. The wait also ends when the round does, and then the target stays null and the
          // loop breaks.
          for (game::GloboMinijuego* b : Runtime().FindObjectsOfType<game::GloboMinijuego>())
            if (b->esDeCoin && std::fabs(b->transform().position().x) < 1.6f) target = b;
          return target != nullptr || !balloons->enJuego;
        },
        30);
    if (!target) break;
    // Worked out just before the tap because the balloon keeps moving, and aimed 0.15 above its
    // position.
    const Vector2 at = ScreenOfWorld(target->transform().position() + engine::Vector3{0, 0.15f, 0});
    const int coins = game::DataInicialization::coins();
    // A drag whose two points are the same is a tap.
    Drag({at, at});
    if (game::DataInicialization::coins() > coins) ++popped;
  }
  coinsFromBalloons_ = game::DataInicialization::coins() - before;
  ASSERT_GT(coinsFromBalloons_, 0) << "no coin balloon paid";
  Shot("balloon_popper");
  // Paused and left mid-round: the coins the pops paid are saved on the way out.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("BotonPausa") != nullptr; }, 8));
  TapShown("BotonPausa");
  TapShown("ExitButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  // What the round paid in all, as saved (a pop's coins can land a frame after its tap).
  EXPECT_GE(StoredSave().Coins, kStarterCoins + coinsFromBalloons_);
  // Replaces the count made during the round by the difference in the save. The shopping leg
  // builds its expected balances on this number, so a coin paid late must be in it.
  coinsFromBalloons_ = StoredSave().Coins - kStarterCoins;
  EXPECT_EQ(game::DataInicialization::coins(), StoredSave().Coins);
}

void WholeGameRoad::BuyTheLampAndTheSeed() {
  // The balance the shop should start from: what a new player gets plus what the balloons paid.
  const int coins = kStarterCoins + coinsFromBalloons_;
  TapBuilding("GoToFurniture");
  ASSERT_TRUE(driver_.WaitForScene("Furniture"));
  driver_.game().RunFor(0.3f);
  ASSERT_NO_FATAL_FAILURE(LiftToFloor("GoToFurniture3rd", "Furniture3rd"));
  Shot("shop_floor");
  TapItem(kOceanLamp);
  EXPECT_EQ(Text("ItemName"), "Ocean Lamp");
  Shot("buy_panel");
  driver_.Tap("ComprarButton");
  // Waits for the header to reach the new balance, so the way back to the city starts only when
  // the purchase has been paid.
  ExpectHeaderCoins(coins - kOceanLampPrice, kOceanLamp);

  TapShown("CityButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  TapBuilding("GoToGarden");
  ASSERT_TRUE(driver_.WaitForScene("Garden"));
  driver_.game().RunFor(0.3f);
  TapItem(kAppleSeed);
  EXPECT_EQ(Text("ItemName"), "Apple Tree Seed");
  driver_.Tap("ComprarButton");
  ExpectHeaderCoins(coins - kOceanLampPrice - kAppleSeedPrice, kAppleSeed);
  // Both prices must already be off the stored balance here in the shop, before the way home.
  EXPECT_EQ(StoredSave().Coins, coins - kOceanLampPrice - kAppleSeedPrice) << "the purchases are saved";

  ASSERT_NO_FATAL_FAILURE(WalkHome());
  // Purchases wait in itemsBought and reach the bag in the house. Exactly one unit of each shows
  // that the delivery neither failed nor ran twice, and the emptied list keeps it from running
  // again.
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kOceanLamp), 1) << "delivered once, in the next room";
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kAppleSeed), 1);
  EXPECT_TRUE(StoredSave().itemsBought.empty()) << "delivered, and saved as delivered";
}

void WholeGameRoad::PlaceTheLamp() {
  driver_.Tap("BagButton");
  driver_.game().RunFor(0.1f);
  // A free spot right of the middle and well above the slot bar, as shares of the screen so that
  // it holds for other sizes.
  const Vector2 spot{ScreenW() * 0.7f, ScreenH() * 0.6f};
  ASSERT_NO_FATAL_FAILURE(CarryFromBar("Slot Panel", kOceanLamp, spot));
  // The lamp must move and not be copied: one in the room, none left in the bag.
  EXPECT_EQ(RoomItemsWithId(kOceanLamp), 1);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kOceanLamp), 0);
  Shot("edit_mode");
  // The mode is closed before the save is read, since the check below expects the placed lamp to
  // be stored by then.
  ASSERT_NO_FATAL_FAILURE(CloseTheMode());
  const game::SAVEDATA saved = DeviceSave();
  EXPECT_EQ(std::count(saved.Room(1)->Items.begin(), saved.Room(1)->Items.end(), kOceanLamp), 1);
}

void WholeGameRoad::PlantTheSeed() {
  // The player's first garden is the scene Room10; the same garden seen by a visitor is Room60.
  ASSERT_NO_FATAL_FAILURE(GoToRoom("Garden1", "Room10"));
  driver_.game().RunFor(1);
  driver_.Tap("BagButton");
  driver_.game().RunFor(0.1f);
  game::DirtPlot* plot = Plot(1);
  ASSERT_NE(plot, nullptr);
  ASSERT_FALSE(plot->isActive);
  ASSERT_NO_FATAL_FAILURE(
      CarryFromBar("Slot Panel", kAppleSeed, ScreenOfWorld(plot->transform().position())));
  // Planted by the network time: the server's time page answers first.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Plot(1) && Plot(1)->isActive; }, 10));
  // The planted tree's id is one above the id of its seed.
  EXPECT_EQ(Plot(1)->treeID, kAppleSeed + 1);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kAppleSeed), 0);
  ASSERT_NO_FATAL_FAILURE(CloseTheMode());
  Shot("garden");
  // Plots are numbered from 1 in the garden but from 0 in the save, so plot 1 is plots[0].
  EXPECT_TRUE(DeviceSave().plots[0].Status);
  // Back to the first room, where the feeding leg expects the pet and the mode buttons.
  ASSERT_NO_FATAL_FAILURE(GoToRoom("Room1", "Room1"));
  driver_.game().RunFor(1);
}

void WholeGameRoad::FeedAndWashThePet() {
  driver_.Tap("FoodButton");
  driver_.game().RunFor(0.1f);
  const int fullness = Data().hambre, apples = Units(game::Inventario::nuevaListaFood(), kRedApple);
  ASSERT_GT(apples, 0);
  ASSERT_NO_FATAL_FAILURE(CarryFromBar("Slot Food Panel", kRedApple, PetOnScreen()));
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kRedApple), apples - 1);
  // Eating takes a while after the drop; the fullness is compared only when the pet has finished.
  ASSERT_TRUE(driver_.game().RunUntil([] { return !game::GameManager::Current().esta_Comiendo; }, 8));
  // A higher hambre means a fuller pet, so feeding has to raise it.
  EXPECT_GT(Data().hambre, fullness);
  // This is the first meal of a new pet, so the counter is exactly 1. The last login checks the
  // same number.
  EXPECT_EQ(Data().vecesAlimentada, 1);
  const float hygiene = Data().higiene;
  ASSERT_NO_FATAL_FAILURE(Rub("Jabon", 40));
  EXPECT_GT(Data().higiene, hygiene);
  Shot("care_mode");
  ASSERT_NO_FATAL_FAILURE(CloseTheMode());
  const game::SAVEDATA saved = DeviceSave();
  EXPECT_EQ(saved.Hambre, Data().hambre);
  EXPECT_FLOAT_EQ(saved.Higiene, Data().higiene);
}

void WholeGameRoad::DressThePet() {
  driver_.Tap("ClosetButton");
  driver_.game().RunFor(0.1f);
  // Dropped 40 above the pet's position, so the hat is let go higher on the pet than the food was.
  ASSERT_NO_FATAL_FAILURE(CarryFromBar("Slot Clothes Panel", kCandyHat, PetOnScreen() + Vector2{0, 40}));
  EXPECT_EQ(Units(game::Inventario::nuevaListaClothes(), kCandyHat), 0) << "worn";
  Shot("dressing_mode");
  ASSERT_NO_FATAL_FAILURE(CloseTheMode());
  EXPECT_EQ(DeviceSave().Sombrero, kCandyHat);
}

void WholeGameRoad::FollowB() {
  // The friend list must have been answered before the name is added.
  ASSERT_TRUE(driver_.game().RunUntil(
      [&] {
        auto* panel = Runtime().FindObjectOfType<game::Friends>();
        return panel && panel->pagination.has_value();
      },
      20));
  driver_.Press("FriendsButton");
  auto* friends = Runtime().FindObjectOfType<game::Friends>();
  engine::GameObject* panel = friends->panelAmigos.Get();
  driver_.Type(*panel, "InputField", kPlayerB);
  driver_.Press("AddFriendButton", panel);
  ASSERT_TRUE(driver_.game().RunUntil([] { return game::GameServices::Http().InFlight() == 0; }, 10));
  driver_.game().RunFor(0.2f);
  std::vector<std::string> tiles;
  // Tiles that are destroyed or switched off may still be among the children, and must not count
  // as friends on show.
  for (engine::Transform* child : friends->panelContenedorAmigos->transform().children())
    if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
        tile && child->gameObject().IsAlive() && child->gameObject().activeSelf())
      tiles.push_back(tile->nombreUsuarioAmigo);
  EXPECT_NE(std::find(tiles.begin(), tiles.end(), kPlayerB), tiles.end());
  Shot("friend_list");
  driver_.Press("CerrarAmigos", panel);
}

void WholeGameRoad::SendBAGift() {
  const int apples = Units(game::Inventario::nuevaListaFood(), kGiftApple);
  const int coins = game::DataInicialization::coins();
  // Without enough apples the plus button could not reach the wanted number, and the later counts
  // would mean nothing.
  ASSERT_GE(apples, kGiftApples);
  ASSERT_NO_FATAL_FAILURE(DropFoodOnTheGiftBox(kGiftApple));
  // The drop itself puts the first apple in the box, so the button is pressed one time less than
  // the number wanted: for three apples, twice.
  for (int i = 1; i < kGiftApples; ++i) TapShown("MasButton");
  driver_.Type(*Shown("PanelAmigos"), "BuscarAmigo", kPlayerB);
  ASSERT_NO_FATAL_FAILURE(TapGiftFriend(kPlayerB));
  Shot("gift_friend");
  TapShown("SendGiftButton");
  driver_.Type(*Shown("PanelMensajeRegalo"), "InputMensaje", kGiftMessage);
  TapShown("EnviarRegaloButton");
  TapShown("Wrap" + std::to_string(kGiftWrap));
  TapShown("EnviarConEnvoltorioButton");
  ASSERT_TRUE(GiftAnswered());
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kGiftApple), apples - kGiftApples);
  // Only a fall in coins is checked, not the price of the wrap.
  EXPECT_LT(game::DataInicialization::coins(), coins) << "the wrap is paid";
  // Reads the mailbox from the server's database, so it proves delivery apart from what the screen
  // says.
  const auto pending = server::Mailbox(driver_.context().db).Pending(kPlayerB);
  EXPECT_EQ(pending.size(), 1u);
  const game::SAVEDATA saved = DeviceSave();
  // One kind of food can lie in several slots, so the units are added up. The id and amount lists
  // are read side by side, and only as far as the shorter one reaches.
  int savedApples = 0;
  for (std::size_t i = 0; i < saved.miComida.size() && i < saved.miCantidadComida.size(); ++i)
    if (saved.miComida[i] == kGiftApple) savedApples += saved.miCantidadComida[i];
  EXPECT_EQ(savedApples, apples - kGiftApples) << "saved after the send";
  Shot("gift_sent");
  // The notice may or may not be up; when it is, it is closed before the mode is.
  if (engine::GameObject* notice = Shown("NotificationBox")) driver_.Press("CloseButton", notice);
  CloseTheMode();
}

// Opens the list, adds the name only if its tile is missing, and taps the tile with a real finger
// position instead of clicking its button. Leaves the visit window open for AcceptTheVisit.
void WholeGameRoad::TapFriendTile(const std::string& user) {
  driver_.Press("FriendsButton");
  auto* friends = Runtime().FindObjectOfType<game::Friends>();
  ASSERT_NE(friends, nullptr);
  ASSERT_TRUE(driver_.game().RunUntil([&] { return friends->pagination.has_value(); }, 20));
  // A function and not a stored pointer, because the tile may appear only after the name has been
  // added, and it is asked again then.
  const auto tileOf = [&]() -> engine::GameObject* {
    for (engine::Transform* child : friends->panelContenedorAmigos->transform().children())
      if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
          tile && child->gameObject().IsAlive() && child->gameObject().activeInHierarchy() &&
          tile->nombreUsuarioAmigo == user)
        return &child->gameObject();
    return nullptr;
  };
  if (!tileOf()) {
    driver_.Type(*friends->panelAmigos, "InputField", user);
    driver_.Press("AddFriendButton", friends->panelAmigos.Get());
    driver_.game().RunFor(0.2f);
  }
  engine::GameObject* tile = tileOf();
  ASSERT_NE(tile, nullptr) << "no tile of " << user;
  Runtime().Step();  // laid out where the finger goes
  const Vector2 at = ScreenOfElement(*tile);
  Drag({at, at});
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("VentanaVisita") != nullptr; }, 5))
      << "the visit window opens from the tile";
}

// Needs the visit window that TapFriendTile leaves open. Returns once the friend's pet stands in
// the visited room.
void WholeGameRoad::AcceptTheVisit() {
  driver_.Press("BotonVisitar", Shown("VentanaVisita"));
  ASSERT_TRUE(driver_.WaitForScene("Room51", 30));
  driver_.game().RunFor(0.5f);
  ASSERT_NE(Runtime().FindWithTag("MascotaForanea"), nullptr) << "the friend's pet is home";
}

void WholeGameRoad::VisitBAndHug() {
  const int visits = Data().visitas;
  ASSERT_NO_FATAL_FAILURE(TapFriendTile(kPlayerB));
  ASSERT_NO_FATAL_FAILURE(AcceptTheVisit());
  EXPECT_EQ(game::GameManager::Current().visitedFriendUsername.value_or(""), kPlayerB);
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("PanelAcciones") != nullptr; }, 5));
  Shot("visit");
  const int coins = game::DataInicialization::coins(), hugs = Data().numfelizvecino;
  driver_.Tap("Hug", Shown("PanelAcciones"));
  driver_.game().RunFor(0.5f);
  const int paid = game::DataInicialization::coins() - coins;
  // The reward varies, so any amount from 10 to 39 is accepted, and the save below is checked
  // against what was really paid.
  EXPECT_GE(paid, 10);
  EXPECT_LE(paid, 39);
  EXPECT_EQ(Data().numfelizvecino, hugs + 1);
  EXPECT_EQ(Data().visitas, visits + 1);
  EXPECT_EQ(DeviceSave().numfelizvecino, hugs + 1) << "a paid action is saved at once";
  EXPECT_EQ(DeviceSave().Coins, coins + paid);
  // Kept for the last leg, where a new device must show the same count.
  hugsAtLogOut_ = hugs + 1;
  driver_.game().RunFor(1);
  // Goes home by way of the city, because the log-out leg reads the items of the player's own
  // first room.
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  driver_.Tap("HomeButton");
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(1);
}

void WholeGameRoad::LogOutA() {
  // Read before logging out: afterwards the device's save is empty and the title has no house to
  // read.
  houseAtLogOut_ = HouseNow();
  ASSERT_NO_FATAL_FAILURE(driver_.LogOut(kPasswordA, [&] { Shot("settings_window"); }));
  ASSERT_TRUE(driver_.WaitForScene("MainTitle", 30));
  EXPECT_TRUE(DeviceSaveText().empty()) << "the device is wiped";
  const auto stored = driver_.context().saves.Find(kPlayerA);
  ASSERT_TRUE(stored);
  // The road tells which kind of upload stored the record, so an earlier save of A still lying
  // there would not pass.
  EXPECT_EQ(stored->road, "SPD3Actual with password");
  // Kept as the server holds it, still encrypted, so that the next login can be compared byte for
  // byte.
  serverTextAtLogOut_ = stored->text;
  const game::SAVEDATA uploaded =
      game::ReadSaveJson(game::DecryptFromHexText(serverTextAtLogOut_, game::GameSettings::DataKey()));
  EXPECT_EQ(uploaded.Coins, houseAtLogOut_.coins);
  EXPECT_EQ(uploaded.Sombrero, kCandyHat);
  EXPECT_TRUE(uploaded.plots[0].Status);
  // Each friend entry names the followed account.
  EXPECT_EQ(std::count_if(uploaded.amis.begin(), uploaded.amis.end(),
                          [](const std::string& entry) {
                            // Bars on both sides of the name keep an account with a longer name
                            // that starts the same from being counted.
                            return entry.find(std::string("|Siguiendo:") + kPlayerB + "|") !=
                                   std::string::npos;
                          }),
            1)
      << "the friend list goes with the save";
}

void WholeGameRoad::BAcceptsTheGift() {
  ASSERT_TRUE(driver_.Launch()) << "B's device is new";
  driver_.LogInAtTitle(kPlayerB, kPasswordB);
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(1);
  // B's device must hold exactly what the server stores for her before the gift changes anything.
  ASSERT_NO_FATAL_FAILURE(ExpectSaveMatchesTheServer(kPlayerB));
  auto* mailbox = Runtime().FindObjectOfType<game::GetGifts>();
  ASSERT_NE(mailbox, nullptr);
  const int apples = Units(game::Inventario::nuevaListaFood(), kGiftApple);
  driver_.Press("MailButton");
  // Waits until nothing is in flight and both loading pictures are off; the card may have no
  // picture. The short run before it lets a request start, as an idle connection would otherwise
  // end the wait at once. False means that it took longer than the limit.
  const auto settled = [&] {
    driver_.game().RunFor(0.1f);
    game::GiftCard& card = *mailbox->panelCajaRegalos->GetComponent<game::GiftCard>();
    const bool done = driver_.game().RunUntil(
        [&] {
          return game::GameServices::Http().InFlight() == 0 && !mailbox->imgCargando->activeSelf() &&
                 !(card.loadingImageGO && card.loadingImageGO->activeSelf());
        },
        10);
    driver_.game().RunFor(0.2f);
    return done;
  };
  ASSERT_TRUE(settled());
  std::vector<game::GiftPrefabInstance*> entries;
  for (engine::Transform* child : mailbox->panelRegalosGRID->transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().activeSelf())
      if (auto* entry = child->gameObject().GetComponent<game::GiftPrefabInstance>())
        entries.push_back(entry);
  // Exactly one gift was sent, and the lines below read the first entry, so any other number ends
  // the leg.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->sender, kPlayerA);
  EXPECT_EQ(entries[0]->message, kGiftMessage);
  Shot("mailbox");
  driver_.Press(entries[0]->gameObject().name(), mailbox->panelRegalosGRID.Get());
  game::GiftCard& card = *mailbox->panelCajaRegalos->GetComponent<game::GiftCard>();
  driver_.Press("AceptarButton", &card.gameObject());
  // The same wait as for opening the mailbox: accepting the gift goes to the server too.
  ASSERT_TRUE(settled());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kGiftApple), apples + kGiftApples);
  // Empty on the server as well, so the gift cannot be accepted a second time.
  EXPECT_TRUE(server::Mailbox(driver_.context().db).Pending(kPlayerB).empty()) << "accepted on the server";
  const game::SAVEDATA saved = DeviceSave();
  EXPECT_EQ(saved.regalosRecibidos, 1);
  ASSERT_NE(Shown("RewardPanel"), nullptr) << "the accepted gift is shown";
  Shot("gift_received");
  TapShown("CloseRewards");
  EXPECT_EQ(Shown("RewardPanel"), nullptr);
}

void WholeGameRoad::BVisitsAsGarden() {
  ASSERT_NO_FATAL_FAILURE(TapFriendTile(kPlayerA));
  ASSERT_NO_FATAL_FAILURE(AcceptTheVisit());
  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("PanelAcciones") != nullptr; }, 5));
  driver_.Tap("Leave", Shown("PanelAcciones"));  // a wave: the room list is usable again
  driver_.game().RunFor(0.5f);
  // Visited rooms lie 50 above the owner's, so A's Room10 appears to B as Room60.
  ASSERT_NO_FATAL_FAILURE(GoToRoom("Garden1", "Room60"));
  driver_.game().RunFor(1);
  // A visited garden uses the same plot tags as one's own, so the helper finds A's plot here.
  game::DirtPlot* plot = Plot(1);
  ASSERT_NE(plot, nullptr);
  EXPECT_TRUE(plot->isActive) << "A's seed grows in A's garden";
  EXPECT_EQ(plot->treeID, kAppleSeed + 1);
  Shot("visited_garden");
}

void WholeGameRoad::ALogsInAgain() {
  ASSERT_TRUE(driver_.Launch()) << "A's third device is new";
  driver_.LogInAtTitle(kPlayerA, kPasswordA);
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(1.5f);  // the bag's refill and the delivery
  // Checked before the single values: equal texts show that logging in neither lost anything nor
  // wrote a changed save over it.
  EXPECT_EQ(DeviceSaveText(), serverTextAtLogOut_)
      << "the third device holds the uploaded save byte for byte";
  const HouseAtLogOut now = HouseNow();
  EXPECT_EQ(now.coins, houseAtLogOut_.coins);
  EXPECT_EQ(now.starCoins, houseAtLogOut_.starCoins);
  EXPECT_EQ(now.level, houseAtLogOut_.level);
  EXPECT_EQ(now.points, houseAtLogOut_.points);
  // Sorted ids, so the order in which the room was filled does not matter. The bag, closet and
  // pantry lists below are compared slot by slot, order included.
  EXPECT_EQ(now.room1Items, houseAtLogOut_.room1Items);
  EXPECT_EQ(now.bag, houseAtLogOut_.bag);
  EXPECT_EQ(now.bagUnits, houseAtLogOut_.bagUnits);
  EXPECT_EQ(now.closet, houseAtLogOut_.closet);
  EXPECT_EQ(now.closetUnits, houseAtLogOut_.closetUnits);
  EXPECT_EQ(now.pantry, houseAtLogOut_.pantry);
  EXPECT_EQ(now.pantryUnits, houseAtLogOut_.pantryUnits);
  const game::SAVEDATA saved = DeviceSave();
  EXPECT_TRUE(saved.plots[0].Status) << "the seed is still planted";
  EXPECT_EQ(saved.plots[0].TreeID, kAppleSeed + 1);
  EXPECT_EQ(saved.vecesAlimentada, 1) << "the mission counters as they were";
  EXPECT_EQ(saved.numfelizvecino, hugsAtLogOut_);
  EXPECT_EQ(saved.Sombrero, kCandyHat);
}

void WholeGameRoad::PlayAsAUntilTheLogOut() {
  // The order is binding: coins before shopping, shopping before placing and planting, following B
  // before visiting her. A new leg belongs where its needs are already met.
  const std::vector<void (WholeGameRoad::*)()> legs = {&WholeGameRoad::SignUpAndMakeThePet,
                                                       &WholeGameRoad::WalkTheTour,
                                                       &WholeGameRoad::EarnCoinsInTheBalloonPopper,
                                                       &WholeGameRoad::BuyTheLampAndTheSeed,
                                                       &WholeGameRoad::PlaceTheLamp,
                                                       &WholeGameRoad::PlantTheSeed,
                                                       &WholeGameRoad::FeedAndWashThePet,
                                                       &WholeGameRoad::DressThePet,
                                                       &WholeGameRoad::FollowB,
                                                       &WholeGameRoad::SendBAGift,
                                                       &WholeGameRoad::VisitBAndHug};
  for (const auto leg : legs) {
    ASSERT_NO_FATAL_FAILURE((this->*leg)());

    // Noted after every leg, so the list grows with each change of the save.
    NoteTheSave();
  }
  // Kept out of the list because it leaves the device's save empty, which could not be noted the
  // same way. The uploaded text is added instead.
  ASSERT_NO_FATAL_FAILURE(LogOutA());
  savesWritten_.push_back(game::DecryptFromHexText(serverTextAtLogOut_, game::GameSettings::DataKey()));
}

// A separate road with its own account and a round 1000 coins. The game is started again right
// after paying, without going home, so the lamp can arrive only if the purchase itself was saved.
void WholeGameRoad::BuyTheLampAndCloseTheGameOnTheFloor() {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("kit", 1000));
  ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToFurniture", "Furniture"));
  ASSERT_NO_FATAL_FAILURE(LiftToFloor("GoToFurniture3rd", "Furniture3rd"));
  TapItem(kOceanLamp);
  driver_.Tap("ComprarButton");
  ExpectHeaderCoins(1000 - kOceanLampPrice, kOceanLamp);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2);  // the delivery waits a second
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kOceanLamp), 1);
  // Unchanged by the restart: the lamp is delivered once and not charged again.
  EXPECT_EQ(game::DataInicialization::coins(), 1000 - kOceanLampPrice);
  EXPECT_TRUE(StoredSave().itemsBought.empty()) << "delivered, and saved as delivered";
  EXPECT_EQ(StoredSave().Coins, 1000 - kOceanLampPrice);
}

namespace {

engine::text::Json ListOf(const std::vector<int>& values) {
  return engine::text::Json(values);
}

// A missing key, or one that holds no list, gives an empty list instead of an error.
std::vector<int> IntsOf(const engine::text::Json& notes, const char* key) {
  return notes.contains(key) && notes[key].is_array() ? notes[key].get<std::vector<int>>()
                                                      : std::vector<int>{};
}

}  // namespace

// The keys must stay the same as those in ReadNotes, which quietly fills in a default for a key it
// does not find.
void WholeGameRoad::WriteNotes(const std::filesystem::path& file) const {
  const HouseAtLogOut& h = houseAtLogOut_;
  const engine::text::Json notes = {{"savesWritten", savesWritten_},
                                    {"serverTextAtLogOut", serverTextAtLogOut_},
                                    {"coinsFromBalloons", coinsFromBalloons_},
                                    {"hugsAtLogOut", hugsAtLogOut_},
                                    {"coins", h.coins},
                                    {"starCoins", h.starCoins},
                                    {"level", h.level},
                                    {"points", h.points},
                                    {"room1Items", ListOf(h.room1Items)},
                                    {"plot1Planted", h.plot1Planted},
                                    {"plot1Tree", h.plot1Tree},
                                    {"bag", ListOf(h.bag)},
                                    {"bagUnits", ListOf(h.bagUnits)},
                                    {"closet", ListOf(h.closet)},
                                    {"closetUnits", ListOf(h.closetUnits)},
                                    {"pantry", ListOf(h.pantry)},
                                    {"pantryUnits", ListOf(h.pantryUnits)}};
  // The stream lives only for this statement, so the file is written and closed before the
  // function returns.
  std::ofstream(file) << notes.dump();
}

void WholeGameRoad::ReadNotes(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Parsing is told not to throw. A missing or broken file then gives a value that is no object,
  // and the ASSERT stops here before a member has been changed.
  const engine::text::Json notes = engine::text::Json::parse(in, nullptr, false);
  ASSERT_TRUE(notes.is_object()) << "the notes of the earlier legs do not read: " << file;
  // Each value has a default, so notes lacking a key still load, with 0, false or an empty text in
  // its place.
  savesWritten_ = notes.value("savesWritten", std::vector<std::string>{});
  serverTextAtLogOut_ = notes.value("serverTextAtLogOut", std::string());
  coinsFromBalloons_ = notes.value("coinsFromBalloons", 0);
  hugsAtLogOut_ = notes.value("hugsAtLogOut", 0);
  HouseAtLogOut& h = houseAtLogOut_;
  h.coins = notes.value("coins", 0);
  h.starCoins = notes.value("starCoins", 0);
  h.level = notes.value("level", 0);
  h.points = notes.value("points", 0);
  h.plot1Planted = notes.value("plot1Planted", false);
  h.plot1Tree = notes.value("plot1Tree", 0);
  h.room1Items = IntsOf(notes, "room1Items");
  h.bag = IntsOf(notes, "bag");
  h.bagUnits = IntsOf(notes, "bagUnits");
  h.closet = IntsOf(notes, "closet");
  h.closetUnits = IntsOf(notes, "closetUnits");
  h.pantry = IntsOf(notes, "pantry");
  h.pantryUnits = IntsOf(notes, "pantryUnits");
}

// Keeps the decrypted text, and only when it differs from the last one noted, so a leg that saved
// nothing adds no entry. An older text that comes back later is noted again.
void WholeGameRoad::NoteTheSave() {
  const std::string text = game::DecryptFromHexText(DeviceSaveText(), game::GameSettings::DataKey());
  if (savesWritten_.empty() || savesWritten_.back() != text) savesWritten_.push_back(text);
}

void WholeGameRoad::ExpectHeaderCoins(int coins, int bought) {
  // The header counts down to the new balance.
  driver_.game().RunUntil([&] { return Text("CoinsText") == std::to_string(coins); }, 4);
  // The result of the wait is not used; this line reports a header that never got there.
  EXPECT_EQ(Text("CoinsText"), std::to_string(coins));
  // A mark is written only when a file is named and the payment has been seen on the header, so
  // each line in it stands for a purchase that was paid.
  if (paidMarks_.empty() || Text("CoinsText") != std::to_string(coins)) return;
  // Written straight to the file: a process killed the next moment leaves it behind.
  std::ofstream(paidMarks_, std::ios::app) << bought << "\n" << std::flush;
}

// The save as the device stores it, encrypted and in hex. Empty when there is none, as after
// logging out.
std::string WholeGameRoad::DeviceSaveText() {
  return game::GameServices::Prefs().GetString(game::kSaveDataKey);
}

// Returns a value, so its checks cannot be ASSERTs, which need a void function. A missing or
// unreadable save marks the test as failed, and the reading still goes on.
game::SAVEDATA WholeGameRoad::DeviceSave() {
  const std::string text = DeviceSaveText();
  EXPECT_FALSE(text.empty()) << "no save on the device";
  const auto tree = game::ReadSaveTree(game::DecryptFromHexText(text, game::GameSettings::DataKey()));
  EXPECT_TRUE(tree.is_object()) << "the device's save does not read";
  return game::ReadSaveRecord(tree);
}

// An account without a stored save gives an empty text.
std::string WholeGameRoad::ServerSaveText(const std::string& account) {
  const auto stored = driver_.context().saves.Find(account);
  return stored ? stored->text : "";
}

void WholeGameRoad::ExpectSaveMatchesTheServer(const std::string& account) {
  // Called only for its checks. Without it, a device and a server that both hold nothing would
  // compare as equal.
  DeviceSave();
  EXPECT_EQ(DeviceSaveText(), ServerSaveText(account));
}

// Adds up all slots of the id, since one kind of item may be spread over several; 0 when there is
// none.
int WholeGameRoad::Units(const game::SlotList& list, int id) {
  int units = 0;
  for (const game::NuevoSlotItem& slot : list)
    if (slot.id() == id) units += slot.quantity;
  return units;
}

// Looked up at each call because scenes come and go. The scene must have this object, as the
// result is not tested.
game::DataInicialization& WholeGameRoad::Data() {
  return *Runtime().FindObjectOfType<game::DataInicialization>();
}

// Null when the current scene has no such plot, so callers can use it while a garden is still
// coming up.
game::DirtPlot* WholeGameRoad::Plot(int plot) {
  engine::GameObject* object = Runtime().FindWithTag(game::PlotTag(plot));
  return object ? object->GetComponent<game::DirtPlot>() : nullptr;
}

// Valid only in a room scene, because the container is used without a test.
engine::Transform& WholeGameRoad::RoomItems() {
  return Runtime().FindWithTag("RoomItemContainer")->transform();
}

// Children without item information are passed over, so other objects in the container do not
// disturb the count.
int WholeGameRoad::RoomItemsWithId(int id) {
  int found = 0;
  for (engine::Transform* child : RoomItems().children())
    if (const auto* info = child->gameObject().GetComponent<game::ObjetoInfo>(); info && info->ID == id)
      ++found;
  return found;
}

// A reading of the running game, not of its save. The items come from the room on screen, so it
// must be taken in Room1 both times for the comparison to mean anything.
HouseAtLogOut WholeGameRoad::HouseNow() {
  HouseAtLogOut house;
  house.coins = game::DataInicialization::coins();
  house.starCoins = Data().premiumCoins;
  house.level = Data().nivel;
  house.points = Data().puntos;
  for (engine::Transform* child : RoomItems().children())
    if (const auto* info = child->gameObject().GetComponent<game::ObjetoInfo>())
      house.room1Items.push_back(info->ID);
  std::sort(house.room1Items.begin(), house.room1Items.end());
  // Fills two lists side by side: the units at one place belong to the id at the same place.
  const auto fill = [](const game::SlotList& list, std::vector<int>& ids, std::vector<int>& units) {
    for (const game::NuevoSlotItem& slot : list) {
      ids.push_back(slot.id());
      units.push_back(slot.quantity);
    }
  };
  fill(game::Inventario::nuevaListaItems(), house.bag, house.bagUnits);
  fill(game::Inventario::nuevaListaClothes(), house.closet, house.closetUnits);
  fill(game::Inventario::nuevaListaFood(), house.pantry, house.pantryUnits);
  return house;
}

// The handle is the first child of a slot; slots without children are empty and skipped. Null when
// the panel is hidden or no slot has the id, and the first match wins.
engine::GameObject* WholeGameRoad::SlotHandle(std::string_view panel, int id) {
  engine::GameObject* slots = Shown(panel);
  if (!slots) return nullptr;
  for (engine::Transform* slot : slots->transform().children()) {
    if (slot->childCount() == 0) continue;
    auto* handle = slot->GetChild(0)->gameObject().GetComponent<game::SlotHandle>();
    if (handle && handle->item && handle->item->ID == id) return &handle->gameObject();
  }
  return nullptr;
}

// Presses at the first point, moves through the others and lets go at the last, so the list must
// not be empty. Each point is held for the given number of frames, to let the game follow the
// finger, and three more frames let the drop take effect.
void WholeGameRoad::Carry(const std::vector<Vector2>& points, int frames) {
  const Vector2 first = points.front();
  // The point is captured by value, so the injected function does not depend on the list or the
  // loop variable when it runs.
  driver_.game().input().Inject([first](engine::InputState& s) { s.PointerDown(0, first); });
  Runtime().Step();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 to = points[i];
    driver_.game().input().Inject([to](engine::InputState& s) { s.PointerMove(0, to); });
    for (int f = 0; f < frames; ++f) Runtime().Step();
  }
  const Vector2 last = points.back();
  driver_.game().input().Inject([last](engine::InputState& s) { s.PointerUp(0, last); });
  for (int f = 0; f < 3; ++f) Runtime().Step();
}

void WholeGameRoad::CarryFromBar(std::string_view panel, int id, Vector2 to) {
  engine::GameObject* handle = SlotHandle(panel, id);
  ASSERT_NE(handle, nullptr) << "no slot of " << id << " in " << panel;
  const Vector2 slot = ScreenOfElement(*handle);
  // The path goes straight up out of the bar before it turns to the target, and comes down on it
  // from 60 above. On a screen 1100 high the line is at 200, so the finger first rises to 280.
  const float barLine = ScreenH() / 5.5f;
  Carry({slot, {slot.x, slot.y + 20}, {slot.x, barLine + 80}, {to.x, to.y + 60}, to});
}

void WholeGameRoad::Rub(std::string_view tool, int steps) {
  engine::GameObject* handle = Shown(tool);
  ASSERT_NE(handle, nullptr) << tool;
  const Vector2 start = ScreenOfElement(*handle), pet = PetOnScreen();
  // The first small move takes hold of the tool before it goes to the pet.
  std::vector<Vector2> path = {start, {start.x + 20, start.y + 20}};
  // The finger swings 6 to the left and 6 to the right of the pet by turns. With 40 steps that
  // makes 39 strokes of 12 each, 468 in all.
  for (int n = 0; n < steps; ++n) path.push_back({pet.x + (n % 2 ? 6.0f : -6.0f), pet.y});
  // Lets go where the tool was picked up, not over the pet.
  path.push_back(start);
  Carry(path, 1);
}

// The zero point when the scene has no pet, so callers need a scene where it stands.
Vector2 WholeGameRoad::PetOnScreen() {
  engine::GameObject* pet = Runtime().FindWithTag("Mascota");
  return pet ? ScreenOfWorld(pet->transform().position()) : Vector2{};
}

// Uses the room list of the current scene. The button names the place and the scene is what it
// should load: the same Garden1 leads to Room10 at home and to Room60 on a visit.
void WholeGameRoad::GoToRoom(const std::string& button, const std::string& scene) {
  driver_.Press("RoomListButton");
  driver_.Press(button, Runtime().Find("Canvas/PanelRoom"));
  ASSERT_TRUE(driver_.WaitForScene(scene, 30));
}

void WholeGameRoad::CloseTheMode() {
  driver_.Tap("CancelInvButton");
  // Gives the mode time to close; callers read the device's save right after this.
  driver_.game().RunFor(0.5f);
}

float WholeGameRoad::ScreenW() const {
  return static_cast<float>(engine::Screen::width());
}
float WholeGameRoad::ScreenH() const {
  return static_cast<float>(engine::Screen::height());
}

}  // namespace e2e
