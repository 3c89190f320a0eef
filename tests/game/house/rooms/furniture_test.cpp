// Furniture the pet meets, played in the living pet's room: a tapped bed, bathtub or chair takes the
// walking pet to sleep, to its bath or onto the seat, and the needs move; rides seat it only within
// reach; furniture not switched on by the pet never acts, and one already in use does not start again.
#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/rooms/furniture.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/pet_animator_names.h"
#include "tests/game/pet/life/living_pet_fixture.h"

namespace game {
namespace {

using testing::LivingPetRoom;

// Builds furniture by hand around a living pet and drives it by taps, frames and direct calls. An
// item gets a trigger area, then a furniture component that starts switched off; a tap sends the
// pet walking, and the component is on by the time the pet reaches the area. On contact it acts,
// records itself in the shared GameManager and switches itself off again. Tests that skip the walk
// switch the component on themselves and wake the pet's body so that the contact is reported. A
// seat surface must be the item's first child, so it is added before other children.
class FurnitureRoom : public LivingPetRoom {
 protected:
  // A room item the pet walks to (a low toy-layer item), reaching into its area on arrival.
  engine::GameObject& Item(const char* name, engine::Vector2 at) {
    // The tag, layer and ObjetoInfo make the object pass for a room item. Its area is a trigger,
    // so the pet can walk into it instead of being stopped at its edge.
    auto& item = runtime_->CreateObject(name);
    item.SetTag("ObjetoDeJuego");
    item.SetLayer(14);
    item.transform().SetPosition({at.x, at.y, 0});
    item.AddComponent<ObjetoInfo>().nombre = name;
    auto& box = item.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 2});
    box.SetIsTrigger(true);
    item.AddComponent<engine::SpriteRenderer>();
    return item;
  }
  // Child 0: the seat surface, off until the pet sits.
  engine::BoxCollider2D& SeatSurface(engine::GameObject& item) {
    auto& seat = runtime_->CreateObject("Seat", &item.transform());
    auto& box = seat.AddComponent<engine::BoxCollider2D>();
    box.SetEnabled(false);
    return box;
  }
  // Adds the component switched off and runs one frame in that state, so a test begins with
  // furniture that has started but that the pet has not yet chosen.
  template <class T>
  T& Furniture(engine::GameObject& item) {
    auto& f = item.AddComponent<T>();
    f.SetEnabled(false);
    runtime_->RunFrames(1);
    return f;
  }
  // The player taps the item; the pet walks there.
  void TapAndWalk(engine::GameObject& item, float seconds = 2.5f) {
    // The position is read at the moment of the tap, and the seconds must cover the whole walk
    // plus the contact at its end.
    const engine::Vector3 p = item.transform().position();
    TapAt({p.x, p.y});
    RunSeconds(seconds);
  }
  // A pet standing still sleeps in the physics world; a moving one meets what it stands in.
  void WakePet() { Pet().GetComponent<engine::Rigidbody2D>()->WakeUp(); }
  bool ShadowShown() { return Pet().transform().Find("PetShadow")->gameObject().activeSelf(); }
};

// Health goes from 40 to exactly 60 over one sleep. The checks come in two stages: just after
// arrival the bed is in use, and 6.5 seconds later the pet has woken by itself and the bed is
// released.
TEST_F(FurnitureRoom, ATappedBedPutsTheWalkingPetToSleepAndItWakesHealthier) {
  Greet();
  Needs().salud = 40;
  engine::GameObject& bed = Item("Bed", {PetX() + 2.5f, -1.5f});
  Bed& sleeping = Furniture<Bed>(bed);
  TapAndWalk(bed, 2);
  EXPECT_TRUE(sleeping.yaEstaDurmiendo);
  // The bed switches itself off once it has acted, so a later contact needs a new tap to start it.
  EXPECT_FALSE(sleeping.enabled());
  EXPECT_TRUE(Driver().estaDurmiendo);
  EXPECT_EQ(GameManager::Current().camaActual.Get(), &bed);
  EXPECT_TRUE(GameManager::Current().esta_Durmiendo);
  runtime_->RunFrames(3);
  EXPECT_EQ(BodyState(), "Sleeping");
  RunSeconds(6.5f);
  EXPECT_EQ(BodyState(), "Idle");
  EXPECT_EQ(Needs().salud, 60);
  // The release cleared the bed's own flag: a next sleep may start.
  EXPECT_FALSE(sleeping.yaEstaDurmiendo);
  EXPECT_FALSE(GameManager::Current().camaActual);
}

