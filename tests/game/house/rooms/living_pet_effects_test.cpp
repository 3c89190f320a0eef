// What the living pet shows and opens in the main room as the player meets it: flies about a dirty pet,
// Zs over the bed it sleeps in, bubbles over its bath, the coin and the "+2" labels of a picked-up
// dropping, the purchase panel of a plush maker, its wanders over its own room's range, and the hunger
// bubble of the wandering creature.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/creatures.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/shop/cookie_purchase_controller.h"
#include "tests/game/house/rooms/furnished_room.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

constexpr std::int32_t kMintBed = 106, kSunnyBathtub = 109, kLittlePoop = 38941, kPonyMaker = 400001,
                       kFluffyPetling = 30321;

class LivingPetEffects : public testing::FurnishedRoom<> {
 protected:
  // The main room with `placed` and the pet's hygiene at `hygiene` in the save.
  void OpenWithHygiene(float hygiene, const std::vector<testing::PlacedItem>& placed = {}) {
    OpenFurnished(placed);
    SAVEDATA save = StoredRecord();
    save.Higiene = hygiene;
    StoreSave(save);
    Open("Room1");
    Controller().randomRange = [](int low, int) { return low; };
  }
  engine::GameObject& Pet() const { return *runtime->FindWithTag("Mascota"); }
  PetAnimationsManager& Driver() const { return *Pet().GetComponent<PetAnimationsManager>(); }
  InteractuablePetController& Controller() const { return *Pet().GetComponent<InteractuablePetController>(); }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  engine::Vector2 PetAt() const { return Pet().transform().position().xy(); }
};

using LivingPetOnScreen = engine::testing::OnSmallScreen<LivingPetEffects>;

TEST_F(LivingPetOnScreen, ADirtyPetBuzzesWithFliesThatGoWhenItIsClean) {
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenWithHygiene(10);
  RunSeconds(1.5f);
  engine::ParticleSystem* flies = Driver().moscasParti.Get();
  ASSERT_NE(flies, nullptr);
  EXPECT_TRUE(flies->isPlaying());
  EXPECT_GT(flies->particleCount(), 3);
  EXPECT_EQ(flies->transform().parent(), &Pet().transform()) << "they go where the pet goes";
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_room1_dirty_pet_flies"));
  Data().higiene = 15;  // washed
  RunSeconds(1.5f);
  EXPECT_FALSE(flies->isPlaying());
  EXPECT_EQ(flies->particleCount(), 0);
}

TEST_F(LivingPetOnScreen, ASleepingPetHasZsRisingOverItsBed) {
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenWithHygiene(90, {{kMintBed, {-0.9f, -2.4f}, 2.0f}});
  RunSeconds(0.5f);
  TapWorld({-1.6f, -2.4f});
  ASSERT_TRUE(runtime->RunUntil([] { return GameManager::Current().esta_Durmiendo; }, 60 * 4));
  RunSeconds(2.5f);
  EXPECT_GE(Driver().z_Durmiendo->particleCount(), 3);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_room1_pet_asleep_zs"));
}

// Zs rise over the bed while the pet sleeps in it, bubbles over the tub while it bathes; each stops with
// its rest.
TEST_F(LivingPetEffects, ZsOverTheBedAndBubblesOverTheTubWhileThePetRestsInThem) {
  struct Case {
    const char* what;
    std::int32_t item;
    bool GameManager::*busy;
    engine::Ref<engine::ParticleSystem> PetAnimationsManager::*effect;
  };
  const Case cases[] = {
      {"bed", kMintBed, &GameManager::esta_Durmiendo, &PetAnimationsManager::z_Durmiendo},
      {"tub", kSunnyBathtub, &GameManager::estaBanando, &PetAnimationsManager::burbujasBanera}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWithHygiene(90, {{c.item, {-0.9f, -2.4f}, 2.0f}});
    engine::GameObject* furniture = RoomItem(c.item);
    ASSERT_NE(furniture, nullptr);
    RunSeconds(0.5f);
    TapWorld({-1.6f, -2.4f});  // beside the pet, which covers the rest of it
    ASSERT_TRUE(runtime->RunUntil([&] { return GameManager::Current().*c.busy; }, 60 * 4));
    RunSeconds(1.2f);
    engine::ParticleSystem* effect = (Driver().*c.effect).Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_GT(effect->particleCount(), 0);
    const engine::Vector3 over = furniture->transform().position();
    EXPECT_NEAR(effect->transform().position().x, over.x, 0.01f);
    EXPECT_NEAR(effect->transform().position().y, over.y + 1, 0.01f);
    ASSERT_TRUE(runtime->RunUntil([&] { return !(GameManager::Current().*c.busy); }, 60 * 15));
    runtime->RunFrames(2);
    EXPECT_FALSE(effect->isPlaying());
  }
}

