// The living pet in a test room with the house's services, played with taps: the greeting after a fresh
// entry, a tap on the pet, on a dropping in an own and a visited home, on the floor near and far, the room's
// limits, and wandering with its pause after a tap.
#include <cmath>

#include "engine/physics/shape_colliders.h"
#include "game/items/catalogue/objeto_info.h"
#include "tests/game/pet/life/living_pet_fixture.h"

namespace game {
namespace {

using testing::LivingPetRoom;

TEST_F(LivingPetRoom, AFreshEntryGreetsThePlayerAndOnlyThenArmsThePet) {
  Enter();
  runtime_->RunFrames(3);
  EXPECT_EQ(BodyState(), "Greeting");
  EXPECT_FALSE(GameManager::Current().nuevoIngreso);
  EXPECT_FALSE(House().roomIndexShown);
  RunSeconds(1);
  EXPECT_FALSE(Controller().puedeInteractuar);
  EXPECT_FALSE(GameManager::Current().yaSaludo);
  RunSeconds(2.2f);
  EXPECT_TRUE(Controller().puedeInteractuar);
  EXPECT_TRUE(GameManager::Current().yaSaludo);
  EXPECT_TRUE(House().roomIndexShown);
  EXPECT_EQ(BodyState(), "Idle");
}

TEST_F(LivingPetRoom, AGreetingAfterTheFirstOnlyHidesTheRoomIndexForThreeSecondsThenArms) {
  GameManager::Current().yaSaludo = true;
  Enter();
  runtime_->RunFrames(3);
  EXPECT_EQ(BodyState(), "Idle");
  EXPECT_FALSE(House().roomIndexShown);
  RunSeconds(2.5f);
  EXPECT_FALSE(Controller().puedeInteractuar);
  RunSeconds(0.6f);
  EXPECT_TRUE(Controller().puedeInteractuar);
  EXPECT_TRUE(House().roomIndexShown);
}

TEST_F(LivingPetRoom, WithoutTheGreetingThePetNeverIdlesBackIntoTheController) {
  Enter(false);
  RunSeconds(0.5f);
  EXPECT_TRUE(Controller().puedeInteractuar);  // armed by itself
  Controller().SetEnabled(false);
  RunSeconds(0.5f);
  EXPECT_FALSE(Controller().enabled());  // the idle step waits for the greeting
}

TEST_F(LivingPetRoom, TappingThePetPlaysItsReaction) {
  Greet();
  TapAt({PetX(), 0});
  EXPECT_EQ(BodyState(), "Touched");
  RunSeconds(0.7f);
  EXPECT_EQ(BodyState(), "Idle");
}

TEST_F(LivingPetRoom, TappingTheFloorWalksThePetThereAndStopsItNearTheTappedPoint) {
  Greet();
  const float start = PetX();
  TapAt({start + 3, -2.0f});
  runtime_->RunFrames(2);
  EXPECT_EQ(BodyState(), "Walking");
  EXPECT_TRUE(Driver().estaCaminandoDerecha);
  RunSeconds(2);
  EXPECT_NEAR(PetX(), start + 3 - 1.3f, 0.06f);  // stops once closer than 1.3
  EXPECT_FALSE(Driver().estaCaminandoDerecha);
  EXPECT_EQ(BodyState(), "Idle");
  TapAt({PetX() - 2, -2.0f});
  runtime_->RunFrames(2);
  EXPECT_EQ(BodyState(), "WalkingLeft");
}

TEST_F(LivingPetRoom, ATapCloserThanOneAndAHalfStartsNoWalk) {
  struct Case {
    float offset;
    bool walks;
  } cases[] = {{1.4f, false}, {-1.4f, false}, {1.5f, true}, {-1.5f, true}};
  Greet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    Controller().mousePosX = 100;
    TapAt({PetX() + c.offset, -2.0f});
    EXPECT_EQ(Controller().caminandoDerecha || Controller().caminandoIzquierda, c.walks);
    Controller().caminandoDerecha = Controller().caminandoIzquierda = false;
    Driver().estaCaminandoDerecha = Driver().estaCaminandoIzquierda = false;
  }
}

engine::GameObject& Dropping(engine::Runtime& runtime, engine::Vector3 at) {
  auto& poop = runtime.CreateObject("Poop(Clone)");
  poop.SetTag("ObjetoDeJuego");
  poop.SetLayer(14);
  poop.transform().SetPosition(at);
  poop.AddComponent<ObjetoInfo>().nombre = "Poop";
  poop.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
  return poop;
}

TEST_F(LivingPetRoom, ADroppingPaysTwoCoinsAndTwoPointsOnlyInAnOwnRoom) {
  struct Case {
    bool ownRoom;
    int coins, points;
    bool gone;
  } cases[] = {{true, 2, 2, true}, {false, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownRoom);
    Greet();
    Needs().enHabitacionLocal = c.ownRoom;
    engine::Ref<engine::GameObject> poop = &Dropping(*runtime_, {PetX() + 1, -2.4f, 0});
    runtime_->RunFrames(1);
    TapAt({PetX() + 1, -2.4f});
    runtime_->RunFrames(1);
    EXPECT_EQ(DataInicialization::coins(), c.coins);
    EXPECT_EQ(House().experience, c.points);
    EXPECT_EQ(House().coinsLabel, c.gone ? "+2" : "");
    EXPECT_EQ(House().PointsLabel(), c.gone ? "+2" : "");
    EXPECT_EQ(!poop, c.gone);
    EXPECT_FALSE(Controller().canAutoControlIA);  // either way the tap pauses wandering
    TearDown();
    SetUp();
  }
}

TEST_F(LivingPetRoom, ALaterTapRestartsTheWanderPauseSoTheFirstNeverEndsItEarly) {
  Greet();
  TapAt({PetX(), 0});
  RunSeconds(10);
  TapAt({PetX(), 0});
  RunSeconds(6);  // 16 s after the first tap
  EXPECT_FALSE(Controller().canAutoControlIA);
  RunSeconds(9.5f);  // 15.5 s after the second
  EXPECT_TRUE(Controller().canAutoControlIA);
}

TEST_F(LivingPetRoom, WanderTargetsDependOnTheRoomNumber) {
  struct Case {
    int room, low, high;
  } cases[] = {{16, 1, 9}, {15, -5, 25}, {1, -5, 25}};
  Greet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    House().room = c.room;
    int asked[2] = {0, 0};
    Controller().yaSeDetuvoDelCaminado = true;
    Controller().mousePosX = 100;  // no earlier tap near the pet stops the wander at once
    Controller().randomRange = [&asked](int low, int high) {
      if (low == 1 && high == 99) return 50;
      asked[0] = low, asked[1] = high;
      return high;
    };
    runtime_->RunFrames(1);
    EXPECT_EQ(asked[0], c.low);
    EXPECT_EQ(asked[1], c.high);
    EXPECT_EQ(Controller().posicionRandomACaminar, static_cast<float>(c.high));
    EXPECT_TRUE(Controller().caminandoDerecha);
    Controller().randomRange = [](int low, int) { return low; };
    Controller().AnulaAccionesMascota();
    Controller().SetEnabled(true);
  }
}

TEST_F(LivingPetRoom, TheRoomLimitStopsAWalkAndSwitchesTheControllerOff) {
  Greet();
  TapAt({PetX() + 20, -2.0f});
  RunSeconds(4);
  EXPECT_LT(PetX(), 4.5f);  // the right wall stands at 4.5
  EXPECT_FALSE(Driver().estaCaminandoDerecha);
  EXPECT_NEAR(Controller().petPos.x, PetX(), 0.05f);  // its own place is the walk's target now
  const float stopped = PetX();
  RunSeconds(1);
  EXPECT_NEAR(PetX(), stopped, 0.05f);
  EXPECT_EQ(BodyState(), "Idle");
}

}  // namespace
}  // namespace game
