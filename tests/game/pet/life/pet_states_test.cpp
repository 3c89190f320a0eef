// The animation driver's frame order and the state behaviours, on a test room's greeted pet: the
// flies' hygiene boundary, walking and flying by direction and wings, eating ending the frame, the
// face steps, the care rewards and their thresholds, and the release of each busy slot.
#include <cmath>

#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "game/pet/life/pet_face.h"
#include "game/pet/life/pet_state_behaviours.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "tests/game/pet/life/living_pet_fixture.h"

namespace game {
namespace {

using testing::LivingPetRoom;

// Exercises the pet's animation from two sides. Most tests set a flag, need or trigger on a
// greeted pet, run a few frames so the driver and state machine react, then read the body state,
// layer weights and face sprites. The reward and sad-mouth tests instead fetch a state's behaviour
// and call its enter or exit directly with a made-up clip position from At, which hits a threshold
// exactly without playing the clip. Shown gives an empty string when the face part has no renderer
// or no sprite, so a missing part fails as a plain mismatch.
std::string Shown(const engine::GameObject& pet, const char* child) {
  auto* r = FaceRenderer(pet, child);
  return r && r->sprite() ? r->sprite()->name() : "";
}

TEST(PetStateMachine, HasTheTenLayersTheTriggersAndADistinctClipForEveryBodyState) {
  engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
  const auto controller = engine::AnimatorController::Load("Anim/PetAnimator");
  // Reset comes before the first ASSERT, because a failed ASSERT leaves the test at once and the
  // search folder would stay set for later tests.
  engine::assets::Resources::Reset();
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->layers().size(), 10u);
  for (const char* trigger : {"MovingBody", "WalkingPet", "WalkingPetLeft", "EatingPet", "TouchedPet",
                              "PetGreeting", "HappyPetInChair", "Sleeping", "TakingShower", "FlyingPet",
                              "PetDigging", "PetLoved", "WashingPet", "HugPetN", "JumpingPetN"})
    EXPECT_GE(controller->FindParameter(trigger), 0) << trigger;
  EXPECT_GE(controller->FindParameter("VelocidadAnimacionCaminar"), 0);
  const auto& body = controller->layers()[0];
  const char* states[] = {"Idle",     "Walking", "WalkingLeft", "Greeting", "Loved",  "Digging",
                          "Sleeping", "Shower",  "Eating",      "Washing",  "Touched"};
  // Each state's pose a little way into its clip, as (curve, value) pairs.
  auto pose = [&](const char* name) {
    const auto& clip = body.states[static_cast<std::size_t>(body.FindState(name))].clip;
    // The curve's path and property are part of the pose, so two clips also differ when they move
    // different parts. Sampling at two moments tells apart clips that happen to agree at one of
    // them.
    std::vector<std::pair<std::string, float>> values;
    for (const auto& curve : clip->curves())
      for (float t : {0.2f, 0.45f}) values.emplace_back(curve.path + curve.property, curve.Sample(t).number);
    return values;
  };
  for (const char* a : states) {
    ASSERT_GE(body.FindState(a), 0) << a;
    for (const char* b : states)
      if (a != b) {
        EXPECT_NE(pose(a), pose(b)) << a << " looks like " << b;
      }
  }
}

TEST_F(LivingPetRoom, FliesShowBelowHygieneFifteen) {
  struct Case {
    float higiene;
    bool flies;
  } cases[] = {{14.9f, true}, {15, false}, {80, false}};
  Greet();
  auto& flies = runtime_->CreateObject("Moscas", &Pet().transform()).AddComponent<engine::ParticleSystem>();
  Driver().moscasParti = &flies;
  // The order matters: the flies start in the first row, so the row at exactly 15 also proves that
  // flies already playing are stopped.
  for (const Case& c : cases) {
    Needs().higiene = c.higiene;
    runtime_->RunFrames(1);
    EXPECT_EQ(flies.isPlaying(), c.flies) << c.higiene;
  }
}

TEST_F(LivingPetRoom, WalkingAndFlyingFollowTheDirectionWingsAndMinigame) {
  struct Case {
    bool right, left, wings, minigame;
    const char* state;
    float flyLeft, flyRight;
    bool mirrored;
  } cases[] = {
      {true, false, false, false, "Walking", 0, 0, false},
      {false, true, false, false, "WalkingLeft", 0, 0, false},
      {true, true, false, false, "Walking", 0, 0, false},  // right wins
      {true, false, true, true, "Walking", 0, 0, false},
      {false, true, true, true, "WalkingLeft", 0, 0, false},
      {true, false, true, false, "Idle", 0, 1, false},
      {false, true, true, false, "Idle", 1, 0, true},
  };
  Greet();
  engine::Transform& wings = *Pet().transform().Find("PetTop/PetWings");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state + std::string(c.right ? " right" : "") + (c.left ? " left" : "") +
                 (c.wings ? " wings" : "") + (c.minigame ? " minigame" : ""));
    engine::GameObject* worn = c.wings ? &runtime_->CreateObject("Wings", &wings) : nullptr;
    GameManager::Current().enMinijuego = c.minigame;
    Driver().estaCaminandoDerecha = c.right;
    Driver().estaCaminandoIzquierda = c.left;
    // The controller sets the same direction flags from its own walk, so it is kept off while the
    // table's values are tested.
    Controller().SetEnabled(false);  // only the driver asks
    runtime_->RunFrames(3);
    EXPECT_EQ(BodyState(), c.state);
    EXPECT_EQ(Machine().GetLayerWeight(5), c.flyLeft);
    EXPECT_EQ(Machine().GetLayerWeight(6), c.flyRight);
    EXPECT_EQ(Pet().transform().localScale().x < 0, c.mirrored);  // flying left twice mirrors once
    Driver().estaCaminandoDerecha = Driver().estaCaminandoIzquierda = false;
    GameManager::Current().enMinijuego = false;
    // The wings are destroyed and two frames run with the flags cleared, so the driver leaves
    // flight before the next row. The scale and sentidoMascota are then put back together, since
    // flying left changes the pet's facing.
    if (worn) runtime_->Destroy(*worn);
    runtime_->RunFrames(2);
    Pet().transform().SetLocalScale({1, 1, 1});
    Driver().sentidoMascota = false;
  }
}

