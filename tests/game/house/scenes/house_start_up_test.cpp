// A house scene starts from the stored save: one load, the pet drawn from that same tree, the scene's
// registry holding its real managers and every service of the house offered by the scene itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/base/log.h"
#include "engine/core/scene_services.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/scenes/user_prefs_file.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/scene_utilities.h"
#include "game/core/world/sonidos.h"
#include "game/house/editor/closet_slot_drags.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_items_ui_controller.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_clothes_drag.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/online/account/auto_back_up_save_data.h"
#include "game/online/account/user_settings.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/online/social/visiting.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_house.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/pet_info_board.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/daily_ad_reward.h"
#include "game/shop/rewards.h"
#include "game/shop/selling.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

// Stores a save or sets global flags, opens a house scene and checks what the start-up made of
// them. Order is the point in most tests: the save and the GameManager flags must be in place
// before Open, because start-up reads them, and the delayed steps are then reached by running
// frames or passing time. The data manager's loaded record is the common source for the pet, the
// registry and the services, so several tests compare addresses to prove that one object is shared
// and not copied. GameManager::Current() outlives a change of scene, which the tests about
// greetings and notices rely on.
class HouseStartUpTest : public HouseFixture {
 protected:
  // Needs an open house scene. The check is an EXPECT because GoogleTest's ASSERT macros cannot be
  // used in a function that returns a value.
  DataInicialization& Data() const {
    auto* data = runtime->FindObjectOfType<DataInicialization>();
    EXPECT_NE(data, nullptr);
    return *data;
  }
  // Counts through the whole scene instead of stopping at the first match, so a second panel of
  // the same name shows up as 2.
  int Named(std::string_view name) const {
    int found = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject& object) {
        // The comparison adds 1 for a match and 0 otherwise.
        found += object.name() == name;
        // True lets the walk go on, so later matches are counted as well.
        return true;
      });
    return found;
  }
};

TEST_F(HouseStartUpTest, TheSceneLoadsTheSaveOnceAndItsRegistryHoldsTheRealManagers) {
  SAVEDATA save;
  save.PetName = "Bolt";
  save.Nivel = 7;
  save.Puntos = 5000;
  save.PremiumCoins = 33;
  save.visitas = 4;
  StoreSave(save);
  Open("Room1");
  DataInicialization& data = Data();
  EXPECT_TRUE(data.enHabitacionLocal);
  EXPECT_EQ(data.nivel, 7);
  EXPECT_EQ(data.Progreso.PetName, "Bolt");

  auto* registry = runtime->FindObjectOfType<ScriptManager>();
  ASSERT_NE(registry, nullptr);
  // The global lookup and the component in the scene have to be one object, or parts of the game
  // would fill and read different registries.
  EXPECT_EQ(SceneRegistry(), registry);
  EXPECT_EQ(registry->dataInit.Get(), &data);
  EXPECT_TRUE(registry->roomSaving);
  EXPECT_TRUE(registry->inventory);
  EXPECT_TRUE(registry->levelController);
  EXPECT_TRUE(registry->petAchievements);
  EXPECT_EQ(Named("Inventory Panel"), 1);  // the inventory's own panels, no stand-in beside them
  EXPECT_EQ(Named("Closet Inventory Panel"), 1);
  EXPECT_EQ(Named("Food Inventory Panel"), 1);

  // The pet reads the tree the data manager loaded.
  auto* look = runtime->FindObjectOfType<HousePetLook>();
  ASSERT_NE(look, nullptr);
  // The same tree by address: a pet that had loaded the save a second time would show equal values
  // but fail here.
  EXPECT_EQ(look->itemData, data.itemData);
  EXPECT_EQ(look->Progreso.PetName, "Bolt");
  EXPECT_NE(runtime->FindWithTag("Mascota"), nullptr);
}