// The tub follows the bed's pattern, but the gain is only checked as more than the starting 50,
// not as an exact amount.
TEST_F(FurnitureRoom, ATappedBathtubStartsTheBathAndTheBathCleansThePet) {
  Greet();
  Needs().higiene = 50;
  engine::GameObject& tub = Item("Bathtub", {PetX() - 2.5f, -1.5f});
  Bathtub& bath = Furniture<Bathtub>(tub);
  TapAndWalk(tub, 2);
  EXPECT_TRUE(bath.yaSeEstaBanando);
  EXPECT_FALSE(bath.enabled());
  EXPECT_TRUE(Driver().estaBanandose);
  EXPECT_EQ(GameManager::Current().baneraActual.Get(), &tub);
  // The tub's own sprite changes its drawing order while the pet bathes.
  EXPECT_EQ(tub.GetComponent<engine::SpriteRenderer>()->sortingOrder(), 120);
  runtime_->RunFrames(3);
  EXPECT_EQ(BodyState(), "Shower");
  RunSeconds(12);
  EXPECT_NE(BodyState(), "Shower");
  EXPECT_GT(Needs().higiene, 50);
  EXPECT_FALSE(bath.yaSeEstaBanando);
  EXPECT_FALSE(GameManager::Current().estaBanando);
}

// Unlike sleep and the bath, sitting has no end of its own here: the pet stays until the
// controller's release is called, which the test does directly in place of a tap.
TEST_F(FurnitureRoom, ATappedChairSeatsThePetUntilATapOnThePetLetsItGo) {
  Greet();
  engine::GameObject& chair = Item("Chair", {PetX() + 2.5f, -1.5f});
  engine::BoxCollider2D& surface = SeatSurface(chair);
  Chair& seat = Furniture<Chair>(chair);
  seat.AlturaSalto = -0.9f;
  TapAndWalk(chair, 2);
  EXPECT_TRUE(GameManager::Current().estaSentado);
  EXPECT_EQ(GameManager::Current().sillaActual.Get(), &chair);
  EXPECT_FALSE(seat.enabled());
  EXPECT_TRUE(surface.enabled());
  EXPECT_FALSE(ShadowShown());
  EXPECT_EQ(Machine().GetLayerWeight(pet_anim::kSeated), 1);
  Controller().SueltaJugueteManos();
  // The release has to undo every part of sitting: the flag, the solid seat surface and the weight
  // of the seated animation layer.
  EXPECT_FALSE(GameManager::Current().estaSentado);
  EXPECT_FALSE(surface.enabled());
  EXPECT_EQ(Machine().GetLayerWeight(pet_anim::kSeated), 0);
}

// A ride's trigger child: the pet standing `away` from it, in contact.
TEST_F(FurnitureRoom, RidesSeatThePetOnlyWithinReachWithTheirLayerOrderAndAnimation) {
  // The trigger area is 2.4 wide and so reaches 1.2 to each side. A pet at 1.0 is therefore in
  // contact and still refused, which shows that the ride measures distance itself: the car takes
  // the pet at 0.9, the piano at 0.5.
  struct Case {
    const char* ride;
    float away;
    bool seated;
    int layer, order;
    float height;
  } cases[] = {
      {"car", 1.0f, false, pet_anim::kCar, 120, -0.95f},
      {"car", 0.9f, true, pet_anim::kCar, 120, -0.95f},
      {"piano", 1.0f, false, pet_anim::kPiano, 20, -0.5f},
      {"piano", 0.5f, true, pet_anim::kPiano, 20, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ride) + " at " + std::to_string(c.away));
    Greet();
    const engine::Vector3 pet = Pet().transform().position();
    engine::GameObject& ride = runtime_->CreateObject(c.ride);
    ride.transform().SetPosition({pet.x + c.away, pet.y, 0});
    ride.AddComponent<engine::SpriteRenderer>();
    auto& animation = ride.AddComponent<engine::Animator>();
    // The ride's own animation starts off, so finding it on later proves that seating the pet
    // started it.
    animation.SetEnabled(false);
    // Made before the trigger so that the seat surface is child 0 of the ride.
    SeatSurface(ride);
    auto& trigger = runtime_->CreateObject("Trigger", &ride.transform());
    auto& area = trigger.AddComponent<engine::BoxCollider2D>();
    area.SetSize({2.4f, 3});
    area.SetIsTrigger(true);
    // Car and Piano are unrelated operands, so one is cast to the shared base to give the
    // conditional a common reference type. Only the chosen branch runs, so the trigger gets a
    // single component.
    engine::Behaviour& seat = c.ride == std::string("car")
                                  ? static_cast<engine::Behaviour&>(Furniture<Car>(trigger))
                                  : Furniture<Piano>(trigger);
    runtime_->RunFrames(3);
    EXPECT_FALSE(GameManager::Current().estaSentado) << "not switched on by the pet";
    seat.SetEnabled(true);
    WakePet();
    runtime_->RunFrames(3);
    EXPECT_EQ(GameManager::Current().estaSentado, c.seated);
    // A ride that refuses the pet stays switched on; one that seats it switches itself off.
    EXPECT_EQ(seat.enabled(), !c.seated);
    EXPECT_EQ(animation.enabled(), c.seated);
    EXPECT_EQ(Machine().GetLayerWeight(c.layer), c.seated ? 1 : 0);
    if (c.seated) {
      // The seat recorded is the ride, not the trigger child that carries the component.
      EXPECT_EQ(GameManager::Current().sillaActual.Get(), &ride);
      EXPECT_EQ(ride.GetComponent<engine::SpriteRenderer>()->sortingOrder(), c.order);
      EXPECT_EQ(Machine().GetLayerWeight(pet_anim::kSeated), 1);
    }
    // Each case needs a fresh room and game state. The closing SetUp also leaves a live fixture
    // for the test framework's own TearDown after the last case.
    TearDown();
    SetUp();
  }
}

