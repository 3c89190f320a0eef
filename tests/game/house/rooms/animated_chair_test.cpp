// The flying chair: a pet standing in it when it is switched on rides it once, carried by one
// "AnimatedSeat" however many contact reports arrive, and is handed back when the ride has played; a
// chair not switched on, or a ride cancelled while the pet settles, builds no ride. In the main room the
// player taps the chair, the pet walks there and rides; the bag opened during a ride takes it off.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/world/motions.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/rooms/animated_chair.h"
#include "game/items/catalogue/objeto_info.h"
#include "tests/game/house/rooms/furnished_room.h"
#include "tests/game/pet/life/living_pet_fixture.h"
#include "tests/support/scene_taps.h"

namespace game {
namespace {

// Puts a chair where the pet stands, or taps one in the furnished main room, and follows a ride
// from contact to hand-back. During a ride the pet hangs under the animated part and the chair
// under a holder, so the tests read parents, object counts and the seated flag to tell whether one
// is running. The first fixture builds a chair by hand with a ride of chosen length and switches
// it on directly. The second lets a tap start everything, including the walk. The times waited
// must fit the stage of the ride being checked.
constexpr float kBob = 0.01f;

// Objects of the scene on show named `name`, inactive ones too.
int CountNamed(engine::Runtime& runtime, std::string_view name) {
  int count = 0;
  for (engine::GameObject* top : runtime.ActiveScene().rootObjects())
    top->VisitTree(true, [&](const engine::GameObject& o) {
      // Adds 1 for a matching name and 0 otherwise; returning true lets the visit go on, so
      // duplicates are counted too.
      count += o.name() == name;
      return true;
    });
  return count;
}

// A controller with one state that starts by itself and does not loop, so a ride ends after the
// given seconds. Its curve turns the animated object's own z angle from 0 to 10 degrees in that
// time.
nlohmann::json RideController(float seconds) {
  const nlohmann::json clip{
      {"name", "Ride"},
      {"length", seconds},
      {"loop", false},
      {"curves", {{{"path", ""}, {"property", "localEulerAngles.z"}, {"keys", {{0, 0}, {seconds, 10}}}}}}};
  return {{"parameters", nlohmann::json::array()},
          {"layers",
           {{{"name", "Base"}, {"defaultState", "Ride"}, {"states", {{{"name", "Ride"}, {"clip", clip}}}}}}}};
}

// Builds the chair by hand around a living pet, with the component switched off, so that a test
// chooses the moment the chair goes on.
class FlyingChairRoom : public testing::LivingPetRoom {
 protected:
  // A bobbing chair in the room's item container where the pet stands: seat surface, cushion, ride.
  AnimatedChair& Chair(float rideSeconds = 1) {
    auto& room = runtime_->CreateObject("ItemsInRoom");
    room.SetTag("RoomItemContainer");
    const engine::Vector3 pet = Pet().transform().position();
    auto& chair = runtime_->CreateObject("FlyingChair", &room.transform());
    chair.SetTag("ObjetoDeJuego");
    chair.SetLayer(14);
    // The chair stands half a unit above the pet and its area is two units tall, reaching from 0.5
    // below the pet's position to 1.5 above it. The pet is therefore in contact from the start,
    // without walking.
    chair.transform().SetPosition({pet.x, pet.y + 0.5f, 0});
    chair.AddComponent<engine::SpriteRenderer>();
    auto& area = chair.AddComponent<engine::BoxCollider2D>();
    area.SetSize({1, 2});
    area.SetIsTrigger(true);
    auto& bob = chair.AddComponent<FlotacionItem>();
    bob.amplitud = kBob, bob.velocidad = 2;
    // Seat, cushion and ride are created in this order, which makes the ride the third child. The
    // hand-back test looks for it at index 2.
    runtime_->CreateObject("Seat", &chair.transform())
        .AddComponent<engine::BoxCollider2D>()
        .SetEnabled(false);
    runtime_->CreateObject("Cushion", &chair.transform());
    auto& ride = runtime_->CreateObject("Ride", &chair.transform()).AddComponent<engine::Animator>();
    ride.SetController(engine::AnimatorController::FromJson(RideController(rideSeconds)));
    // The animator stays off so the clip does not play before the pet is seated; the ride switches
    // it on.
    ride.SetEnabled(false);
    auto& seat = chair.AddComponent<AnimatedChair>();
    seat.SetEnabled(false);
    // One frame runs before the position is noted, so the start point is that of a chair already
    // live in the scene.
    runtime_->RunFrames(1);
    start_ = chair.transform().position();
    return seat;
  }
  void WakePet() {
    // A sleeping body stops giving contact reports, so the tests wake it before each frame. The
    // body is missing while the pet rides, hence the check.
    if (auto* body = Pet().GetComponent<engine::Rigidbody2D>()) body->WakeUp();
  }
  engine::Vector3 start_;
};

TEST_F(FlyingChairRoom, OnlyASwitchedOnChairWhoseRideWasNotCancelledBuildsOneRide) {
  struct Case {
    const char* name;
    bool switchedOn;
    // Runs between the contact reports and the end of the settling; null means that nothing
    // interrupts the pet.
    std::function<void(InteractuablePetController&)> duringTheSettle;
    int rides;
  } cases[] = {
      {"never switched on", false, nullptr, 0},
      {"a tap on the pet cancels it while the pet settles", true,
       [](InteractuablePetController& c) { c.SueltaJugueteManos(), c.AnulaAccionesMascota(); }, 0},
      {"left alone", true, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Greet();
    AnimatedChair& chair = Chair();
    chair.SetEnabled(c.switchedOn);
    // Twelve frames give the chair many reports to react to, and exactly one ride may come of
    // them. The cancel that follows still has to arrive before the ride is built.
    for (int frame = 0; frame < 12; ++frame) WakePet(), runtime_->RunFrames(1);  // a contact report each step
    if (c.duringTheSettle) c.duringTheSettle(Controller());
    RunSeconds(0.4f);
    // The riding part and its holder are counted separately, so a cancelled case that left either
    // of them behind would fail.
    EXPECT_EQ(CountNamed(*runtime_, AnimatedChair::kRidingPart), c.rides);
    EXPECT_EQ(CountNamed(*runtime_, AnimatedChair::kHolder), c.rides);
    EXPECT_EQ(GameManager::Current().estaSentado, c.rides == 1);
    if (c.rides == 1) {
      engine::GameObject* part = runtime_->Find(AnimatedChair::kRidingPart);
      EXPECT_EQ(&Pet().transform().parent()->gameObject(), part);
      EXPECT_EQ(chair.transform().parent()->gameObject().name(), AnimatedChair::kHolder);
      // The pet's body and the chair's bobbing are both removed for the ride. The bob's amplitude
      // is kept on the chair, from which it can be given back afterwards.
      EXPECT_EQ(Pet().GetComponent<engine::Rigidbody2D>(), nullptr);
      EXPECT_EQ(chair.gameObject().GetComponent<FlotacionItem>(), nullptr);
      EXPECT_FLOAT_EQ(chair.amplitudX, kBob);
      EXPECT_TRUE(part->GetComponent<engine::Animator>()->enabled());
    }
    // Each case needs a new room, or the previous chair and a seated pet would carry over. The
    // pair ends with SetUp, so the framework's own final TearDown has something to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(FlyingChairRoom, WhenTheRideHasPlayedThePetAndTheChairGoBackWhereTheyWere) {
  Greet();
  // Noted before the ride moves the pet under the animated part; afterwards the original parent
  // could not be read from the pet.
  engine::Transform* home = Pet().transform().parent();
  AnimatedChair& chair = Chair(1);
  chair.SetEnabled(true);
  for (int frame = 0; frame < 30; ++frame) WakePet(), runtime_->RunFrames(1);
  ASSERT_NE(runtime_->Find(AnimatedChair::kRidingPart), nullptr);
  // The clip lasts 1 second, and the extra 0.2 leaves time for the hand-back.
  RunSeconds(1.2f);
  EXPECT_EQ(runtime_->Find(AnimatedChair::kRidingPart), nullptr);
  EXPECT_EQ(Pet().transform().parent(), home);
  ASSERT_NE(Pet().GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_TRUE(Pet().GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(GameManager::Current().estaSentado);
  EXPECT_FALSE(GameManager::Current().sillaActual);
  // The chair switches itself off, so the pet still standing in its area does not start a second
  // ride.
  EXPECT_FALSE(chair.enabled());
  EXPECT_EQ(chair.transform().parent()->gameObject().name(), "ItemsInRoom");
  // Only x is compared, because the returned bobbing changes the height.
  EXPECT_NEAR(chair.transform().position().x, start_.x, 1e-5);
  ASSERT_NE(chair.gameObject().GetComponent<FlotacionItem>(), nullptr);
  EXPECT_FLOAT_EQ(chair.gameObject().GetComponent<FlotacionItem>()->amplitud, kBob);
  // The animated part is back in the chair as its third part, under a name nothing looks for.
  ASSERT_EQ(chair.transform().childCount(), 3);
  EXPECT_EQ(chair.transform().GetChild(2)->gameObject().name(), AnimatedChair::kFreedPart);
  EXPECT_FALSE(chair.transform().GetChild(2)->gameObject().GetComponent<engine::Animator>()->enabled());
}

using FlyingChairInTheMainRoom = testing::FurnishedRoom<>;

constexpr std::int32_t kFlyingCloudChair = 30300;

TEST_F(FlyingChairInTheMainRoom, TheTappedChairTakesThePetForARideAndGivesItBack) {
  // Each entry pairs an item id with its place in the room.
  OpenFurnished({{kFlyingCloudChair, {-1.2f, -1.6f}}});
  engine::GameObject* chair = RoomItem(kFlyingCloudChair);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->layer(), 14);
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  engine::Transform* home = pet.transform().parent();
  RunSeconds(0.5f);
  // The position is read at the moment of the tap, after the half second in which the chair may
  // have moved.
  TapWorld({chair->transform().position().x, chair->transform().position().y});
  // Long enough for the pet to walk over and settle, yet short enough that the ride is still
  // playing when it is checked.
  RunSeconds(2.5f);
  EXPECT_TRUE(GameManager::Current().estaSentado);
  engine::GameObject* part = runtime->Find(AnimatedChair::kRidingPart);
  ASSERT_NE(part, nullptr) << "the pet walked to the chair and sat";
  EXPECT_EQ(pet.transform().parent(), &part->transform());
  RunSeconds(3.5f);  // the ride plays once
  EXPECT_EQ(runtime->Find(AnimatedChair::kRidingPart), nullptr);
  EXPECT_EQ(pet.transform().parent(), home);
  EXPECT_FALSE(GameManager::Current().estaSentado);
  // Compares the pointer taken before the ride, so a newly made chair with the same id would not
  // pass.
  EXPECT_EQ(RoomItem(kFlyingCloudChair), chair) << "the chair is among the room items again";
}

TEST_F(FlyingChairInTheMainRoom, TheBagOpenedDuringARideSwitchesTheChairOffAndTakesThePetOff) {
  OpenFurnished({{kFlyingCloudChair, {-1.2f, -1.6f}}});
  engine::GameObject* chair = RoomItem(kFlyingCloudChair);
  ASSERT_NE(chair, nullptr);
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  engine::Transform* home = pet.transform().parent();
  RunSeconds(0.5f);
  TapWorld({chair->transform().position().x, chair->transform().position().y});
  RunSeconds(2.5f);
  // The ride must be running at this point; otherwise the missing part after the tap would prove
  // nothing about the bag.
  ASSERT_NE(runtime->Find(AnimatedChair::kRidingPart), nullptr);
  Tap("BagButton");
  EXPECT_EQ(runtime->FindObjectOfType<InventoryModes>()->OpenMode(), InventoryMode::kEdit);
  // With the chair off and the pet back under its old parent straight after the tap, the ride has
  // been ended by the mode and not by its clip running out; no time passes in between for that.
  EXPECT_FALSE(chair->GetComponent<AnimatedChair>()->enabled());
  EXPECT_EQ(runtime->Find(AnimatedChair::kRidingPart), nullptr);
  EXPECT_EQ(pet.transform().parent(), home);
  EXPECT_FALSE(GameManager::Current().estaSentado);
}

}  // namespace
}  // namespace game