// Every service a house scene offers is found from the scene, is the scene's own component, and goes
// with the scene.
TEST_F(HouseStartUpTest, EveryServiceOfTheHouseIsTheSceneOnShowsOwn) {
  SAVEDATA save;
  save.Nivel = 3;
  save.visitas = 9;
  StoreSave(save);
  Open("Room1");
  engine::Scene& first = runtime->ActiveScene();
  // Both sides are compared as plain addresses. The callers first cast the component to the
  // service's interface, because with several base classes an interface can sit at another address
  // than its object. The null check comes first, since two nulls would compare equal.
  const auto own = [&](auto* service, auto* component) {
    EXPECT_NE(service, nullptr);
    EXPECT_EQ(static_cast<const void*>(service), static_cast<const void*>(component));
  };
  own(engine::FindService<DataInicialization>(first), runtime->FindObjectOfType<DataInicialization>());
  own(engine::FindService<ScriptManager>(first), runtime->FindObjectOfType<ScriptManager>());
  own(engine::FindService<Experience>(first),
      static_cast<Experience*>(runtime->FindObjectOfType<LevelController>()));
  own(engine::FindService<InventoryScreen>(first),
      static_cast<InventoryScreen*>(runtime->FindObjectOfType<InventoryModes>()));
  // The scene's room navigation itself answers which room is on show.
  own(engine::FindService<RoomOnShow>(first), static_cast<RoomOnShow*>(&Navigation()));
  own(engine::FindService<RoomSaveShare>(first),
      static_cast<RoomSaveShare*>(runtime->FindObjectOfType<RoomSaving>()));
  own(engine::FindService<PurchasePanel>(first),
      static_cast<PurchasePanel*>(runtime->FindObjectOfType<CookiePurchaseController>()));
  own(engine::FindService<CoinsLabel>(first), static_cast<CoinsLabel*>(runtime->FindObjectOfType<Selling>()));
  own(engine::FindService<DressingTools>(first),
      static_cast<DressingTools*>(runtime->FindObjectOfType<EditorClothesDrag>()));
  own(engine::FindService<FoodMover>(first),
      static_cast<FoodMover*>(runtime->FindObjectOfType<DragDropFood>()));
  own(engine::FindService<BagSlotDragRoad>(first),
      static_cast<BagSlotDragRoad*>(runtime->FindObjectOfType<EditorSlotDrags>()));
  own(engine::FindService<ClosetSlotDragRoad>(first),
      static_cast<ClosetSlotDragRoad*>(runtime->FindObjectOfType<ClosetSlotDrags>()));
  own(engine::FindService<ChestChoice>(first),
      static_cast<ChestChoice*>(runtime->FindObjectOfType<CustomLootBox>()));
  own(engine::FindService<CustomPiecePainter>(first),
      static_cast<CustomPiecePainter*>(runtime->FindObjectOfType<WornPiecePainting>()));
  // The hooks the living pet and the sell manager are given by the house: its own effects, labels
  // and coin, no stand-ins.
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  const auto& driver = *pet.GetComponent<PetAnimationsManager>();
  for (const engine::ParticleSystem* effect :
       {driver.moscasParti.Get(), driver.z_Durmiendo.Get(), driver.burbujasBanera.Get()}) {
    ASSERT_NE(effect, nullptr);
    // The effect must hang in this very scene, not on an object kept from elsewhere.
    EXPECT_EQ(effect->gameObject().scene(), &first);
    // An effect without a sprite would exist and still show nothing of its own.
    EXPECT_NE(effect->sprite, nullptr) << effect->gameObject().name();
  }
  const engine::GameObject* coin = pet.GetComponent<InteractuablePetController>()->coinInstance.Get();
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->activeSelf());  // the original the pick-ups copy
  const auto& selling = *runtime->FindObjectOfType<Selling>();
  // The sell manager keeps the label twice, as object and as text; both must lead to the same
  // "SumaCoinsText".
  EXPECT_EQ(selling.sumaCoinsGO.Get(), FindAny("SumaCoinsText"));
  EXPECT_EQ(selling.sumaCoinsText.Get(), TextOf("SumaCoinsText"));
  EXPECT_EQ(HouseData()->sumaPointsTextGO.Get(), FindAny("SumaPointsText"));
  EXPECT_NE(FindAny("ImagenBloqueadora")->GetComponent<ImagenBloqueadora>(), nullptr);
  // After the next Open this pointer serves only for comparing addresses; what it points to is
  // read before that.
  DataInicialization* data = HouseData();
  EXPECT_EQ(data->nivel, 3);
  // The visits trophy line starts from the save's `visitas`, here 9.
  EXPECT_EQ(data->Counter(TrophyLine::kVisits), 9);

  // A second house scene must answer with its own services, not with those found for the first.
  Open("Room7");
  EXPECT_NE(HouseData(), data);
  EXPECT_EQ(HouseData(), runtime->FindObjectOfType<DataInicialization>());
  EXPECT_EQ(engine::FindService<RoomOnShow>(runtime->ActiveScene())->ActualRoom(), 7);
}