TEST_F(LivingPetRoom, EatingEndsTheFrameWithTheEatingFaceAndTheControllerOff) {
  Greet();
  // The food hangs under PetFood as it does when the pet holds it. It stays there to the end of
  // the test, so the return to Idle below comes from clearing estaComiendo.
  runtime_->CreateObject("Apple", &Pet().transform().Find("PetTop/PetFood")->gameObject().transform());
  Driver().estaComiendo = true;
  runtime_->RunFrames(2);
  EXPECT_EQ(BodyState(), "Eating");
  EXPECT_FALSE(Controller().enabled());
  EXPECT_EQ(Shown(Pet(), "PetMouth"), "petMouth3");
  EXPECT_EQ(Shown(Pet(), "PetEyeLeft"), "petEyes6");
  // Layer 1 has to give way while the pet eats, and its weight must come back afterwards.
  EXPECT_EQ(Machine().GetLayerWeight(1), 0);  // the eating state's face
  Driver().estaComiendo = false;
  runtime_->RunFrames(2);
  EXPECT_EQ(BodyState(), "Idle");
  EXPECT_EQ(Shown(Pet(), "PetEyeLeft"), Driver().spriteOjoActual->name());  // the remembered eyes again
  EXPECT_EQ(Machine().GetLayerWeight(1), 1);
  EXPECT_TRUE(Controller().enabled());
}

TEST_F(LivingPetRoom, BeingStrokedClosesTheEyesAndGivesTheAsymmetricPairItsRightEyeBack) {
  struct Case {
    const char* left;
    const char* right;
    const char* rightAfter;
  } cases[] = {{"petEyes56", "petEyes56x", "petEyes56x"}, {"petEyes9", "petEyes9", "petEyes9"}};
  Greet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // These two sprites are the eyes the driver remembers, left and right. The stroke covers both
    // with petEyes6, and its end must restore each from its own memory: copying the left one to
    // both sides would pass the petEyes9 row but fail the petEyes56 one.
    Driver().spriteOjoActual = engine::Pictures::LoadSprite(std::string("Pet Parts/") + c.left);
    Driver().spriteOjoActual2 = engine::Pictures::LoadSprite(std::string("Pet Parts/") + c.right);
    Machine().SetTrigger("PetLoved");
    runtime_->RunFrames(2);
    EXPECT_EQ(BodyState(), "Loved");
    EXPECT_EQ(Shown(Pet(), "PetEyeRight"), "petEyes6");
    EXPECT_FALSE(FaceRenderer(Pet(), "PetEyelashLeft")->enabled());
    RunSeconds(1.6f);
    EXPECT_EQ(BodyState(), "Idle");
    EXPECT_EQ(Shown(Pet(), "PetEyeLeft"), c.left);
    EXPECT_EQ(Shown(Pet(), "PetEyeRight"), c.rightAfter);
    EXPECT_TRUE(FaceRenderer(Pet(), "PetEyelashLeft")->enabled());
  }
}

