// The prize objects as a room holds them: the pet walks into one, it pays once into the balances or the
// inventories, the popup tells what came, the game is saved a second later without the object, and the
// object leaves the room. And the coin sprites thrown when coins are paid in a room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/shop/prize_objects.h"
#include "game/shop/rewards.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

constexpr int kMysteryBox = 30336, kCoinBag = 30337, kStarCoinBag = 30338, kPartyBundle = 30339,
              kBigStarCoinBag = 35005;

class PrizeObjectsTest : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    Start();
    GameManager::Current().yaSaludo = true;
    Lenguajes::lenguaje() = "English";
  }
  void TearDown() override {
    Lenguajes::lenguaje() = "English";
    ChestFixture::TearDown();
  }
  // The furnished save with these prize objects standing in the main room, a unit apart from `firstX`.
  void OpenWithPrizes(const std::vector<int>& prizes, int coins = 500, int stars = 20, float firstX = -2) {
    SAVEDATA save = Furnished();
    save.Coins = coins;
    save.PremiumCoins = stars;
    save.tutorialHecho = true;
    RoomLists& room = *save.Room(1);
    for (std::size_t k = 0; k < prizes.size(); ++k) {
      room.Items.push_back(prizes[k]);
      room.Positions.push_back({firstX + static_cast<float>(k), -2});
      room.Capas.push_back(10);
      room.Escalas.push_back({1, 1});
      room.Containable.push_back("");
      room.Rotaciones.push_back(engine::Quaternion::Identity());
      room.Rigidbody.push_back(false);
    }
    StoreSave(save);
    OpenRoom("Room1");
    ForgetSaves();
  }
  engine::GameObject& Pet() const { return *runtime->FindWithTag("Mascota"); }
  void PetTo(float x) {
    const engine::Vector3 at = Pet().transform().position();
    Pet().transform().SetPosition({x, at.y, at.z});
  }
  // The prize of `id` standing in the room, the first of them.
  engine::GameObject* Prize(int id) const { return RoomItemWithId(id); }
  template <class Kind>
  Kind& Behaviour(int id) const {
    return *Prize(id)->GetComponent<Kind>();
  }
  static void SwitchOn(engine::GameObject& prize) {
    for (const auto& component : prize.components())
      if (auto* kind = dynamic_cast<PrizeObject*>(component.get())) kind->SetEnabled(true);
  }
  // The pet arrived at the prize: the walk's arrival switches it on with the pet inside its area.
  void ArriveAt(engine::GameObject& prize) {
    PetTo(prize.transform().position().x);
    runtime->RunFrames(2);
    SwitchOn(prize);
    runtime->RunFrames(2);
  }
  Rewards& Popup() const { return *SceneRegistry()->rewards.Get(); }
  std::string PopupText() const { return Popup().descriptionRP->text(); }
  bool RewardSoundPlays() const {
    const Sonidos* sounds = Sonidos::Find();
    const engine::AudioSource* effects = sounds ? sounds->bocinas[1].Get() : nullptr;
    return effects && effects->isPlaying();
  }
  static const NuevoSlotItem* SlotOf(InventoryKind kind, int id) {
    for (const NuevoSlotItem& slot : Inventario::FullList(kind))
      if (slot.id() == id) return &slot;
    return nullptr;
  }
  static int Units(InventoryKind kind, int id) {
    int units = 0;
    for (const NuevoSlotItem& slot : Inventario::FullList(kind))
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
  void RunSeconds(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

// What one drawn item of a mystery box becomes, by its inventory and custom kind.
TEST_F(PrizeObjectsTest, AMysteryBoxPutsEachKindOfItemWhereItBelongs) {
  constexpr int kCandyBear = 200, kRoundFishTank = 30332, kWallShelf = 30344, kWinterGlobe = 30334,
                kTobbleShirt = 38332, kBlondWig = 34901, kRainbowWig = 34900, kTrophy = 29;
  struct Case {
    int drawn;
    InventoryKind where;
    int added;
    std::string contained;
  };
  const std::string blond =
      "|type:customWig|b1:#AA8A4CFF|b2:#D4B66CFF|b3:#F5E6A4FF|b4:#FCF6D4FF|c1:#AA8A4CFF|c2:#D4B66CFF|"
      "c3:#F5E6A4FF|c4:#FCF6D4FF|c5:#FFFFFFFF";
  const Case cases[] = {
      {kCandyBear, InventoryKind::kBag, kCandyBear, ""},
      {kRoundFishTank, InventoryKind::kBag, kRoundFishTank, "|type:fishTank"},
      {kWallShelf, InventoryKind::kBag, kWallShelf, ""},
      {kTobbleShirt, InventoryKind::kCloset, kTobbleShirt, "|type:customShirt|t:TOBBLE"},
      {kBlondWig, InventoryKind::kCloset, kBlondWig, blond},
      {kRainbowWig, InventoryKind::kCloset, kRainbowWig, blond},
      {kRedApple, InventoryKind::kPantry, kRedApple, ""},
      // Custom containers come with their kind's first content; a plush figure with a fresh look.
      {kWinterGlobe, InventoryKind::kBag, kWinterGlobe, "|type:customSnowglobe|idE:na|cn:na"},
      {kPonyPlush, InventoryKind::kBag, kPonyPlush, "|type:pony|b:"},
      // An item of an inventory no list takes gives a glass of water in its place.
      {kTrophy, InventoryKind::kPantry, kWater, ""},
  };
  Item* trophy = ItemDB::Catalogue().InitDatabaseItem(kTrophy);
  ASSERT_NE(trophy, nullptr);
  const std::string trophyInventory = trophy->Inventory;
  trophy->Inventory = "collection";
  OpenWithPrizes({kMysteryBox, kMysteryBox, kMysteryBox, kMysteryBox, kMysteryBox});
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    if (round % 5 == 0 && round > 0)
      OpenWithPrizes({kMysteryBox, kMysteryBox, kMysteryBox, kMysteryBox, kMysteryBox});
    ++round;
    engine::GameObject* box = Prize(kMysteryBox);
    ASSERT_NE(box, nullptr);
    Behaviour<MysteryBox>(kMysteryBox).itemsContenidos = {c.drawn};
    const int before = Units(c.where, c.added);
    ArriveAt(*box);
    EXPECT_EQ(Units(c.where, c.added), before + 1);
    const NuevoSlotItem* slot = SlotOf(c.where, c.added);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->contained.substr(0, c.contained.size()), c.contained);
    if (c.contained.empty()) {
      EXPECT_EQ(slot->contained, "");
    }
    // The popup shows the drawn item, whatever was given.
    const Item& drawn = *ItemDB::Catalogue().InitDatabaseItem(c.drawn);
    EXPECT_EQ(Popup().imgiconoRP->sprite(), drawn.SpriteItem ? drawn.SpriteItem : drawn.Sprite);
    EXPECT_NE(Popup().imgiconoRP->sprite(), nullptr);
    EXPECT_TRUE(Popup().rewardPanel->activeSelf());
    runtime->RunFrames(2);
    EXPECT_EQ(Prize(kMysteryBox) == box, false) << "it left the room";
  }
  trophy->Inventory = trophyInventory;
}

