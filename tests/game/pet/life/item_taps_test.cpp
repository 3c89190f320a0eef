// Taps on room items, played in a test room: which items the pet walks to (low toys, food on the
// floor, a sad pet's choices), on which side, what it switches on at arrival in an own and a visited
// home, and a tap on the pet taking it out of what it does.
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/data_values.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/item_kinds.h"
#include "tests/game/pet/life/living_pet_fixture.h"

namespace game {
namespace {

using testing::LivingPetRoom;

// Stands in for the food component of the food Part: switched off until the pet reaches it.
class FoodStandIn : public engine::Behaviour {};
class ToyStandIn : public engine::Behaviour {};

class ItemTaps : public LivingPetRoom {
 protected:
  void SetUp() override {
    LivingPetRoom::SetUp();
    RegisterItemKind("Food", {.find = [](const engine::GameObject& o) -> engine::Behaviour* {
                       return o.GetComponent<FoodStandIn>();
                     }});
    RegisterItemKind("Toy", {.find = [](const engine::GameObject& o) -> engine::Behaviour* {
                       return o.GetComponent<ToyStandIn>();
                     }});
  }
  void TearDown() override {
    ClearItemKinds();
    LivingPetRoom::TearDown();
  }
  engine::GameObject& Item(const char* name, int layer, engine::Vector2 at) {
    auto& item = runtime_->CreateObject(name);
    item.SetTag("ObjetoDeJuego");
    item.SetLayer(layer);
    item.transform().SetPosition({at.x, at.y, 0});
    item.AddComponent<ObjetoInfo>().nombre = name;
    item.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    item.AddComponent<engine::SpriteRenderer>();
    runtime_->RunFrames(1);
    return item;
  }
};

TEST_F(ItemTaps, WhichItemsThePetWalksTo) {
  struct Case {
    const char* what;
    int layer;
    float y;
    bool sad, walks;
  } cases[] = {
      {"toy on the floor", 14, -1.5f, false, true},  {"wall decoration", 14, -0.5f, false, false},
      {"food on the floor", 11, -2.2f, false, true}, {"food up high", 11, -1.5f, false, false},
      {"toy, sad pet", 14, -1.5f, true, false},      {"food, sad pet", 11, -2.2f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Greet();
    GameManager::Current().estaTriste = c.sad;
    engine::GameObject& item = Item("Ball", c.layer, {PetX() + 3, c.y});
    TapAt({PetX() + 3, c.y});
    EXPECT_EQ(Controller().clickeoObjetoDelante, c.walks);
    EXPECT_EQ(Controller().target.Get() == &item, c.walks);
    EXPECT_EQ(!Controller().permitidoCaminar, c.walks);
    TearDown();
    SetUp();
  }
}

TEST_F(ItemTaps, AnItemAtThePetsOwnXSetsBothSidesAndIsReachedAtOnce) {
  Greet();
  engine::GameObject& ball = Item("Ball", 14, {PetX(), -1.5f});  // in front of the pet's body
  auto& toy = ball.AddComponent<ToyStandIn>();
  toy.SetEnabled(false);
  const float x = PetX();
  input_->Inject([&](engine::InputState& state) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(ball.transform().position());
    state.PointerDown(0, {s.x, s.y});
  });
  runtime_->Step();
  // Both side steps ran in the tap's own frame and both arrived at once.
  EXPECT_TRUE(toy.enabled());
  EXPECT_NEAR(PetX(), x, 1e-4);
  EXPECT_EQ(Controller().target.Get(), nullptr);
  EXPECT_FALSE(Controller().clickeoObjetoDelante);
  EXPECT_FALSE(Controller().clickeoObjetoAtras);
  EXPECT_TRUE(Controller().permitidoCaminar);
}

TEST_F(ItemTaps, FoodIsSwitchedOnInAnOwnRoomAndRefusedInAVisitedOne) {
  struct Case {
    bool ownRoom, foodOn;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownRoom);
    Greet();
    Needs().enHabitacionLocal = c.ownRoom;
    engine::GameObject& apple = Item("Apple", 11, {PetX() - 2.5f, -2.2f});
    apple.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);  // the pet reaches into it
    auto& food = apple.AddComponent<FoodStandIn>();
    food.SetEnabled(false);
    TapAt({PetX() - 2.5f, -2.2f});
    EXPECT_TRUE(Controller().clickeoObjetoAtras);
    runtime_->RunFrames(3);
    EXPECT_EQ(BodyState(), "WalkingLeft");
    RunSeconds(1.5f);
    EXPECT_NEAR(PetX(), apple.transform().position().x + 0.4f, 0.06f);
    EXPECT_EQ(food.enabled(), c.foodOn);
    EXPECT_FALSE(Controller().target);
    EXPECT_EQ(apple.GetComponent<engine::SpriteRenderer>()->color().r, 1);  // the blinking ends white
    // In an own room the pet waits for the food to take it; elsewhere the cancel arms free walking.
    EXPECT_EQ(Controller().tocoComida, c.ownRoom);
    EXPECT_EQ(Controller().estaCaminando, !c.ownRoom);
    TearDown();
    SetUp();
  }
}

TEST_F(ItemTaps, PlushMakersAndTheCustomMachineOfferTheirItemInAnyHome) {
  struct Case {
    const char* itemType;
    int offered;
  } cases[] = {{"ponyMakerv1", 7001}, {"bunnyMakerv1", 7002}, {"customMachine", 555}, {"lamp", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemType);
    Greet();
    Needs().enHabitacionLocal = false;
    auto& values = runtime_->CreateObject("DataValues").AddComponent<DataValues>();
    values.stuffedPonyv1 = 7001, values.stuffedBunnyv1 = 7002;
    engine::GameObject& maker = Item("Maker", 14, {PetX() + 3, 0.5f});
    maker.GetComponent<ObjetoInfo>()->itemType = c.itemType;
    maker.GetComponent<ObjetoInfo>()->ID = 555;
    TapAt({PetX() + 3, 0.5f});
    EXPECT_EQ(House().purchaseOffered, c.offered);
    TearDown();
    SetUp();
  }
}

TEST_F(ItemTaps, TappingThePetWhileItHoldsAToyDropsItIntoTheRoom) {
  Greet();
  auto& container = runtime_->CreateObject("ItemsInRoom");
  container.SetTag("RoomItemContainer");
  engine::Transform& hands = *Pet().transform().Find("PetTop/PetHandsObject");
  auto& toy = runtime_->CreateObject("Ball", &hands);
  Machine().SetLayerWeight(2, 1);
  Controller().tocoJuguete = true;
  TapAt({PetX(), 0});
  EXPECT_EQ(toy.transform().parent(), &container.transform());
  EXPECT_NE(toy.GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(Machine().GetLayerWeight(2), 0);
  EXPECT_FALSE(Controller().tocoJuguete);
  EXPECT_EQ(BodyState(), "Touched");  // with the toy flag cleared, the same tap reaches the reaction
}

}  // namespace
}  // namespace game