// The exit of a care state at a given share of its clip.
engine::AnimatorStateInfo At(float normalizedTime) {
  // Only the clip position is filled in; the other fields keep their defaults, so a behaviour
  // tested this way must decide by normalizedTime.
  engine::AnimatorStateInfo info;
  info.normalizedTime = normalizedTime;
  return info;
}

TEST_F(LivingPetRoom, ABathPastNinetyFivePercentRaisesHygieneAndPaysUnderNinetyFive) {
  struct Case {
    float before, at, after;
    int experience;
    const char* label;
  } cases[] = {{60, 0.96f, 90, 3, "+3"}, {70, 0.96f, 100, 0, ""}, {60, 0.94f, 60, 0, ""}};
  Greet();
  auto* bath = Machine().GetBehaviour<TakingShowerBehaviour>("Shower");
  ASSERT_NE(bath, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Clears what the fake house recorded, or the first row's 3 points and icon would still count
    // in the rows that expect none.
    House().Clear();
    Needs().higiene = c.before;
    bath->OnStateExit(Machine(), At(c.at), 0);
    EXPECT_EQ(Needs().higiene, c.after);
    EXPECT_EQ(House().experience, c.experience);
    EXPECT_EQ(House().PointsLabel(), c.label);
    EXPECT_EQ(House().IconShown("IconoSubiendoHigiene"), c.after != c.before);
  }
}

TEST_F(LivingPetRoom, ASleepPastNinetyPercentRaisesHealthByTwenty) {
  struct Case {
    float at, health;
    int icons;
  } cases[] = {{0.95f, 70, 1}, {0.85f, 50, 0}};
  Greet();
  auto* sleep = Machine().GetBehaviour<SleepingBehaviour>("Sleeping");
  ASSERT_NE(sleep, nullptr);
  for (const Case& c : cases) {
    House().Clear();
    Needs().salud = 50;
    sleep->OnStateExit(Machine(), At(c.at), 0);
    EXPECT_EQ(Needs().salud, c.health) << c.at;
    EXPECT_EQ(House().IconShown("IconoSubiendoSalud"), c.icons == 1) << c.at;
  }
}

TEST_F(LivingPetRoom, ASleepInBedPlaysToItsEndHandsThePetBackAndRewardsIt) {
  Greet();
  auto& bed = runtime_->CreateObject("Bed");
  // Bed, game manager flag and driver flag are set by hand together with the trigger, because no
  // bed item is there to do it. All of them must be released when the sleep ends.
  GameManager::Current().camaActual = &bed;
  GameManager::Current().esta_Durmiendo = true;
  Driver().estaDurmiendo = true;
  Needs().salud = 40;
  Machine().SetTrigger("Sleeping");
  runtime_->RunFrames(2);
  EXPECT_EQ(BodyState(), "Sleeping");
  EXPECT_NEAR(Pet().transform().position().y, -1.15f, 1e-3);
  EXPECT_FALSE(Pet().transform().Find("PetShadow")->gameObject().activeSelf());
  // The angle may be reported as 275 rather than -85; the remainder by 360 brings both to -85, so
  // the check does not depend on the form.
  EXPECT_NEAR(std::remainder(Pet().transform().localEulerAngles().z, 360.0f), -85, 0.5f);
  // Long enough for the sleep clip to play to its end, which earns the 20 health that takes 40 to
  // 60.
  RunSeconds(6.2f);
  EXPECT_EQ(BodyState(), "Idle");
  EXPECT_EQ(Needs().salud, 60);
  EXPECT_FALSE(GameManager::Current().camaActual);
  EXPECT_FALSE(GameManager::Current().esta_Durmiendo);
  EXPECT_FALSE(Driver().estaDurmiendo);
  EXPECT_TRUE(Pet().transform().Find("PetShadow")->gameObject().activeSelf());
  EXPECT_NEAR(std::remainder(Pet().transform().localEulerAngles().z, 360.0f), 0, 0.5f);
}