// The bundle gives its bag list, then its pantry list, then its closet list, each in its order; an entry
// the catalogue lacks is skipped and the rest still come. With three empty lists it still announces,
// saves and goes.
TEST_F(PrizeObjectsTest, ABundleGivesItsListsInOrderAndAnEmptyOneStillGoes) {
  OpenWithPrizes({kPartyBundle, kPartyBundle});
  Bundle& full = Behaviour<Bundle>(kPartyBundle);
  full.inventoryItems = {206, 999999, 204};
  full.foodItems = {301};
  full.clothesItems = {406};
  const std::size_t bagBefore = Inventario::FullList(InventoryKind::kBag).size();
  ArriveAt(*Prize(kPartyBundle));
  const SlotList& bag = Inventario::FullList(InventoryKind::kBag);
  ASSERT_EQ(bag.size(), bagBefore + 2);
  // Each new item goes first on the bag's page.
  EXPECT_EQ(bag[0].id(), 204);
  EXPECT_EQ(bag[1].id(), 206);
  EXPECT_EQ(Units(InventoryKind::kPantry, 301), 1);
  EXPECT_EQ(Units(InventoryKind::kCloset, 406), 1);
  EXPECT_EQ(PopupText(),
            "Your pet opened Party Bundle Box! Contained items have been added to your inventories.");
  RunSeconds(1.2f);
  EXPECT_EQ(Saves(), 1);

  ForgetSaves();
  Popup().EstadoPanelRewards(false);
  engine::GameObject* empty = Prize(kPartyBundle);
  ASSERT_NE(empty, nullptr);
  Bundle& none = *empty->GetComponent<Bundle>();
  none.inventoryItems.clear(), none.foodItems.clear(), none.clothesItems.clear();
  const std::size_t bagNow = Inventario::FullList(InventoryKind::kBag).size();
  ArriveAt(*empty);
  EXPECT_TRUE(Popup().rewardPanel->activeSelf());
  EXPECT_EQ(Inventario::FullList(InventoryKind::kBag).size(), bagNow);
  RunSeconds(1.2f);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(Prize(kPartyBundle), nullptr);
}