// The start-up completes the registry: every manager the house builds is in its entry, the scene's own
// component, and the managers it does not build stay empty.
TEST_F(HouseStartUpTest, TheRegistryHoldsEveryManagerTheHouseBuilds) {
  Open("Room1");
  ScriptManager& registry = *SceneRegistry();
  // The component is checked for null before the comparison; otherwise a manager the scene never
  // built would match its empty entry and pass.
  const auto same = [&](std::string_view field, const void* entry, const void* component) {
    EXPECT_NE(component, nullptr) << field << " is not built";
    EXPECT_EQ(entry, component) << field;
  };
  same("dataInit", registry.dataInit.Get(), runtime->FindObjectOfType<DataInicialization>());
  same("leerMascota", registry.leerMascota.Get(), runtime->FindObjectOfType<LeerMascota>());
  same("petAchievements", registry.petAchievements.Get(), runtime->FindObjectOfType<PetAchievements>());
  same("interactPet", registry.interactPet.Get(), runtime->FindObjectOfType<InteractuablePetController>());
  same("petParts", registry.petParts.Get(), runtime->FindObjectOfType<PetParts>());
  same("inventory", registry.inventory.Get(), runtime->FindObjectOfType<Inventario>());
  same("roomNavigation", registry.roomNavigation.Get(), runtime->FindObjectOfType<RoomNavigation>());
  same("roomSaving", registry.roomSaving.Get(), runtime->FindObjectOfType<RoomSaving>());
  // This entry is an object and not a component, so it is looked up by tag.
  same("itemsInRoom", registry.itemsInRoom.Get(), runtime->FindWithTag("RoomItemContainer"));
  same("getGifts", registry.getGifts.Get(), runtime->FindObjectOfType<GetGifts>());
  same("selling", registry.selling.Get(), runtime->FindObjectOfType<Selling>());
  same("levelController", registry.levelController.Get(), runtime->FindObjectOfType<LevelController>());
  same("userSettings", registry.userSettings.Get(), runtime->FindObjectOfType<UserSettings>());
  same("autoBackup", registry.autoBackup.Get(), runtime->FindObjectOfType<AutoBackUpSaveData>());
  same("dragDropScript", registry.dragDropScript.Get(), runtime->FindObjectOfType<DragDropScript>());
  same("dragDropClothesScript", registry.dragDropClothesScript.Get(),
       runtime->FindObjectOfType<DragDropClothesScript>());
  same("dragDropFoodScript", registry.dragDropFoodScript.Get(), runtime->FindObjectOfType<DragDropFood>());
  same("gifting", registry.gifting.Get(), runtime->FindObjectOfType<Gifting>());
  same("dataValues", registry.dataValues.Get(), runtime->FindObjectOfType<DataValues>());
  same("customLayer", registry.customLayer.Get(), runtime->FindObjectOfType<CustomLayer>());
  same("customItemUIController", registry.customItemUIController.Get(),
       runtime->FindObjectOfType<CustomItemsUIController>());
  same("cookiePurchaseController", registry.cookiePurchaseController.Get(),
       runtime->FindObjectOfType<CookiePurchaseController>());
  same("lootBox", registry.lootBox.Get(), runtime->FindObjectOfType<CustomLootBox>());
  same("rewards", registry.rewards.Get(), runtime->FindObjectOfType<Rewards>());
  same("friends", registry.friends.Get(), runtime->FindObjectOfType<Friends>());
  same("petInfoBoard", registry.petInfoBoard.Get(), runtime->FindObjectOfType<PetInfoBoard>());
  same("dailyAdReward", registry.dailyAdReward.Get(), runtime->FindObjectOfType<DailyAdReward>());
  // The catalogue and the sounds live on the set-up scene's kept object, which this run lacks.
  EXPECT_EQ(registry.itemDatabase.Get(), runtime->FindObjectOfType<ItemDB>());
  // A plain comparison, since null on both sides is allowed here and `same` would refuse it.
  EXPECT_EQ(registry.sonidos.Get(), runtime->FindObjectOfType<Sonidos>());
  same("pony", registry.pony.Get(), runtime->FindObjectOfType<Pony>());
  same("bunny", registry.bunny.Get(), runtime->FindObjectOfType<Bunny>());
  EXPECT_NE(registry.pony.Get(), nullptr);
  EXPECT_NE(registry.bunny.Get(), nullptr);
  same("visiting", registry.visiting.Get(), runtime->FindObjectOfType<Visiting>());
  same("coinPurchase", registry.coinPurchase.Get(), runtime->FindObjectOfType<CoinPurchase>());
  EXPECT_NE(registry.coinPurchase.Get(), nullptr);
  // The wheel's marker comes with the wheel's panel.
  EXPECT_EQ(registry.dailyWheel.Get(), runtime->FindObjectOfType<DailyWheel>());
  // Not built in a house scene yet.
  EXPECT_FALSE(registry.giftCard);
}