TEST_F(LivingPetRoom, LettingGoReleasesEveryBusySlot) {
  // Pointers to members let one loop fill and check four different pairs of fields; a new busy
  // slot needs just one more row here.
  struct Slot {
    const char* name;
    engine::Ref<engine::GameObject> GameManager::*object;
    bool GameManager::*busy;
  } slots[] = {{"seat", &GameManager::sillaActual, &GameManager::estaSentado},
               {"food", &GameManager::comidaActual, &GameManager::esta_Comiendo},
               {"bathtub", &GameManager::baneraActual, &GameManager::estaBanando},
               {"bed", &GameManager::camaActual, &GameManager::esta_Durmiendo}};
  Greet();
  // The cancel round runs last on purpose: the expectations after the loops read the controller as
  // AnulaAccionesMascota left it.
  for (bool cancel : {false, true}) {
    for (const Slot& s : slots) {
      SCOPED_TRACE(std::string(s.name) + (cancel ? " cancel" : " let go"));
      GameManager& gm = GameManager::Current();
      gm.*(s.object) = &runtime_->CreateObject(s.name);
      gm.*(s.busy) = true;
      if (cancel)
        Controller().AnulaAccionesMascota();
      else
        Controller().SueltaJugueteManos();
      EXPECT_FALSE(gm.*(s.object));
      EXPECT_FALSE(gm.*(s.busy));
    }
  }
  EXPECT_FALSE(Controller().enabled());  // the cancel switches the controller off
  EXPECT_TRUE(Controller().estaCaminando);
  EXPECT_TRUE(Controller().permitidoCaminar);
}

TEST_F(LivingPetRoom, ASadPetWalksSlowerWithASlowerWalk) {
  struct Case {
    bool sad;
    float offset, speed, animation;
  } cases[] = {{true, 4, 2, 0.6f}, {false, -4, 3, 1}};
  Greet();
  for (const Case& c : cases) {
    GameManager::Current().estaTriste = c.sad;
    const float start = PetX();
    TapAt({start + c.offset, -2.0f});
    // These 30 frames and the tap's second one make 31 frames of walking: 2 * 31 / 60 is about
    // 1.03 for the sad pet and 3 * 31 / 60 is 1.55 for the other. Both are short of the 2.7 at
    // which a walk to a point 4 away stops.
    runtime_->RunFrames(30);
    EXPECT_EQ(Controller().velocidad, c.speed) << c.sad;
    EXPECT_FLOAT_EQ(Machine().GetFloat("VelocidadAnimacionCaminar"), c.animation) << c.sad;
    EXPECT_NEAR(std::abs(PetX() - start), c.speed * 31 / 60, 0.06f)
        << c.sad;  // the tap's second frame moves too
    // Lets the walk finish, so the next row measures from a standing pet.
    RunSeconds(2);
  }
}

TEST_F(LivingPetRoom, TheSadMouthShowsOnlyWhenTheStateIsEnteredPastAFifth) {
  Greet();
  auto* sad = Machine().GetBehaviour<SadBehaviour>("Sad");
  ASSERT_NE(sad, nullptr);
  const std::string before = Shown(Pet(), "PetMouth");
  // The early entry is tried first, while the mouth is still the old one; after petMouth9 has been
  // set an unchanged mouth would prove nothing.
  sad->OnStateEnter(Machine(), At(0.1f), 4);
  EXPECT_EQ(Shown(Pet(), "PetMouth"), before);
  sad->OnStateEnter(Machine(), At(0.3f), 4);
  EXPECT_EQ(Shown(Pet(), "PetMouth"), "petMouth9");
}

TEST_F(LivingPetRoom, AGreetingCutShortLeavesThePetUnarmedAndUngreeted) {
  // Enter is used instead of Greet, which would run past the end of the greeting and arm the pet.
  Enter();
  RunSeconds(1);
  Machine().SetTrigger("PetLoved");  // another state takes over before the end of the greeting
  RunSeconds(0.2f);
  // Leaving the greeting early must not count as finishing it: the controller and the eyes that
  // follow the pointer stay off, and yaSaludo stays false.
  EXPECT_FALSE(GameManager::Current().yaSaludo);
  EXPECT_FALSE(Controller().enabled());
  EXPECT_FALSE(
      Pet().transform().Find("PetFace/PetEyeLeft")->gameObject().GetComponent<EyeMouseFollow>()->enabled());
}

TEST_F(LivingPetRoom, WingsMakeAnIdlePetHoverButNotASeatedOne) {
  struct Case {
    bool seated, hovers;
  } cases[] = {{false, true}, {true, false}};
  Greet();
  // The wings are put on once and worn in both rows, so the seat is the one thing that differs.
  runtime_->CreateObject("Wings", Pet().transform().Find("PetTop/PetWings"));
  for (const Case& c : cases) {
    GameManager::Current().estaSentado = c.seated;
    runtime_->RunFrames(10);
    // The hover height is worked out afresh from the game time and not added up frame by frame, so
    // it can be predicted after any number of frames. A seated pet must not be at that height.
    const float expected =
        Driver().tempVal + Driver().amplitud * std::sin(Driver().velocidad * engine::Time::time());
    EXPECT_EQ(std::abs(Pet().transform().position().y - expected) < 1e-3f, c.hovers) << c.seated;
  }
}

}  // namespace
}  // namespace game
