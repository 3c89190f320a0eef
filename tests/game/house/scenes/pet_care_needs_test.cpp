// The pet's needs in a house scene, as a player meets them: they fall from the moment a room opens, a
// hungry pet looks sad and asks for food once, a dirty full pet leaves droppings, the bars show the
// needs and blink while low, the tag tells a need in per cent, and a food eaten raises what its kind
// raises. Time runs on the manual clock.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/creatures.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/food.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/need_bars.h"
#include "game/pet/life/need_bubbles.h"
#include "game/pet/life/pet_animations_manager.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Opens real house scenes with chosen needs, lets time pass on the manual clock and checks what
// the pet, its bars, bubbles and droppings do. The needs go into the encrypted save before the
// scene opens, and the frames run right after opening already take one point from each need, so
// expected values usually start one below those passed in. Short waits run at sixty frames a
// second and long ones in half-second frames. Feeding tests hang a copy of a catalogue food in the
// pet's mouth and wait for the meal to end. Random draws are replaced by fixed ones where the
// outcome depends on them.
class PetCareNeeds : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    // Droppings stand in for the packaged dropping kinds, which a test run does not download.
    DataTables::Current().Poop = "29, 30";
    // The feeding tests copy foods 258 and 259 out of this catalogue, so it must be loaded before
    // they run.
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
    save_.Color = 8;
    save_.Cabeza = save_.Orejas = save_.Ojos = save_.Cejas = save_.Nariz = save_.Boca = 1;
  }
  void OpenWith(float salud, int hambre, float higiene, std::string_view scene = "Room1") {
    save_.Salud = salud, save_.Hambre = hambre, save_.Higiene = higiene;
    // Must come before the scene opens: the scene takes its needs from the stored save. Changes a
    // test makes to save_ count only if made before this call.
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save_), GameSettings::DataKey()));
    Open(scene);
    runtime->RunFrames(2);  // the timers' first round
    // No wandering off through a door.
    if (auto* controller = Pet().GetComponent<InteractuablePetController>())
      controller->randomRange = [](int low, int) { return low; };
  }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  CareManager& Care() const { return *runtime->FindObjectOfType<CareManager>(); }
  // The added half rounds to the nearest frame; a plain cast could lose a frame when a product
  // such as 4.4 times 60 falls just under a whole number.
  void RunSeconds(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Long waits in half-second frames.
  void PassSeconds(int seconds) {
    auto& clock = static_cast<engine::ManualClock&>(runtime->clock());
    // Raised before the long frames start, because the usual cap of 0.1 would cut each half second
    // down to a tenth.
    runtime->time().maximumDeltaTime = 0.5f;
    clock.SetDelta(0.5);
    runtime->RunFrames(seconds * 2);
    // Both settings go back, so that later single steps and short waits are sixtieths of a second
    // again.
    clock.SetDelta(1.0 / 60);
    runtime->time().maximumDeltaTime = 0.1f;
  }
  engine::GameObject& Pet() const { return *runtime->FindWithTag("Mascota"); }
  float SadWeight() const {
    // Layer 4 carries the sad look; its weight tells how strongly it shows.
    return Pet().GetComponent<PetAnimationsManager>()->MascotaAnimator->GetLayerWeight(4);
  }
  float Fill(const char* bar) const {
    return FindAny(bar)
        ->transform()
        .Find("Content")
        ->gameObject()
        .GetComponent<engine::Image>()
        ->fillAmount();
  }
  int Droppings() const { return runtime->FindWithTag("PooContainer")->transform().childCount(); }
  // A food of the catalogue put into the pet's mouth, as the food mover or a tap hands it over.
  Food& FeedFrom(int item, std::string_view kind = "") {
    // The catalogue's own object stays untouched. A copy is needed for each meal, since an eaten
    // food is destroyed.
    engine::GameObject* original = ItemDB::Catalogue().InitDatabaseItem(item)->ObjetoRoot();
    engine::GameObject& food = runtime->Instantiate(*original);
    auto* own = food.GetComponent<Food>();
    // The kind is overwritten on each call, so the default empty kind makes a plain food.
    own->tipoDeComida = kind;
    own->SetEnabled(true);
    food.transform().SetParent(Pet().transform().Find("PetTop/PetFood"), false);
    return *own;
  }
  SAVEDATA save_;
};