TEST_F(FurnitureRoom, FurnitureThePetDidNotSwitchOnNeverActsAndABedInUseDoesNotStartAgain) {
  Greet();
  const engine::Vector3 pet = Pet().transform().position();
  engine::GameObject& bed = Item("Bed", {pet.x, pet.y});
  Bed& sleeping = Furniture<Bed>(bed);
  engine::GameObject& chair = Item("Chair", {pet.x, pet.y});
  Furniture<Chair>(chair);
  // Waking the body on every frame keeps contacts coming, so nothing happening is due to the
  // furniture being off and not to a sleeping body.
  for (int frame = 0; frame < 30; ++frame) WakePet(), runtime_->RunFrames(1);
  EXPECT_FALSE(GameManager::Current().esta_Durmiendo);
  EXPECT_FALSE(GameManager::Current().estaSentado);
  // The pet already stands in the bed when it is switched on: it sleeps at the next step, once.
  sleeping.SetEnabled(true);
  WakePet();
  runtime_->RunFrames(2);
  EXPECT_TRUE(GameManager::Current().esta_Durmiendo);
  // Emptied so that a second start would be visible: the bed would write itself here again.
  GameManager::Current().camaActual = nullptr;
  sleeping.SetEnabled(true);
  WakePet();
  runtime_->RunFrames(2);
  EXPECT_FALSE(GameManager::Current().camaActual) << "yaEstaDurmiendo keeps a bed in use from restarting";
}

TEST_F(FurnitureRoom, ATappedToyGoesIntoThePetsHandsDrawnOverIt) {
  Greet();
  engine::GameObject& ball = Item("Ball", {PetX() + 2.5f, -1.5f});
  // Shine becomes child 0, which the pickup hides, and Glow child 1, which must take the same
  // drawing order as the ball.
  auto& second = runtime_->CreateObject("Shine", &ball.transform());
  runtime_->CreateObject("Glow", &ball.transform()).AddComponent<engine::SpriteRenderer>();
  Furniture<Toy>(ball);
  TapAndWalk(ball, 2);
  ASSERT_NE(ball.transform().parent(), nullptr);
  EXPECT_EQ(ball.transform().parent()->gameObject().name(), "PetHandsObject");
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(ball.GetComponent<engine::SpriteRenderer>()->sortingOrder(), 109);
  EXPECT_EQ(ball.transform().GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(),
            109);
  EXPECT_EQ(Machine().GetLayerWeight(pet_anim::kHands), 1);
  // Holding a toy does not stop the pet from walking, unlike a bed, bath or seat.
  EXPECT_TRUE(Controller().estaCaminando);
}

// The shelf's top lies at 1.1 and the vase's underside at 1.3, so the vase drops 0.2 before it
// touches. Being made a child of the shelf is what lets it follow when the shelf moves.
TEST_F(FurnitureRoom, ARoomItemLandingOnAShelfMovesWithIt) {
  Greet();
  engine::GameObject& shelf = runtime_->CreateObject("Shelf");
  shelf.transform().SetPosition({4, 1, 0});
  shelf.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::kStatic);
  shelf.AddComponent<engine::BoxCollider2D>().SetSize({2, 0.2f});
  shelf.AddComponent<ShelfScript>();
  engine::GameObject& vase = runtime_->CreateObject("Vase");
  vase.SetTag("ObjetoDeJuego");
  vase.transform().SetPosition({4, 1.5f, 0});
  vase.AddComponent<engine::Rigidbody2D>();
  vase.AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 0.4f});
  RunSeconds(1);
  ASSERT_NE(vase.transform().parent(), nullptr);
  EXPECT_EQ(&vase.transform().parent()->gameObject(), &shelf);
}

}  // namespace
}  // namespace game
