// The small clothing behaviours: dated looks by the device's date, the glow that follows the room's
// darkness object, the held accessory hidden after a second, and the hide-pet button.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/platform/local_clock.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/small_clothing.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

using engine::GameObject;
using namespace std::chrono;

// A machine with the named states, each on the one layer.
engine::Animator& MachineWith(GameObject& object, const std::vector<std::string>& states) {
  // The first name becomes the default state, so the list must not be empty: front() on an empty
  // vector is undefined. The tests rely on this order, since a garment that plays nothing stays in
  // the first state.
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& state : states) list.push_back({{"name", state}});
  auto& machine = object.AddComponent<engine::Animator>();
  machine.SetController(engine::AnimatorController::FromJson(
      {{"layers", {{{"name", "Look"}, {"defaultState", states.front()}, {"states", list}}}}}));
  return machine;
}

// Each test gets its own runtime with an empty scene and builds the objects it needs there. The
// scene is registered before it is loaded, and one frame runs before the first object is made.
class SmallClothingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGame(runtime, nullptr);
    runtime.RegisterScene("Stage", [](engine::Scene&) {});
    runtime.LoadScene("Stage");
    runtime.RunFrames(1);
  }
  void TearDown() override {
    // The date is fixed through a static call, so it would outlive this runtime and reach the next
    // test unless it is reset here.
    engine::LocalClock::Reset();
    ResetRunState();
  }
  // This is the runtime's running time, not the calendar date. The date stays where
  // LocalClock::Fix put it while the waits below move this clock forward.
  double Now() const { return runtime.time().time; }
  std::string StateOf(const engine::Animator& machine) { return machine.GetCurrentAnimatorStateInfo(0).name; }
  engine::Runtime runtime;
};

// Each case makes a new dress whose default state is "Original", so no look carries over from the
// previous date.
TEST_F(SmallClothingTest, ADatedGarmentShowsTheLookOfTheDay) {
  struct Case {
    year_month_day today;
    const char* shows;
    bool stops;  // the final look holds for good
  };
  // With the dates set below, 1 March matches dia[0] and shows "Stage1", and 5 March matches
  // dia[2] and shows "Stage3". 29 February comes before every date. 1 January 2025 is past the
  // final date, which shows that the final look also holds on later days.
  const Case cases[] = {
      {2024y / 2 / 29, "Original", false}, {2024y / 3 / 1, "Stage1", false}, {2024y / 3 / 5, "Stage3", false},
      {2024y / 3 / 7, "Original", false},  // between two dates: the look stays
      {2024y / 3 / 20, "Final", true},     {2025y / 1 / 1, "Final", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.today.day()));
    // The date has to be fixed before the component exists, so that even its first check sees the
    // day of the case.
    engine::LocalClock::Fix(sys_days{c.today} + hours{9});
    GameObject& dress = runtime.CreateObject("Dress");
    engine::Animator& machine = MachineWith(dress, {"Original", "Stage1", "Stage2", "Stage3", "Final"});
    auto& dated = dress.AddComponent<EvolvingItemClothes>();
    const char* days[] = {"03/01/2024", "03/03/2024", "03/05/2024", "03/09/2024", "03/10/2024",
                          "03/11/2024", "03/12/2024", "03/13/2024", "03/14/2024", "03/15/2024"};
    // The first three dates get "Stage1" to "Stage3" and the rest share "Stage3". days has ten
    // entries and is indexed by d, so a larger kDates would need more of them.
    for (int d = 0; d < EvolvingItemClothes::kDates; ++d) {
      dated.dia[d] = days[d];
      dated.animacion[d] = d < 3 ? "Stage" + std::to_string(d + 1) : "Stage3";
    }
    dated.diaFinal = "03/20/2024";
    dated.animacionFinal = "Final";
    dated.animoriginal = "Original";
    const double start = Now();
    // The look is read after more than 1.2 seconds of running time. CheckDate is not called here,
    // so the component has to run its check by itself within that time.
    runtime.RunUntil([&] { return Now() > start + 1.2; }, 200);
    EXPECT_EQ(StateOf(machine), c.shows);
    // A null pointer means the component is no longer on the dress, which is how the test sees
    // that checking has stopped. Before the final date it must still be there to follow later
    // days.
    EXPECT_EQ(dress.GetComponent<EvolvingItemClothes>() == nullptr, c.stops);
    engine::Destroy(dress);
    runtime.RunFrames(1);
  }
}