TEST_F(PetCareNeeds, EachNeedFallsByOneWhenARoomOpensAndThenOnItsOwnClock) {
  OpenWith(50.5f, 50, 40);
  EXPECT_FLOAT_EQ(Data().salud, 49.5f);
  EXPECT_EQ(Data().hambre, 49);
  EXPECT_FLOAT_EQ(Data().higiene, 39);
  // One second short of a minute, which shows that the entry drop started the clock afresh.
  PassSeconds(59);
  EXPECT_FLOAT_EQ(Data().salud, 49.5f);
  PassSeconds(1);
  EXPECT_FLOAT_EQ(Data().salud, 48.5f);
  EXPECT_EQ(Data().hambre, 49);
  // Two minutes in all: love has fallen twice since the entry drop, fullness and hygiene once.
  PassSeconds(60);
  EXPECT_FLOAT_EQ(Data().salud, 47.5f);
  EXPECT_EQ(Data().hambre, 48);
  EXPECT_FLOAT_EQ(Data().higiene, 38);
}

TEST_F(PetCareNeeds, AFloatNeedBetweenOneAndTwoEndsBelowOneAndStaysFullnessStopsAtOne) {
  // A float need of 1.5 still loses its whole point and ends at 0.5, while 2 ends at exactly 1.
  OpenWith(1.5f, 1, 2);
  EXPECT_FLOAT_EQ(Data().salud, 0.5f);
  EXPECT_EQ(Data().hambre, 1);
  EXPECT_FLOAT_EQ(Data().higiene, 1);
  // Long enough for four more rounds of love and two of the other needs, none of which may take
  // anything.
  PassSeconds(241);
  EXPECT_FLOAT_EQ(Data().salud, 0.5f);
  EXPECT_EQ(Data().hambre, 1);
  EXPECT_FLOAT_EQ(Data().higiene, 1);
}

TEST_F(PetCareNeeds, AHungryPetLooksSadUnlessBusyAndAsksForFoodOncePerScene) {
  struct Case {
    int fullnessOnEntry;  // one less after the entry drop
    bool sitting;
    bool sad;
    bool bubble;
  };
  // An entry value of 21 leaves 20, which is not yet hungry; 20 leaves 19, which is. The third
  // case has the same hunger but a sitting pet, which asks for food without looking sad.
  for (const Case& c :
       {Case{21, false, false, false}, Case{20, false, true, true}, Case{20, true, false, true}}) {
    SCOPED_TRACE(c.fullnessOnEntry);
    OpenWith(80, c.fullnessOnEntry, 80);
    GameManager::Current().yaSaludo = true;
    GameManager::Current().estaSentado = c.sitting;
    RunSeconds(1);
    EXPECT_EQ(GameManager::Current().estaTriste, c.sad);
    EXPECT_FLOAT_EQ(SadWeight(), c.sad ? 0.9f : 0);
    EXPECT_EQ(FindAny("DialogoHambre")->activeSelf(), c.bubble);
    EXPECT_EQ(Care().yaSeActivoDialogoHambre, c.bubble);
    // Cleared here so that the sitting flag does not carry over into the next case or the wait
    // after the loop.
    GameManager::Current().estaSentado = false;
  }
  // Shown once: after its 20 s it stays away for the rest of the scene.
  RunSeconds(20);
  EXPECT_FALSE(FindAny("DialogoHambre")->activeSelf());
  RunSeconds(5);
  EXPECT_FALSE(FindAny("DialogoHambre")->activeSelf());
}

TEST_F(PetCareNeeds, TheHungerBubbleFollowsThePetAndShowsOneOfTheFirstSevenFoods) {
  OpenWith(80, 15, 80);
  auto& bubble = *FindAny("DialogoHambre")->GetComponent<HambreDialogBox>();
  bubble.comidas.push_back(bubble.comidas.front());  // an eighth picture is never drawn
  int highest = 0;
  // Records the upper bound asked for and always picks the first picture, so the choice itself is
  // fixed.
  bubble.randomRange = [&](int low, int high) {
    highest = high;
    return low;
  };
  // Hiding and showing the bubble again makes it draw a new picture through the replaced function.
  bubble.gameObject().SetActive(false);
  bubble.gameObject().SetActive(true);
  // 6 is the index of the seventh picture; the longer list must not raise the bound.
  EXPECT_EQ(highest, 6);
  const engine::Vector3 before = bubble.transform().position();
  Pet().transform().Translate({1, 0, 0});
  runtime->Step();
  // Only the direction is checked, because the bubble need not move by the same number of units as
  // the pet.
  EXPECT_GT(bubble.transform().position().x, before.x);
}