// Outside a house scene the house's subsystems find none of its services: they do nothing, and the log
// says once which service the scene lacks.
TEST_F(HouseStartUpTest, ASceneWithoutTheHouseServicesLogsOnceAndChangesNothing) {
  Start();
  // A scene with a single object and none of the house's components, so service lookups from it
  // come back empty.
  runtime->RegisterScene("Bare", [](engine::Scene& scene) { scene.CreateObject("Thing"); });
  runtime->LoadScene("Bare");
  runtime->RunFrames(2);
  // Capturing begins after the scene has loaded, so lines from the start itself are not counted.
  engine::LogCapture log;
  // The helpers find services through the scene of the behaviour they are given, so a bare one is
  // enough to ask from.
  engine::Behaviour& caller = runtime->Find("Thing")->AddComponent<engine::Behaviour>();
  // Coins are shared by the whole process. A known amount set here shows below that the calls left
  // it alone.
  DataInicialization::coins() = 5;
  // Three rounds against an expected count of one: a lookup made on every frame would otherwise
  // flood the log.
  for (int i = 0; i < 3; ++i) {
    GrantExperience(caller, 10);
    ShowPointsLabel(caller, "+10");
    EXPECT_FALSE(InOwnRoom(caller));
    EXPECT_FALSE(ModePanelOpen(caller));
    // Zero is the answer for "no room on show", as false and null are for the other questions.
    EXPECT_EQ(RoomOnShowOf(caller), 0);
    EXPECT_EQ(SceneRegistry(caller), nullptr);
  }
  EXPECT_EQ(DataInicialization::coins(), 5);
  EXPECT_EQ(log.Count("scene \"Bare\" has no experience service"), 1);
  EXPECT_EQ(log.Count("scene \"Bare\" has no house data service"), 1);
  EXPECT_EQ(log.Count("scene \"Bare\" has no scene registry service"), 1);
  EXPECT_EQ(log.Count("scene \"Bare\" has no room on show service"), 1);
}