// In the own room a tapped dropping goes, a coin pops out where it lay, and "+2" shows both under the coin
// counter and over the pet; the coin falls away and the labels go.
TEST_F(LivingPetEffects, ATappedDroppingPopsACoinAndShowsPlusTwoUnderTheCounterAndOverThePet) {
  OpenWithHygiene(90);
  CareManager& care = *runtime->FindObjectOfType<CareManager>();
  care.pooRandom = kLittlePoop;
  const engine::Vector3 at{1.6f, -2.6f, 0};
  engine::GameObject* dropping = care.MakeDropping(at);
  ASSERT_NE(dropping, nullptr);
  if (auto* body = dropping->GetComponent<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::kStatic);
  const engine::Ref<engine::GameObject> lying = dropping;
  const int coins = DataInicialization::coins();
  RunSeconds(0.5f);
  TapWorld(dropping->transform().position().xy());
  EXPECT_FALSE(lying);
  EXPECT_EQ(DataInicialization::coins(), coins + 2);
  engine::GameObject* coin = runtime->Find("CoinInstance(Clone)");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeInHierarchy());
  EXPECT_NEAR(coin->transform().position().x, at.x, 0.5f);
  runtime->RunFrames(3);
  EXPECT_GT(coin->GetComponent<engine::Rigidbody2D>()->velocity().y, 0) << "it pops up";
  engine::GameObject* coinsLabel = FindAny("SumaCoinsText");
  ASSERT_NE(coinsLabel, nullptr);
  EXPECT_TRUE(coinsLabel->activeSelf());
  EXPECT_EQ(coinsLabel->GetComponent<engine::Text>()->text(), "+2");
  EXPECT_TRUE(FindAny("SumaPointsText")->activeSelf());
  EXPECT_EQ(TextOf("SumaPointsText")->text(), "+2");
  RunSeconds(1.6f);
  EXPECT_FALSE(coinsLabel->activeSelf());
  EXPECT_FALSE(FindAny("SumaPointsText")->activeSelf());
  RunSeconds(1.8f);  // the thrown coin goes 3.3 s after it popped out
  EXPECT_EQ(runtime->Find("CoinInstance(Clone)"), nullptr);
  EXPECT_NE(FindAny("CoinInstance"), nullptr) << "the original stays for the next dropping";
}

TEST_F(LivingPetEffects, ATappedPlushMakerOpensTheHousesPurchasePanelWithItsPlush) {
  OpenWithHygiene(90, {{kPonyMaker, {1.4f, -2.2f}}});
  ASSERT_NE(RoomItem(kPonyMaker), nullptr);
  RunSeconds(0.5f);
  TapWorld({1.6f, -2.2f});
  auto& offer = *runtime->FindObjectOfType<CookiePurchaseController>();
  EXPECT_TRUE(FindAny("PanelCompraCookies")->activeSelf());
  EXPECT_TRUE(FindAny("ImagenBloqueoCompra")->activeSelf()) << "the panel's dark screen";
  EXPECT_EQ(offer.purchasingItem, runtime->FindObjectOfType<DataValues>()->stuffedPonyv1);
  EXPECT_NE(offer.purchasingItem, 0);
  EXPECT_TRUE(offer.isAnItem);
  EXPECT_FALSE(offer.isMachineItem);
}

// The wandering creature bought for the room asks for food with its own bubble, over its head, until
// it has eaten enough.
TEST_F(LivingPetEffects, AHungryPetlingShowsItsBubbleOverItselfUntilFed) {
  OpenWithHygiene(90, {{kFluffyPetling, {-1.5f, -2.3f}}});
  engine::GameObject* creature = RoomItem(kFluffyPetling);
  ASSERT_NE(creature, nullptr);
  RunSeconds(0.5f);
  engine::GameObject* bubble = FindAny("DialogoPetling");
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->activeInHierarchy());
  const engine::Vector3 head =
      engine::Camera::main()->WorldToScreenPoint(creature->transform().position() + engine::Vector3{0, 2, 0});
  EXPECT_NEAR(bubble->transform().position().x, head.x, 1);
  EXPECT_NEAR(bubble->transform().position().y, head.y, 1);
  creature->GetComponent<Petling>()->AlimentaCon(40);
  runtime->RunFrames(2);
  EXPECT_FALSE(bubble->activeSelf());
}

// The pet's wanders take their targets from the room the scene shows: the main room's wide range, a
// garden's short one.
TEST_F(LivingPetEffects, WandersTakeTheRangeOfTheRoomOnShow) {
  struct Case {
    const char* scene;
    std::pair<int, int> range;
  };
  for (const Case& c : {Case{"Room1", {-5, 25}}, Case{"Room22", {1, 9}}}) {
    SCOPED_TRACE(c.scene);
    GameManager::Current().isGarden3Unlocked = true;
    Open(c.scene);
    std::pair<int, int> asked{};
    Controller().randomRange = [&](int low, int high) {
      if (low == 1 && high == 99) return 50;  // the wander's one chance in 99
      asked = {low, high};
      return low;
    };
    Controller().canAutoControlIA = Controller().IACaminado = true;
    RunSeconds(0.5f);
    EXPECT_EQ(asked, c.range);
  }
}

}  // namespace
}  // namespace game