TEST_F(PetCareNeeds, ADirtyFullPetLeavesAtMostThreeDroppingsAndOnlyInItsOwnRoom) {
  OpenWith(80, 92, 10.5f);  // hygiene 9.5 and fullness 91 after the entry drop
  // The draw that starts at 1 decides whether a dropping is made, and 500 is one of its lucky
  // numbers. Other draws get their lowest value.
  Care().randomRange = [](int low, int) { return low == 1 ? 500 : low; };
  RunSeconds(2);
  // Proves that a draw took place at all.
  ASSERT_NE(Care().pooRandom, 0);
  // The lucky number comes up at each draw, so the count stops at three because of the limit and
  // not by chance.
  EXPECT_EQ(Droppings(), 3);
  // A dropping made anywhere keeps itself with the others.
  engine::GameObject& stray = runtime->CreateObject("Stray");
  // Inactive while the component is added, so its start-up work happens when the object is
  // switched on.
  stray.SetActive(false);
  stray.AddComponent<Poop>();
  stray.SetActive(true);
  EXPECT_EQ(Droppings(), 4);
  // A draw other than the four lucky ones makes none.
  OpenWith(80, 92, 10.5f);
  Care().randomRange = [](int low, int) { return low == 1 ? 501 : low; };
  RunSeconds(2);
  EXPECT_EQ(Droppings(), 0);
  // Not in a minigame.
  OpenWith(80, 92, 10.5f);
  GameManager::Current().enMinijuego = true;
  Care().randomRange = [](int low, int) { return low == 1 ? 500 : low; };
  RunSeconds(1);
  EXPECT_EQ(Droppings(), 0);
  GameManager::Current().enMinijuego = false;
}