TEST_F(HouseStartUpTest, AnUnreadableSaveGoesBackToTheTitleAndKeepsTheStoredText) {
  // Hex text that cannot be read back as a save.
  GameServices::Prefs().SetString(kSaveDataKey, "00ff");
  Start();
  runtime->LoadScene("Room1");
  EXPECT_TRUE(ReachScene("MainTitle"));
  // The stored text must survive the failed load; writing a new save over it would lose the
  // player's old one for good.
  EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataKey), "00ff");
}

// Older saves lack garden keys; each missing one clears its unlock and empties its own garden's plots,
// and only those.
TEST_F(HouseStartUpTest, AMissingGardenKeyEmptiesOnlyThatGardensPlots) {
  struct Case {
    std::vector<std::string> missing;
    // First and last plot of a range, both included: without "Jardin3" plots 11 to 15 are emptied,
    // while 10 and 16 keep their trees.
    std::vector<std::pair<int, int>> emptied;  // plot ranges
  };
  const Case cases[] = {
      {{"Jardin5", "Jardin6"}, {{31, 40}, {41, 50}}},
      {{"Jardin3"}, {{11, 15}}},
      {{"Jardin4", "Jardin7"}, {{16, 20}, {51, 55}}},
      {{"isragun"}, {{21, 25}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing.size() ? c.missing.front() : "none");
    SAVEDATA save;
    // All unlocks start as true, so a false after the load can come only from the missing key.
    save.Jardin3 = save.Jardin4 = save.Jardin5 = save.Jardin6 = save.Jardin7 = save.isragun = true;
    for (int plot : kPlotNumbers) {
      // Every plot gets a tree, a status and one fruit, so that an emptied plot and an untouched
      // one cannot look alike.
      save.Plot(plot)->TreeID = 7;
      save.Plot(plot)->Status = true;
      save.Plot(plot)->frutas = {true};
    }
    // The keys are removed from the JSON tree, because a record in memory has no way to express a
    // key that is absent.
    nlohmann::json tree = nlohmann::json::parse(WriteSaveJson(save));
    for (const std::string& key : c.missing) tree.erase(key);
    GameServices::Prefs().SetString(kSaveDataKey, EncryptToHexText(tree.dump(), GameSettings::DataKey()));
    Open("Room1");
    const SAVEDATA& record = Data().Progreso;
    for (int plot : kPlotNumbers) {
      bool emptied = false;
      // Kept true once a range matches; a row may name two gardens, and a plot has to lie in only
      // one of them.
      for (auto [first, last] : c.emptied) emptied = emptied || (plot >= first && plot <= last);
      const PlotRecord& p = *record.Plot(plot);
      EXPECT_EQ(p.TreeID, emptied ? 0 : 7) << plot;
      // The length tells too: an emptied plot gets five fruits set to false, an untouched one
      // keeps the single true it was stored with.
      EXPECT_EQ(p.frutas, emptied ? std::vector<bool>(5, false) : std::vector<bool>{true}) << plot;
    }
    const GameManager& gm = GameManager::Current();
    auto present = [&](const std::string& key) {
      return std::find(c.missing.begin(), c.missing.end(), key) == c.missing.end();
    };
    // The unlock follows the key's presence alone here, since every key left in the save says
    // true.
    EXPECT_EQ(gm.isGarden3Unlocked, present("Jardin3"));
    EXPECT_EQ(gm.isGarden5Unlocked, present("Jardin5"));
    EXPECT_EQ(gm.isRainbowGardenUnlocked, present("isragun"));
    EXPECT_EQ(Data().Jardin7, present("Jardin7"));
  }
}

// Follows one start through its timetable: keys at once, the tree house at 1 s, the mount at 3 s,
// the saving tip at 4 s and the gifts marker at 30 s. The passed times add up, so changing one
// step moves those after it.
TEST_F(HouseStartUpTest, KeyItemsOpenAtOnceAndTheDelayedStepsComeAtTheirSeconds) {
  SAVEDATA save;
  save.username = "Ana";
  save.misItems = {590143, 592003};  // the keys of room 18 and garden 5
  save.Room(24)->Items = {29};       // the tree house holds furniture but is locked
  save.Room(24)->Positions = {{0, 0}};
  save.tutorialHecho = true;  // no help panel due: the saving tip waits for none
  StoreSave(save);
  // These flags belong to the process and not to the save, so they are set on the manager before
  // the scene reads them.
  GameManager& gm = GameManager::Current();
  gm.tieneRegalosEnBandeja = true;
  gm.savingTip = false;
  Open("Room1");
  // The name is taken from the save in lower case: "Ana" becomes "ana".
  EXPECT_EQ(gm.username, "ana");
  EXPECT_TRUE(gm.enJuego);
  EXPECT_TRUE(gm.isRoom18Unlocked);
  EXPECT_TRUE(gm.isGarden5Unlocked);
  // No key for room 19 is in the bag, so the keys found open only what they belong to.
  EXPECT_FALSE(gm.isRoom19Unlocked);
  EXPECT_FALSE(gm.isTreeHouseUnlocked);
  PassTime(1);
  // The furniture stored in room 24 opens the tree house, but only with the one-second step; right
  // after Open it was still locked.
  EXPECT_TRUE(gm.isTreeHouseUnlocked);
  // Read just before its step, so the equality two seconds later proves that the delayed step
  // wrote it.
  EXPECT_NE(Data().Progreso.mountableID, 39880);
  // Two frames beyond the full two seconds, so that rounding cannot leave the step just short of
  // due. The clock now stands at about 3.03 s.
  PassTime(2 + 2 / 60.0);  // 3 s
  EXPECT_EQ(Data().Progreso.mountableID, 39880);
  EXPECT_FALSE(gm.savingTip);
  PassTime(1);  // 4 s
  EXPECT_TRUE(gm.savingTip);
  engine::GameObject* marker = FindAny("IndicadorNuevoRegalo");
  ASSERT_NE(marker, nullptr);
  // Hidden by hand while gifts are waiting, so seeing it again at 30 s proves that a later check
  // ran.
  marker->SetActive(false);
  PassTime(26 + 4 / 60.0);  // 30 s
  EXPECT_TRUE(marker->activeSelf());
}

// A language chosen on the title is stored with the new entry's account name when the pet greets.
TEST_F(HouseStartUpTest, TheGreetingOfAFreshEntryStoresThePreferencesAndComesOnce) {
  Start();
  // As the set-up scene keeps it: switched off, so it routes nobody.
  engine::GameObject& kept = runtime->CreateObject("Preferences");
  kept.SetActive(false);
  kept.AddComponent<UserPreferences>().SetEnabled(false);
  kept.SetActive(true);
  // Keeps the object through the scene changes below, so the greeting can still find the chosen
  // preferences.
  runtime->DontDestroyOnLoad(kept);
  Lenguajes::lenguaje() = "French";
  GameManager& gm = GameManager::Current();
  gm.username = "ana";
  // Marks a fresh entry. It has to be set before Open, and the greeting clears it when it is done.
  gm.nuevoIngreso = true;
  Open("Room1");
  runtime->RunFrames(60);
  // After 60 frames the greeting is still going on and nothing is written; at 130 it has ended.
  // The pair of checks fixes the moment of storing to the greeting and not to the scene's start.
  EXPECT_TRUE(gm.nuevoIngreso);
  EXPECT_FALSE(UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey()));
  runtime->RunFrames(70);
  EXPECT_FALSE(gm.nuevoIngreso);
  const auto stored = UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey());
  // An assert, because the lines below read through the optional.
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->lenguaje, "French");
  EXPECT_EQ(stored->uname, "ana");
  Open("Room2");  // the next room does not greet again
  // As many frames as the first greeting was given, so a second one would have had time to run.
  runtime->RunFrames(130);
  EXPECT_FALSE(gm.nuevoIngreso);
}