// Walking in sounds the reward; a pet already inside when the box is switched on gets the stay form,
// which is silent for the mystery box and the bundle and changes the coin bag's Traditional Chinese text.
TEST_F(PrizeObjectsTest, TheEnterFormAndTheStayFormDiffer) {
  struct Case {
    int prize;
    bool walksIn;
    bool sound;
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {kMysteryBox, true, true, "English", nullptr},
      {kMysteryBox, false, false, "English", nullptr},
      {kPartyBundle, false, false, "English", nullptr},
      {kCoinBag, true, true, "TraditionalChinese", "你的寵物打開了 Coin Bag！已更新"},
      {kCoinBag, false, true, "TraditionalChinese",
       "你的寵物打開了 Coin Bag！Your coin balance has been updated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prize) + (c.walksIn ? " walks in" : " stays"));
    OpenWithPrizes({c.prize});
    engine::GameObject& kept = *runtime->Find("Database");
    if (!kept.GetComponent<Sonidos>()) AddSoundManager(runtime->ActiveScene(), kept);
    Lenguajes::lenguaje() = c.language;
    engine::GameObject& prize = *Prize(c.prize);
    runtime->RunFrames(40);  // whatever the room start played has ended
    ASSERT_FALSE(RewardSoundPlays());
    if (c.walksIn) {
      // Switched on at the pet's arrival beside it, then the pet steps in.
      PetTo(prize.transform().position().x + 2.5f);
      runtime->RunFrames(2);
      SwitchOn(prize);
      runtime->RunFrames(2);
      PetTo(prize.transform().position().x);
      runtime->RunFrames(2);
    } else {
      ArriveAt(prize);
    }
    EXPECT_TRUE(Popup().rewardPanel->activeSelf());
    EXPECT_EQ(RewardSoundPlays(), c.sound);
    if (c.text) {
      EXPECT_EQ(PopupText(), c.text);
    }
  }
}

// A pet that stands in a coin bag for many physics steps is paid once, and one save follows.
TEST_F(PrizeObjectsTest, APetStandingInACoinBagIsPaidOnce) {
  OpenWithPrizes({kCoinBag}, 500);
  ArriveAt(*Prize(kCoinBag));
  runtime->RunFrames(120);
  EXPECT_EQ(DataInicialization::coins(), 600);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(StoredRecord().Coins, 600);
  EXPECT_EQ(Popup().medidaIconoRegular, (engine::Vector2{204, 231}));
  EXPECT_EQ(PopupText(), "Your pet opened Coin Bag! Your coin balance has been updated");
}

// A bag of 300 star coins credits them all at once while the header counts up to them; the bag stays
// invisible and untouchable for 5 s, and the save a second later neither keeps it nor misses a coin.
TEST_F(PrizeObjectsTest, AStarCoinBagCreditsItsWholeAmountAtOnceWhileTheHeaderCounts) {
  OpenWithPrizes({kStarCoinBag, kBigStarCoinBag}, 500, 20);
  Behaviour<PremiumBag>(kStarCoinBag).cantidadDeCoins = 300;
  engine::GameObject& bag = *Prize(kStarCoinBag);
  ArriveAt(bag);
  EXPECT_EQ(HouseData()->premiumCoins, 320);
  const HeaderTexts header = FindHeaderTexts(*HouseData()->canvas.Get());
  const int shown = std::stoi(header.starCoinsText->text());
  EXPECT_LT(shown, 320) << "the header is still counting";
  EXPECT_GT(shown, 20);
  EXPECT_FALSE(bag.GetComponent<engine::SpriteRenderer>()->enabled());
  RunSeconds(1.2f);
  EXPECT_EQ(Saves(), 1);
  const SAVEDATA saved = StoredRecord();
  EXPECT_EQ(saved.PremiumCoins, 320);
  EXPECT_EQ(saved.Room(1)->Items, std::vector<std::int32_t>{kBigStarCoinBag}) << "the paid bag is not kept";
  RunSeconds(4);
  EXPECT_EQ(RoomItemWithId(kStarCoinBag), nullptr);
  EXPECT_EQ(header.starCoinsText->text(), "320");

  // The room opened again holds the unpaid bag only.
  OpenRoom("Room1");
  EXPECT_EQ(RoomItemWithId(kStarCoinBag), nullptr);
  EXPECT_NE(RoomItemWithId(kBigStarCoinBag), nullptr);
}

// A tapped bag walks the pet to it, and the walk's arrival pays it: the pet's own walk.
TEST_F(PrizeObjectsTest, ATappedBagIsPaidWhenThePetWalksIntoIt) {
  OpenWithPrizes({kBigStarCoinBag}, 500, 20, 1);  // within the pet's reach between the walls
  engine::GameObject& bag = *Prize(kBigStarCoinBag);
  EXPECT_FALSE(bag.GetComponent<PremiumBag>()->enabled()) << "shut until the pet is sent to it";
  PetTo(-1.2f);
  runtime->RunFrames(2);
  WaitForFade();
  const engine::Vector2 at = ScreenOfWorld(bag.transform().position());
  Press(at);
  Release(at);
  RunSeconds(4);
  EXPECT_EQ(HouseData()->premiumCoins, 45);
  EXPECT_EQ(PopupText(), "Your pet opened Big Star Coin Reward Bag! Your coin balance has been updated");
}

// The room's two coins start at the pet and fly apart; after 3.3 s both are off and can fly again. The
// coin of a picked-up dropping rises from the dropping and is gone after 3.3 s.
TEST_F(PrizeObjectsTest, TheRoomsCoinsFlyApartAndComeBackOff) {
  OpenWithPrizes({});
  DataInicialization& data = *HouseData();
  ASSERT_EQ(data.monedasRoom.size(), 2u);
  engine::GameObject& left = *data.monedasRoom[0].Get();
  engine::GameObject& right = *data.monedasRoom[1].Get();
  const float petX = Pet().transform().position().x;
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    left.SetActive(true);
    right.SetActive(true);
    EXPECT_FLOAT_EQ(left.transform().position().x, petX);
    EXPECT_FLOAT_EQ(right.transform().position().x, petX);
    runtime->RunFrames(20);
    EXPECT_LT(left.transform().position().x, petX - 0.05f);
    EXPECT_GT(right.transform().position().x, petX + 0.05f);
    RunSeconds(3.4f);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
  }

  engine::GameObject& coin = *Pet().GetComponent<InteractuablePetController>()->coinInstance.Get();
  engine::GameObject& thrown = runtime->Instantiate(coin, {2, -2, 0}, engine::Quaternion::Identity());
  thrown.SetActive(true);
  runtime->RunFrames(10);
  EXPECT_GT(thrown.transform().position().y, -2.0f);
  EXPECT_NEAR(thrown.transform().position().x, 2.0f, 0.01f) << "it goes straight up";
  const engine::Ref<engine::GameObject> kept(&thrown);
  RunSeconds(3.4f);
  EXPECT_EQ(kept.Get(), nullptr);
}

}  // namespace
}  // namespace game