TEST_F(PetCareNeeds, LowNeedsBlinkAtTheirThresholds) {
  // The float and the whole-number form share one strict limit: 35 itself is not low in either.
  EXPECT_FALSE(NeedIsLow(35.0f));
  EXPECT_TRUE(NeedIsLow(34.99f));
  EXPECT_FALSE(NeedIsLow(35));
  EXPECT_TRUE(NeedIsLow(34));
  // Puts the three needs exactly on the limit, where no bar may blink yet.
  OpenWith(36, 36, 36);  // 35 each after the entry drop
  runtime->Step();
  for (const char* bar : {"LoveBar", "HungerBar", "HygieneBar"})
    EXPECT_FALSE(FindAny(bar)->GetComponent<engine::Animator>()->enabled()) << bar;
  Data().salud = 34.99f, Data().hambre = 34;
  runtime->Step();
  EXPECT_TRUE(FindAny("LoveBar")->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(FindAny("HungerBar")->GetComponent<engine::Animator>()->enabled());
  // Stops the blink partway, when the bar's scale may be off its resting value; the checks below
  // then show that the bar is put back to 0.86.
  RunSeconds(0.4f);  // mid-blink
  Data().salud = 80;
  runtime->Step();
  EXPECT_FALSE(FindAny("LoveBar")->GetComponent<engine::Animator>()->enabled());
  EXPECT_FLOAT_EQ(FindAny("LoveBar")->transform().localScale().x, 0.86f);
  EXPECT_FLOAT_EQ(Fill("LoveBar"), 0.8f);
}

TEST_F(PetCareNeeds, ANeedAboveFullIsCutBackByItsBarOnTheNextFrame) {
  OpenWith(80, 80, 80);
  // Written straight into the house data, past any check made when a food is eaten, so the cut
  // must come from the bars.
  Data().salud = 180, Data().hambre = 190, Data().higiene = 170;
  runtime->Step();
  EXPECT_FLOAT_EQ(Data().salud, 100);
  EXPECT_EQ(Data().hambre, 100);
  EXPECT_FLOAT_EQ(Data().higiene, 100);
  EXPECT_FLOAT_EQ(Fill("HungerBar"), 1);
}

TEST_F(PetCareNeeds, TheTagTellsANeedInPerCentAndMovesToTheLastBarTapped) {
  // Love is 45.6 after the entry drop and the tag says 46, so the figure is rounded and not cut
  // off. Hygiene goes from 71 to 70.
  OpenWith(46.6f, 80, 71);
  Tap("BarraNivel");
  EXPECT_EQ(TextOf("DescText")->text(), "Level and XP");
  Tap("LoveBar");
  EXPECT_EQ(TextOf("DescText")->text(), "Love 46%");
  const auto* tag = FindAny("DescriptionHUDTag")->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(tag->anchoredPosition().x, 58.4f);
  // Time between the two taps, which shows below whether the second one restarts the tag's clock.
  RunSeconds(2);
  Tap("HygieneBar");
  EXPECT_EQ(TextOf("DescText")->text(), "Hygiene 70%");
  EXPECT_FLOAT_EQ(tag->anchoredPosition().x, -6.2f);
  EXPECT_FLOAT_EQ(tag->anchoredPosition().y, -28.1f);
  RunSeconds(2);
  EXPECT_TRUE(FindAny("DescriptionHUDTag")->activeSelf());  // 4 s after the first tap
  // A little over five seconds after the first tap but only about three after the second: moving
  // the tag does not lengthen its stay.
  RunSeconds(1.1f);
  EXPECT_FALSE(FindAny("DescriptionHUDTag")->activeSelf());
}

TEST_F(PetCareNeeds, EachFoodKindGivesItsNeedsLabelAndExperience) {
  Food food;
  // Values unlike those of the other kinds, so a mix-up would show. They must appear for the
  // customizable kind alone.
  food.PersTextExp = "+7", food.PersExp = 9, food.PersHambre = 3, food.PersHigiene = 4, food.PersSalud = 5;
  struct Case {
    const char* kind;
    float salud, higiene;
    int hambre;
    const char* label;
    int experience;
    bool plain, droppings;
  };
  // The kinds with fixed gains ignore the food's own worth. An unknown kind such as Cake counts as
  // plain, just like an empty one.
  const Case cases[] = {
      {"MagicaHigiene", 0, 100, 0, "+15", 20, false, false},
      {"MagicaAmor", 100, 0, 0, "+15", 20, false, false},
      {"MagicaHambre", 0, 0, 100, "+15", 20, false, false},
      {"MagicaRellenable", 100, 100, 100, "+35", 60, false, false},
      {"Personalizable", 5, 4, 3, "+7", 9, false, false},
      {"MagicaExperiencia", 0, 0, 0, "+40", 150, false, false},
      {"Poo", 0, 0, 0, "+10", 10, false, true},
      {"", 0, 0, 10, "+5", 5, true, false},
      {"Cake", 0, 0, 10, "+5", 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    food.tipoDeComida = c.kind;
    // 10 is the food's worth, which a plain food adds to fullness, and 50 is the pet's fullness,
    // low enough for the full reward.
    const FoodEffect effect = FoodEffectOf(food, 10, 50);
    EXPECT_FLOAT_EQ(effect.salud, c.salud);
    EXPECT_FLOAT_EQ(effect.higiene, c.higiene);
    EXPECT_EQ(effect.hambre, c.hambre);
    EXPECT_EQ(effect.label, c.label);
    EXPECT_EQ(effect.experience, c.experience);
    EXPECT_EQ(effect.plain, c.plain);
    EXPECT_EQ(effect.droppings, c.droppings);
  }
  food.tipoDeComida.clear();
  // The reward for plain food drops from 5 to 1 once fullness reaches 85.
  EXPECT_EQ(FoodEffectOf(food, 10, 84).label, "+5");
  EXPECT_EQ(FoodEffectOf(food, 10, 84).experience, 5);
  EXPECT_EQ(FoodEffectOf(food, 10, 85).label, "+1");
  EXPECT_EQ(FoodEffectOf(food, 10, 85).experience, 1);
}

TEST_F(PetCareNeeds, AFoodInTheMouthIsEatenInFourAndAHalfSecondsAndRaisesFullness) {
  OpenWith(80, 85, 80);  // 84 after the entry drop
  const int points = Data().puntos;
  Food& food = FeedFrom(258);  // a plain food worth 20
  // The reference turns false once the object is destroyed, so it can be tested safely after the
  // meal.
  engine::Ref<engine::GameObject> eaten = &food.gameObject();
  runtime->Step();
  EXPECT_TRUE(GameManager::Current().esta_Comiendo);
  // Still there after 4.4 seconds and gone after 4.6, which brackets the length of the meal.
  RunSeconds(4.4f);
  EXPECT_TRUE(eaten);
  RunSeconds(0.2f);
  EXPECT_FALSE(eaten);
  EXPECT_FALSE(GameManager::Current().esta_Comiendo);
  EXPECT_EQ(Data().hambre, 100);  // 104, never past full
  EXPECT_EQ(Data().vecesAlimentada, 1);
  // At 84 the reward would be 5. The meal lifts fullness past 85 first, and the reward is chosen
  // from the new value, hence 1.
  EXPECT_EQ(Data().puntos - points, 1);
  EXPECT_EQ(TextOf("SumaPointsText")->text(), "+1");
  EXPECT_TRUE(FindAny("IconoSubiendoHambre")->activeSelf());
  RunSeconds(1.5f);
  EXPECT_FALSE(FindAny("IconoSubiendoHambre")->activeSelf());
}

TEST_F(PetCareNeeds, OnlyPlainFoodCountsTowardTheFeedingTrophy) {
  // One short of thirty, and set before opening so that it reaches the save.
  save_.vecesAlimentada = 29;
  OpenWith(80, 30, 80);
  // The bag is static and may hold items from elsewhere; emptied so that the trophy is what gets
  // counted.
  Inventario::nuevaListaItems().clear();
  FeedFrom(258);
  RunSeconds(5);
  EXPECT_EQ(Data().vecesAlimentada, 30);
  // Gives the quantity in the first slot that holds the item, or 0 if none does.
  auto bagHolds = [](int item) {
    for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
      if (slot.id() == item) return slot.quantity;
    return 0;
  };
  EXPECT_EQ(bagHolds(41), 1);
  // The same food under a magic kind: it is eaten, but neither the count nor the trophy in the bag
  // grows.
  FeedFrom(258, "MagicaHambre");
  RunSeconds(5);
  EXPECT_EQ(Data().vecesAlimentada, 30);
  EXPECT_EQ(bagHolds(41), 1);
}

TEST_F(PetCareNeeds, ASecondFoodGivenWhileThePetEatsGoesBackToThePantry) {
  OpenWith(80, 50, 80);
  Inventario::nuevaListaFood().clear();
  FeedFrom(258);
  runtime->Step();
  // The second food is refused only during a meal, so the first must have begun by now.
  ASSERT_TRUE(Pet().GetComponent<PetAnimationsManager>()->estaComiendo);
  engine::GameObject* refusal = SceneRegistry()->dragDropFoodScript->panelMascotaComiendo.Get();
  ASSERT_NE(refusal, nullptr);
  ASSERT_FALSE(refusal->activeSelf());
  engine::GameObject& second = runtime->Instantiate(*ItemDB::Catalogue().InitDatabaseItem(259)->ObjetoRoot());
  second.GetComponent<Food>()->SetEnabled(true);
  engine::Ref<engine::GameObject> given = &second;
  // Calls the contact handler directly, so the test does not depend on the physics step to bring
  // the two together.
  second.GetComponent<Food>()->OnTriggerEnter2D(*Pet().GetComponent<engine::BoxCollider2D>());
  EXPECT_FALSE(given);
  EXPECT_TRUE(refusal->activeSelf());  // the mover says the pet is eating
  int units = 0;
  // Summed over the slots, so it does not matter which slot took the food back.
  for (const NuevoSlotItem& slot : Inventario::nuevaListaFood())
    if (slot.id() == 259) units += slot.quantity;
  EXPECT_EQ(units, 1);
  RunSeconds(5);
  // 50 falls to 49 on entry and the first food adds 20; had the second counted too, the value
  // would be higher.
  EXPECT_EQ(Data().hambre, 69);  // the first food only
}

TEST_F(PetCareNeeds, ARisingIconShownAgainKeepsItsSpeedAndHidesOnItsFirstClock) {
  OpenWith(80, 50, 80);
  engine::GameObject& icon = *FindAny("IconoSubiendoSalud");
  ShowRisingIcon(icon);
  const float start = icon.transform().position().y;
  RunSeconds(1);
  // The speed grows by a sixtieth each frame, so the sum is 1830 sixtieths, or 30.5; the limit of
  // 20 leaves room for the pet's sway.
  EXPECT_GT(icon.transform().position().y, start + 20);  // 1 + 2 + ... + 60 sixtieths
  const float speed = icon.GetComponent<MovimientoIconoHambre>()->altura;
  // Shown again while still rising: the icon returns to its starting place but does not start slow
  // again.
  ShowRisingIcon(icon);
  EXPECT_NEAR(icon.transform().position().y, start, 3);  // the pet sways a little
  EXPECT_FLOAT_EQ(icon.GetComponent<MovimientoIconoHambre>()->altura, speed);
  // One and a half seconds after the first showing. A restarted clock would keep the icon visible
  // here.
  RunSeconds(0.5f);
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FLOAT_EQ(icon.GetComponent<MovimientoIconoHambre>()->altura, 0);
}

TEST_F(PetCareNeeds, APooFoodMakesTwoDroppingsEvenWithThreeLyingAlready) {
  OpenWith(80, 50, 80);
  // Made by hand to reach the limit that holds for droppings the pet leaves by itself.
  for (int i = 0; i < 3; ++i) Care().MakeDropping({0, -2, 0});
  FeedFrom(258, "Poo");
  RunSeconds(5);
  EXPECT_EQ(Droppings(), 5);
}

TEST_F(PetCareNeeds, TheWanderingCreatureIsFedOncePerFood) {
  OpenWith(80, 50, 80);
  engine::GameObject& creature = runtime->CreateObject("Petling");
  auto& petling = creature.AddComponent<Petling>();
  auto& body = creature.AddComponent<engine::BoxCollider2D>();
  engine::GameObject* original = ItemDB::Catalogue().InitDatabaseItem(258)->ObjetoRoot();
  engine::GameObject& food = runtime->Instantiate(*original);
  // An odd worth, to show the rounding: the creature gains half of 15 in whole numbers, which is
  // 7.
  food.GetComponent<ObjetoInfo>()->valorHambre = 15;
  auto* own = food.GetComponent<Food>();
  own->SetEnabled(true);
  const int before = petling.salud;
  // One entry followed by two frames of contact, as when a food is held against the creature.
  // Counting each contact would give 21 instead of 7.
  own->OnTriggerEnter2D(body);
  own->OnTriggerStay2D(body);
  own->OnTriggerStay2D(body);
  EXPECT_EQ(petling.salud - before, 7);
  engine::Ref<engine::GameObject> given = &food;
  // The food is not destroyed on contact but within about two seconds, which is why repeated
  // contact has to be ignored.
  RunSeconds(2.1f);
  EXPECT_FALSE(given);
}

TEST_F(PetCareNeeds, TheNeedsASceneLeavesAreTheNeedsTheNextSceneAndARestartRead) {
  OpenWith(60, 60, 60);
  // Three different values, so that a need saved in another's place would be noticed.
  Data().salud = 42.5f, Data().hambre = 33, Data().higiene = 21;
  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room2");
  runtime->RunFrames(2);
  // The living pet reaches the house data of the room on show, not the one left.
  EXPECT_EQ(HouseData(), &Data());
  // Each scene takes its own entry drop: 42.5 was saved and 41.5 is read here.
  EXPECT_FLOAT_EQ(Data().salud, 41.5f);
  EXPECT_EQ(Data().hambre, 32);
  EXPECT_FLOAT_EQ(Data().higiene, 20);
  // Saved again before closing, so the restart must continue from 41.5 and, after its own entry
  // drop, show 40.5.
  ASSERT_TRUE(Data().GuardarJuego());
  runtime.reset();  // the game closes
  Start();
  Open("Room1");
  runtime->RunFrames(2);
  EXPECT_FLOAT_EQ(Data().salud, 40.5f);
  EXPECT_EQ(Data().hambre, 31);
  EXPECT_FLOAT_EQ(Data().higiene, 19);
}

TEST_F(PetCareNeeds, LetAnHourPassTheBarsFallAndTheHungryPetAsksForFood) {
  OpenWith(90, 45, 90);
  GameManager::Current().yaSaludo = true;
  EXPECT_FALSE(FindAny("DialogoHambre")->activeSelf());
  // Runs 7200 half-second frames. Love loses a point a minute, fullness and hygiene one every two
  // minutes.
  PassSeconds(3600);
  runtime->Step();
  // The tolerance of about one point allows for a timer round that falls just before or after the
  // end of the hour.
  EXPECT_NEAR(Fill("LoveBar"), 0.29f, 0.011f);     // 89 less 60
  EXPECT_NEAR(Fill("HungerBar"), 0.14f, 0.011f);   // 44 less 30
  EXPECT_NEAR(Fill("HygieneBar"), 0.59f, 0.011f);  // 89 less 30
  // Fullness near 14 is under both limits, the one for looking sad and asking for food and the one
  // for a blinking bar.
  EXPECT_TRUE(GameManager::Current().estaTriste);
  EXPECT_TRUE(Care().yaSeActivoDialogoHambre);
  EXPECT_TRUE(FindAny("HungerBar")->GetComponent<engine::Animator>()->enabled());
}

}  // namespace
}  // namespace game