// A room entered without a fresh entry by a pet whose greeting never ended (cut short in an earlier
// room): the pet counts as greeted, so a walk ends with it standing, not walking on the spot.
TEST_F(HouseStartUpTest, APetNeverGreetedCountsAsGreetedOnEntryAndStandsAfterAWalk) {
  GameManager& gm = GameManager::Current();
  // The flags outlive scenes, so the starting point is checked: no fresh entry and no greeting
  // finished yet.
  ASSERT_FALSE(gm.nuevoIngreso || gm.yaSaludo);
  Open("Room2");
  EXPECT_TRUE(gm.yaSaludo);
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  // Always takes the lowest value, so the pet's random choices are the same on every run.
  pet.GetComponent<InteractuablePetController>()->randomRange = [](int low, int) { return low; };
  runtime->RunFrames(30);
  const engine::Vector3 from = pet.transform().position();
  // Input is given in screen coordinates, so the spot 2.2 units to the right of the pet is
  // converted through the camera.
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({from.x + 2.2f, from.y, 0});
  input->Inject([&](engine::InputState& state) { state.PointerDown(0, {screen.x, screen.y}); });
  // One frame between press and release; both put into the same frame would not reach the game as
  // a press followed by a release.
  runtime->Step();
  input->Inject([&](engine::InputState& state) { state.PointerUp(0, {screen.x, screen.y}); });
  // Still early in the walk, so the walking state is caught before the pet arrives.
  runtime->RunFrames(20);
  EXPECT_EQ(pet.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Walking");
  runtime->RunFrames(3 * 60);
  // Asks for half a unit of the 2.2 tapped, enough to tell a walk from a small shift without
  // fixing where it stops.
  EXPECT_GT(pet.transform().position().x, from.x + 0.5f) << "it walked";
  EXPECT_EQ(pet.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// A trophy's notice pops up and closes itself near the end of its show.
TEST_F(HouseStartUpTest, TheTrophyNoticeClosesItselfNearTheEndOfItsShow) {
  Open("Room1");
  // Raised by hand, so the last line can show that closing the notice lowers it.
  GameManager::Current().logroVisitaActivado = true;
  HouseData()->regalosRecibidos = 20;  // the first tier of the gifts received
  AwardTrophy(*HouseData(), TrophyLine::kGiftsReceived);
  engine::GameObject* box = FindAny("NotificationBox");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->activeSelf());
  runtime->RunFrames(3 * 60);
  // Open after 180 frames and closed after 270: the notice ends between 3 and 4.5 s at 60 frames a
  // second.
  EXPECT_TRUE(box->activeSelf());
  runtime->RunFrames(90);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(GameManager::Current().logroVisitaActivado);
}

// While a notice dims the room the pet ignores taps; closed, it walks where the player taps.
TEST_F(HouseStartUpTest, TheDimmingOfANoticeKeepsTapsOffThePet) {
  GameManager& gm = GameManager::Current();
  // A ban opens the notice panel during the start. It must be set before Open, as the flags are
  // checked there.
  gm.banStatus = true;
  // The greeting counts as done, so it cannot be the reason for the pet staying put.
  gm.yaSaludo = true;
  Open("Room1");
  runtime->RunFrames(30);
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  pet.GetComponent<InteractuablePetController>()->randomRange = [](int low, int) { return low; };
  EXPECT_TRUE(gm.interactuandoUI);
  // Taps a spot to the lower left and tells whether the pet went more than half a unit that way
  // within 60 frames. The same gesture is used before and after closing, so the notice is the only
  // difference between the two results.
  const auto tapBeside = [&] {
    // Read afresh on every call, as the distance is measured from where the pet stands at that
    // moment.
    const engine::Vector3 from = pet.transform().position();
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({from.x - 2.2f, from.y - 0.5f, 0});
    input->Inject([&](engine::InputState& state) { state.PointerDown(0, {s.x, s.y}); });
    runtime->Step();
    input->Inject([&](engine::InputState& state) { state.PointerUp(0, {s.x, s.y}); });
    runtime->RunFrames(60);
    return pet.transform().position().x < from.x - 0.5f;
  };
  EXPECT_FALSE(tapBeside()) << "the notice covers the room";
  engine::Transform* close = FindAny("PanelBaneo")->transform().Find("CloseButton");
  ASSERT_NE(close, nullptr);
  const auto corners = close->gameObject().GetComponent<engine::RectTransform>()->WorldCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the button's centre. It is used
  // as a pointer position as it stands, without the camera conversion that points in the room
  // need.
  const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  input->Inject([&](engine::InputState& state) { state.PointerDown(0, middle); });
  runtime->Step();
  input->Inject([&](engine::InputState& state) { state.PointerUp(0, middle); });
  runtime->RunFrames(2);
  // The flag that keeps taps off the pet has to fall with the panel, or the room would stay deaf
  // after the notice is gone.
  EXPECT_FALSE(gm.interactuandoUI);
  EXPECT_TRUE(tapBeside());
}

TEST_F(HouseStartUpTest, TheHeaderShowsTheLevelTitleAndTheLastNoticeThatApplies) {
  struct Case {
    int level;
    const char* title;
  };
  // Levels 10 and 11 lie on either side of a change of title. Outside 1 to 100 a started scene
  // shows no title: 0 and 101 give the empty text, although LevelNames called directly on those
  // texts falls back to "VIP Pet".
  const Case cases[] = {{10, "Newbie!"}, {11, "Playful Pet"}, {100, "VIP Pet"}, {0, ""}, {101, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SAVEDATA save;
    save.Nivel = c.level;
    StoreSave(save);
    Open("Room1");
    EXPECT_EQ(TextOf("LevelName")->text(), c.title);
    EXPECT_EQ(TextOf("LevelNameS")->text(), c.title);
  }
  GameManager& gm = GameManager::Current();
  // Set only after the level cases, so no notice was due while those scenes opened. With both
  // flags up, the update notice is the one left on the panel.
  gm.banStatus = gm.necesitaActualizar = true;
  Open("Room2");
  EXPECT_TRUE(FindAny("PanelBaneo")->activeSelf());
  EXPECT_TRUE(FindAny("ImagenBloqueadora")->activeSelf());
  EXPECT_EQ(TextOf("Titulo")->text(), CurrentLanguage::Table().getString("label_update_available"));
}

// A save may carry lists far longer than any play makes; what the start cannot take is told once, with
// a count, however long the list.
TEST_F(HouseStartUpTest, AMillionUnknownEntriesGiveOneWarningLineEachWithTheirCount) {
  SAVEDATA save;
  save.Room(1)->Items.assign(1'000'000, 999'001);  // numbers no catalogue holds
  // An entry is a number, a text and a kind. The kind "nokind" matches nothing the delivery knows,
  // so all 100'000 units are dropped.
  save.itemsBought.assign(100'000, BuyQueue{999'002, "", "nokind"});
  StoreSave(save);
  // Started before Open, because the warning about the room's items is written while the scene
  // starts.
  engine::LogCapture log;
  Open("Room1");
  runtime->RunFrames(2 * 60);  // the queue is delivered in the first second
  // One line for a million entries; the count inside the line, checked next, shows that all of
  // them were seen.
  EXPECT_EQ(log.Count("not in the catalogue"), 1);
  EXPECT_TRUE(log.Contains(
      "1000000 room item numbers are not in the catalogue and were skipped (the first: 999001)"));
  EXPECT_EQ(log.Count("buy queue:"), 1);
  EXPECT_TRUE(
      log.Contains("buy queue: 100000 units of an unknown kind were dropped (the first: item 999002)"));
  // A ceiling on the whole log catches a message repeated per entry even if its wording matches
  // none of the texts above.
  EXPECT_LT(log.Lines().size(), 200u);
}

}  // namespace
}  // namespace game