// Each test of a check runs, in order; when several hold, the look played last is the one that shows.
TEST_F(SmallClothingTest, WhenSeveralDatesHoldTheLookPlayedLastShows) {
  struct Case {
    const char* name;
    year_month_day today;
    const char* secondDay;  // dia2
    const char* finalDay;
    const char* shows;
    bool stops;
  };
  const Case cases[] = {
      // 1 March is dia1 and dia2: the second date's look is played after the first's.
      {"two dates today", 2024y / 3 / 1, "03/01/2024", "03/20/2024", "Stage2", false},
      // A final date before the first one: the final look is played, then the look from before dia1.
      {"final before the first date", 2024y / 2 / 15, "03/03/2024", "02/01/2024", "Original", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LocalClock::Fix(sys_days{c.today} + hours{9});
    GameObject& dress = runtime.CreateObject("Dress");
    // "Start" is the default state and no look names it. A result of "Original" therefore proves
    // that the look was played, not just left in place.
    engine::Animator& machine = MachineWith(dress, {"Start", "Original", "Stage1", "Stage2", "Final"});
    auto& dated = dress.AddComponent<EvolvingItemClothes>();
    // 15 March lies after both days under test, so the dates left at this value cannot match. Only
    // dia[0], dia[1] and the final date decide the result.
    dated.dia.fill("03/15/2024");
    dated.dia[0] = "03/01/2024";
    dated.dia[1] = c.secondDay;
    dated.animacion.fill("Stage1");
    dated.animacion[1] = "Stage2";
    dated.diaFinal = c.finalDay;
    dated.animacionFinal = "Final";
    dated.animoriginal = "Original";
    const double start = Now();
    runtime.RunUntil([&] { return Now() > start + 1.2; }, 200);
    EXPECT_EQ(StateOf(machine), c.shows);
    EXPECT_EQ(dress.GetComponent<EvolvingItemClothes>() == nullptr, c.stops);
    engine::Destroy(dress);
    runtime.RunFrames(1);
  }
}

// One unreadable date stops the whole check. The other nine all match today and name "Stage1", yet
// the garment stays in its default state.
TEST_F(SmallClothingTest, ADatedGarmentWithABadDateKeepsItsLook) {
  engine::LocalClock::Fix(sys_days{2024y / 3 / 1} + hours{9});
  GameObject& dress = runtime.CreateObject("Dress");
  engine::Animator& machine = MachineWith(dress, {"Original", "Stage1", "Final"});
  auto& dated = dress.AddComponent<EvolvingItemClothes>();
  dated.dia.fill("03/01/2024");
  // The other dates are written month/day/year with slashes; this one puts the year first and uses
  // dashes.
  dated.dia[4] = "2024-03-05";
  dated.animacion.fill("Stage1");
  dated.diaFinal = "03/20/2024";
  // The check is called directly, without waiting for the component's own timing. The two frames
  // after it give a look that was wrongly played time to show.
  dated.CheckDate();
  runtime.RunFrames(2);
  EXPECT_EQ(StateOf(machine), "Original");
}

TEST_F(SmallClothingTest, GlowingClothesFollowTheRoomsDarkness) {
  GameObject& managers = runtime.CreateObject("Managers");
  managers.AddComponent<ScriptManager>();
  auto& data = managers.AddComponent<DataInicialization>();
  GameObject& darkness = runtime.CreateObject("Luz");
  // The garment is given no reference to the darkness object. The link set up here is the luz
  // field of the data component.
  data.luz = &darkness;
  GameObject& wings = runtime.CreateObject("Wings");
  engine::Animator& machine = MachineWith(wings, {"GlowOff", "GlowOn"});
  auto& glow = wings.AddComponent<GlowClothes>();
  glow.animacionmodificado = "GlowOn";
  glow.animacionnormal = "GlowOff";
  // "GlowOff" is the default state, so arriving at "GlowOn" shows that the active darkness object
  // caused a change. Switching that object off must then bring the normal look back without any
  // call on the garment.
  runtime.RunFrames(6);
  EXPECT_EQ(StateOf(machine), "GlowOn");
  darkness.SetActive(false);
  runtime.RunFrames(4);
  EXPECT_EQ(StateOf(machine), "GlowOff");
}

TEST_F(SmallClothingTest, TheHeldAccessoryIsHiddenASecondAfterTheRemoverStarts) {
  GameObject& pet = runtime.CreateObject("Pet");
  pet.SetTag("Mascota");
  // The nested calls build the chain Pet, PetTop, PetRightArm, Acc from the inside out, because
  // each object needs its parent's transform when it is created.
  GameObject& holder = runtime.CreateObject(
      "Acc",
      &runtime.CreateObject("PetRightArm", &runtime.CreateObject("PetTop", &pet.transform()).transform())
           .transform());
  GameObject* held[2];
  // The loop variable is a reference to the pointer, so the assignment fills held itself. Both
  // accessories have the same name, parent and item type, which leaves their order as the
  // difference between them.
  for (GameObject*& accessory : held) {
    accessory = &runtime.CreateObject("Wand", &holder.transform());
    accessory->AddComponent<engine::SpriteRenderer>();
    accessory->AddComponent<ObjetoInfo>().itemType = "handAccessory";
  }
  // The remover comes last so that the accessories are already in place when it starts. The time
  // is taken straight afterwards, and the checks at 0.9 and 1.1 seconds enclose the one-second
  // delay.
  runtime.CreateObject("Remover").AddComponent<HandAccessoryRemover>();
  const double start = Now();
  runtime.RunUntil([&] { return Now() > start + 0.9; }, 200);
  EXPECT_TRUE(held[0]->GetComponent<engine::SpriteRenderer>()->enabled());
  runtime.RunUntil([&] { return Now() > start + 1.1; }, 200);
  EXPECT_FALSE(held[0]->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(held[1]->GetComponent<engine::SpriteRenderer>()->enabled()) << "only the first is hidden";
}

TEST_F(SmallClothingTest, TheHidePetButtonHidesAndShowsThePet) {
  GameObject& canvas = runtime.CreateObject("Canvas");
  canvas.SetTag("Canvas");
  auto& image = runtime.CreateObject("HidePet", &canvas.transform()).AddComponent<engine::Image>();
  GameObject& pet = runtime.CreateObject("Pet");
  auto& changes = runtime.CreateObject("SpecialChanges").AddComponent<SpecialChanges>();
  changes.Pet = &pet;
  // The two sprites are empty but separate objects. The checks compare the pointers, so they can
  // tell which picture is set.
  changes.HidePet = std::make_shared<engine::Sprite>();
  changes.ShowPet = std::make_shared<engine::Sprite>();
  // The same call works both ways: it hides a visible pet and shows a hidden one. The picture
  // stands for what the next press will do, so a hidden pet goes with ShowPet.
  changes.OcultaPet();
  EXPECT_FALSE(pet.activeSelf());
  EXPECT_EQ(image.sprite(), changes.ShowPet);
  changes.OcultaPet();
  EXPECT_TRUE(pet.activeSelf());
  EXPECT_EQ(image.sprite(), changes.HidePet);
  changes.MuestraPetInventario();  // shown already: nothing changes
  EXPECT_TRUE(pet.activeSelf());
  // The pet is hidden first so that MuestraPetInventario has something to do. It must bring back
  // both the pet and the matching button picture.
  changes.OcultaPet();
  changes.MuestraPetInventario();
  EXPECT_TRUE(pet.activeSelf());
  EXPECT_EQ(image.sprite(), changes.HidePet);
}

}  // namespace
}  // namespace game
