// Moving between house areas as the player does: the room list, level gates, offers, special items,
// the build-it-yourself check, visited homes, the lock icons and the way out to the city.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/visited_home.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/xray.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

// Reads the game's own language table, so expectations follow the current language instead of
// fixed wording.
std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

class RoomNavigationTest : public HouseFixture {
 protected:
  // The player's save at `level`; the scenes opened next start from it.
  void AtLevel(int level) {
    // Changes the level alone and keeps the rest of the stored record. Call this before Open,
    // because a scene takes its progress from the save when it starts.
    SAVEDATA record = StoredRecord();
    record.Nivel = level;
    StoreSave(record);
  }
  // The visited friend's save the visit left.
  void Visiting(nlohmann::json save) { DownloadVisitedSave(std::move(save)); }
  // Reads the object's own active flag, so an inactive parent goes unnoticed. A name that is not
  // found counts as not shown.
  bool Shown(std::string_view name) {
    engine::GameObject* object = FindAny(name);
    return object && object->activeSelf();
  }
  std::string Message() { return TextOf("Mensaje")->text(); }
  std::string Title() { return TextOf("ErrorText")->text(); }
  // The button must have a child named "LockIcon"; its active flag is the padlock's state.
  bool LockShown(std::string_view button) {
    return Navigation().Button(button)->transform().Find("LockIcon")->gameObject().activeSelf();
  }
  // Steps a while and tells whether the scene is still `scene`.
  bool Stays(std::string_view scene) {
    // A scene change is not immediate, so a check made straight after a move would pass even with
    // a change under way. Thirty frames give it time to happen.
    runtime->RunFrames(30);
    return runtime->ActiveScene().name() == scene;
  }
};

TEST_F(RoomNavigationTest, ThePlayerTapsThroughTheRoomListToAnotherRoomAndBack) {
  // Level 4 is the lowest that opens Room2, as the gate cases below show.
  AtLevel(4);
  Open("Room1");
  EXPECT_FALSE(Shown("PanelRoom"));
  Tap("RoomListButton");
  EXPECT_TRUE(Shown("PanelRoom"));
  EXPECT_TRUE(Shown("ImagenBloqueadoraParaPopUps"));
  Tap("Room2");
  ASSERT_TRUE(ReachScene("Room2"));
  EXPECT_EQ(Navigation().actualRoom, 2);
  EXPECT_EQ(TextOf("RoomIndex")->text(), "2");
  // Set by hand while in Room2. The flag is checked before Room1 has been reached, so it is the
  // tap itself that must clear it, not the start of the new scene.
  GameManager::Current().estaSaludandoVisita = true;
  Tap("RoomListButton");
  Tap("Room1");
  EXPECT_FALSE(GameManager::Current().estaSaludandoVisita);  // the way home ends a visit's greeting
  ASSERT_TRUE(ReachScene("Room1"));
  EXPECT_EQ(Navigation().actualRoom, 1);
  EXPECT_EQ(Saves(), 0);  // moves from the list never save
}

// Most gates are tried from both sides, one level below and exactly at the limit, so a comparison
// that is off by one fails in one of the two rows.
TEST_F(RoomNavigationTest, LevelGatesEnterAtTheirLevelAndRefuseBelowIt) {
  struct Case {
    int level;
    const char* move;
    const char* scene;  // entered, or none when refused
    // A refusal joins the label of this key, a space and `needed`; GoToRoom2 at level 3 ends in "
    // 4".
    const char* key;
    const char* needed;
  };
  // The number in a move is not always the scene's: GoToGarden2 leads to Room11 and GoToRoom15 to
  // Room17. GoToGarden enters at level 0, so it has no level gate.
  const Case cases[] = {
      {3, "GoToRoom2", nullptr, "label_level_required_room", "4"},
      {4, "GoToRoom2", "Room2", nullptr, nullptr},
      {10, "GoToRoom4", nullptr, "label_level_required_room", "11"},
      {11, "GoToRoom4", "Room4", nullptr, nullptr},
      {9, "GoToGarden2", nullptr, "label_level_required_garden", "10"},
      {10, "GoToGarden2", "Room11", nullptr, nullptr},
      {0, "GoToGarden", "Room10", nullptr, nullptr},
      {69, "GoToRoom15", nullptr, "label_level_required_room", "70"},
      {70, "GoToRoom15", "Room17", nullptr, nullptr},
      {54, "GoToRoom10", nullptr, "label_level_required_room", "55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move + std::string(" at level ") + std::to_string(c.level));
    AtLevel(c.level);
    Open("Room1");
    // The list is opened first so that the refusal has something to close; without this the check
    // on PanelRoom below would prove nothing.
    Navigation().ActivaPanelRoom();
    // GoTo returns true for a refused move as well, so its result does not tell whether the room
    // was entered.
    ASSERT_TRUE(Navigation().GoTo(c.move));
    if (c.scene) {
      EXPECT_TRUE(Shown("ImagenBloqueadoraParaRegalos"));  // touches blocked until the scene is replaced
      EXPECT_TRUE(ReachScene(c.scene));
      continue;
    }
    EXPECT_TRUE(Shown("PanelContenidoBloqueado"));
    EXPECT_TRUE(Shown("ImagenBloqueadoraParaPopUps"));
    EXPECT_FALSE(Shown("PanelRoom"));
    EXPECT_EQ(Title(), Localised("label_ups2"));
    EXPECT_EQ(Message(), Localised(c.key) + " " + c.needed);
    EXPECT_TRUE(Stays("Room1"));
    // A refused move must leave the room number alone, since the player is still in area 1.
    EXPECT_EQ(Navigation().actualRoom, 1);
  }
}

// Unlike a level gate, a locked shop room shows a purchase panel and leaves the list open. Once
// the flag is set, the same move enters.
TEST_F(RoomNavigationTest, ALockedShopRoomOffersItselfForCookiesAndOpensOnceBought) {
  Open("Room1");
  Navigation().ActivaPanelRoom();
  Navigation().GoTo("GoToRoom16");  // area 18
  auto* offer = runtime->FindObjectOfType<CookiePurchaseController>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(Shown("PanelCompraCookies"));
  EXPECT_TRUE(Shown("PanelRoom"));  // the list stays open under the offer
  EXPECT_EQ(offer->purchasingItem, 590143);
  EXPECT_TRUE(offer->isCookieItem);
  // The offer marks its kind with separate flags. Only the cookie one may be set, so both others
  // are checked together.
  EXPECT_FALSE(offer->isAnItem || offer->isDailyItem);
  EXPECT_TRUE(Stays("Room1"));

  GameManager::Current().isRoom18Unlocked = true;  // what the purchase sets
  // The padlock does not follow the flag by itself. It stays until ChecaSiEstaDesbloqueada
  // refreshes the icons, so a purchase needs that call for the list to look right.
  EXPECT_TRUE(LockShown("Room16"));
  Navigation().ChecaSiEstaDesbloqueada();
  EXPECT_FALSE(LockShown("Room16"));
  Navigation().GoTo("GoToRoom16");
  EXPECT_TRUE(ReachScene("Room18"));
}

TEST_F(RoomNavigationTest, SpecialAreasAskForTheirItemUnderTheLastTitle) {
  Open("Room1");
  // A known title is put in first to show that this refusal writes only the message. A level
  // refusal sets the title to "label_ups2" instead.
  TextOf("ErrorText")->SetText("earlier title");
  Navigation().GoTo("GoToIgloo");
  EXPECT_TRUE(Shown("PanelContenidoBloqueado"));
  EXPECT_EQ(Message(), Localised("label_special_item_required"));
  EXPECT_EQ(Title(), "earlier title");
  EXPECT_TRUE(Stays("Room1"));
  // The item's flag alone opens the area; no level is set in this test.
  GameManager::Current().isIglooUnlocked = true;
  Navigation().GoTo("GoToIgloo");
  EXPECT_TRUE(ReachScene("Igloo"));
}

// Three requests go through three states: without the piece the room is refused; with it the room
// is unlocked and saved but not entered; the next request enters.
TEST_F(RoomNavigationTest, TheBuildItYourselfRoomChecksForItsPieceThenEntersOnTheSecondRequest) {
  Open("Room1");
  auto* xray = runtime->FindObjectOfType<XRay>();
  ASSERT_NE(xray, nullptr);
  Navigation().GoTo("GoToRoom34");
  // This text is compared literally, spaces and line breaks included, because it does not come
  // from the language table.
  EXPECT_EQ(Message(), "Locked!  \n You can build it in \n-Build It Yourself Panel- ");
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(Stays("Room1"));

  // The check counts pieces in this saved tree. One 592008 among the owned items is enough, and
  // the empty list of room 3 adds nothing.
  xray->savedTree = {{"misItems", {12, 592008}}, {"room3Items", nlohmann::json::array()}};
  Navigation().GoTo("GoToRoom34");
  EXPECT_EQ(Message(), "Checking your room...\n Estatus: Unlocked");
  // Finding the piece saves once, while the refusal before it saved nothing. The flag is set in
  // the house data, which lets the next request through.
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(HouseData()->Progreso.isRoom34Unlocked);
  EXPECT_TRUE(Stays("Room1"));
  Navigation().GoTo("GoToRoom34");
  EXPECT_TRUE(ReachScene("Room34"));
}

TEST_F(RoomNavigationTest, AGardenPieceOnTheFurnitureOfRoomTwentySixCounts) {
  // Rooms 26 and 27 hold the same piece but only room 26's is counted, and a "misItems" that is
  // text adds nothing instead of failing, so the total is 1.
  nlohmann::json tree = {{"room26Items", {592007}}, {"room27Items", {592007}}, {"misItems", "mistyped"}};
  EXPECT_EQ(CuentaPiezas(tree, kPiezaJardin7), 1);
  // A tree that is a list and not an object gives 0.
  EXPECT_EQ(CuentaPiezas(nlohmann::json::array(), kPiezaJardin7), 0);
}

TEST_F(RoomNavigationTest, AVisitedHomeLetsInOnlyWhereTheFriendHasGotAndOtherwiseDoesNothing) {
  struct Case {
    nlohmann::json save;
    const char* move;
    const char* scene;  // none: nothing happens
  };
  // Visited scenes are numbered 50 above the own ones, so Room2 becomes Room52 and Room10 becomes
  // Room60. The level must be a number: 4 lets the player in, the text "4" does not, and neither
  // does a missing level where one is needed. Two different moves share the "Jardin5" flag and
  // both lead to Room82.
  const Case cases[] = {
      {{{"Nivel", 3}}, "GoToRoom2Visitor", nullptr},
      {{{"Nivel", 4}}, "GoToRoom2Visitor", "Room52"},
      {{{"Nivel", "4"}}, "GoToRoom2Visitor", nullptr},
      {nlohmann::json::object(), "GoToGarden2Visitor", nullptr},
      {nlohmann::json::object(), "GoToGardenVisitor", "Room60"},
      {{{"Jardin5", true}}, "GoToRoom32Visitor", "Room82"},
      {{{"Jardin5", true}}, "GoToGarden5Visitor", "Room82"},
      {{{"Jardin5", false}}, "GoToGarden5Visitor", nullptr},
      {{{"isRoom19Unlocked", true}}, "GoToRoom17Visitor", "Room69"},
      {{{"thu", true}}, "GoToTreeHouseVisitor", "TreeHouseVisitor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move + (" on " + c.save.dump()));
    // The friend's save is put in place before the scene opens, so the visited scene starts with
    // it.
    Visiting(c.save);
    Open("Room51");
    // True here too, even when the move then does nothing.
    ASSERT_TRUE(Navigation().GoTo(c.move));
    if (c.scene) {
      EXPECT_TRUE(ReachScene(c.scene));
      continue;
    }
    // A refusal in a friend's home is silent: no panel, and no touch blocker that would leave the
    // player stuck in the scene.
    EXPECT_FALSE(Shown("PanelContenidoBloqueado"));
    EXPECT_FALSE(Shown("ImagenBloqueadoraParaRegalos"));
    EXPECT_TRUE(Stays("Room51"));
  }
}

TEST_F(RoomNavigationTest, LockIconsFollowTheOwnProgressOrTheVisitedSave) {
  AtLevel(11);
  Open("Room1");
  GameManager::Current().isGarden3Unlocked = true;  // after the scene read the save's flags
  // Icons are refreshed by hand because the flag above changed after the scene had set them.
  Navigation().ChecaSiEstaDesbloqueada();
  // Level 11 is just enough for Room4 and more than enough for Garden2; Garden3 opens by its flag
  // alone.
  for (std::string_view open : {"Room2", "Room3", "Room4", "Garden2", "Garden3"})
    EXPECT_FALSE(LockShown(open)) << open;
  for (std::string_view locked : {"Room5", "Room16", "Garden4", "RoomIgloo", "Room34", "Garden8"})
    EXPECT_TRUE(LockShown(locked)) << locked;
  for (std::string_view always : {"Room1", "Garden1"})
    EXPECT_FALSE(LockShown(always)) << always;  // areas 1 and 10 have no test: the scene shows no padlock
  EXPECT_EQ(TextOf("TextoRooms")->text(), Localised("label_normal_rooms"));
  EXPECT_EQ(TextOf("TextoExtraRooms")->text(), Localised("label_secret_rooms"));

  // "isRoom30Unlocked" is text here, not a boolean, so Room30 must stay locked below.
  Visiting({{"Nivel", 20}, {"isRoom19Unlocked", true}, {"isRoom30Unlocked", "yes"}});
  Open("Room51");
  Navigation().StatusNormalRooms(true);  // a visited number refreshes from the visited save
  for (std::string_view open : {"Room2", "Room6", "Room18", "Garden2"}) EXPECT_FALSE(LockShown(open)) << open;
  for (std::string_view locked : {"Room7", "Room30", "Room16"}) EXPECT_TRUE(LockShown(locked)) << locked;
}

// The list as the player opens it: padlocks only where a room is locked, one title per page, and the
// room dimmed behind the list and behind the refusal.
TEST_F(RoomNavigationTest, TheRoomListLocksOnlyLockedRoomsTitlesEachPageAndDimsTheRoom) {
  AtLevel(4);
  Open("Room1");
  Tap("RoomListButton");
  ASSERT_TRUE(Shown("PanelRoom"));
  for (std::string_view open : {"Room1", "Room2", "Garden1"}) EXPECT_FALSE(LockShown(open)) << open;
  for (std::string_view locked : {"Room3", "Garden2", "Room16", "Garden8"})
    EXPECT_TRUE(LockShown(locked)) << locked;
  EXPECT_TRUE(Shown("TextoRooms"));
  EXPECT_FALSE(Shown("TextoExtraRooms")) << "the first page shows its own title only";
  // This pointer is kept over the taps that follow, which works because none of them leaves Room1.
  const engine::GameObject* dim = FindAny("ImagenBloqueadoraParaPopUps");
  ASSERT_TRUE(dim->activeInHierarchy());
  const auto* dimming = dim->GetComponent<engine::Image>();
  EXPECT_EQ(dimming->sprite(), nullptr) << "a plain dark image, drawn whatever the picture";
  EXPECT_GT(dimming->color().a, 0.3f);
  // The dimming image needs a lower sibling index than the panel; otherwise it would cover the
  // list as well as the room.
  EXPECT_LT(dim->transform().GetSiblingIndex(), FindAny("PanelRoom")->transform().GetSiblingIndex());

  // Turning the page swaps the titles, so exactly one of the two is shown at a time.
  Tap("BotonRight");
  EXPECT_FALSE(Shown("TextoRooms"));
  EXPECT_TRUE(Shown("TextoExtraRooms"));
  Tap("BotonLeft");
  EXPECT_TRUE(Shown("TextoRooms"));
  EXPECT_FALSE(Shown("TextoExtraRooms"));

  Tap("Room3");  // level 8 is needed
  EXPECT_TRUE(Shown("PanelContenidoBloqueado"));
  EXPECT_TRUE(dim->activeInHierarchy()) << "the refusal keeps the room dimmed";
  // The refusal panel needs the same order, or its message would be darkened along with the room.
  EXPECT_LT(dim->transform().GetSiblingIndex(),
            FindAny("PanelContenidoBloqueado")->transform().GetSiblingIndex());
}

TEST_F(RoomNavigationTest, TheSecondPageShowsOnlyTheFiveSpecialAreas) {
  Open("Room1");
  RoomNavigation& navigation = Navigation();
  // False selects the second page and true the first.
  navigation.StatusNormalRooms(false);
  // The index alone decides the page: buttons below kFirstPageButtons belong to the first, the
  // rest to the second. Adding a name in the middle of kButtonNames therefore shifts the split.
  for (std::size_t i = 0; i < RoomNavigation::kButtonNames.size(); ++i)
    EXPECT_EQ(navigation.buttons[i]->activeSelf(), i >= RoomNavigation::kFirstPageButtons)
        << RoomNavigation::kButtonNames[i];
  // There is no page after the second, so the right arrow takes its disabled picture until the
  // first page returns.
  EXPECT_EQ(navigation.botonRight->sprite(), navigation.botonInhabilitadoNext);
  navigation.StatusNormalRooms(true);
  EXPECT_TRUE(navigation.Button("Garden8")->activeSelf());
  EXPECT_FALSE(navigation.Button("RoomLava")->activeSelf());
  EXPECT_EQ(navigation.botonRight->sprite(), navigation.botonHabilitadoNext);
}

TEST_F(RoomNavigationTest, TheWayOutToTheCityKeepsTheNumberAndShowsNoBlocker) {
  Start();
  // GoToCity takes its destination from this path, and the empty scene registered under the same
  // name gives it something to load.
  ItemDB::cityPath() = "City";
  runtime->RegisterScene("City", [](engine::Scene&) {});
  Open("Room5");
  GameManager& game = GameManager::Current();
  // Both flags are raised first so that the checks below show the way out clearing them.
  game.estaSaludandoVisita = true;
  game.enMinijuego = true;
  Navigation().GoToCity();
  // A move between areas sets the target number before leaving, but the city is no area and the
  // number stays at 5.
  EXPECT_EQ(Navigation().actualRoom, 5);
  EXPECT_FALSE(Shown("ImagenBloqueadoraParaRegalos"));
  EXPECT_FALSE(game.estaSaludandoVisita || game.enMinijuego);
  EXPECT_TRUE(game.yaSaludo);
  EXPECT_TRUE(ReachScene("City"));
  // The path is shared by the whole process, so it is cleared to keep later tests from finding
  // "City" in it.
  ItemDB::cityPath().clear();
}

TEST_F(RoomNavigationTest, AMoveSetsTheTargetNumberInTheSceneBeingLeft) {
  Open("Room1");
  GameManager::Current().isTreeHouseUnlocked = true;  // after the scene read the save's flags
  // The number is read through this reference before the next scene is reached, as the object
  // belongs to the scene being left.
  RoomNavigation& leaving = Navigation();
  leaving.GoTo("GoToTreeHouse");
  // Area 24 is the tree house, though its scene name carries no number.
  EXPECT_EQ(leaving.actualRoom, 24);
  EXPECT_TRUE(ReachScene("TreeHouse"));
  // With the flag off again, the door move must set it and enter; it does not ask for the item as
  // a locked move from the list would.
  GameManager::Current().isTreeHouseUnlocked = false;
  Open("Room1");
  Navigation().GoToTreeHouseDoor();
  EXPECT_TRUE(GameManager::Current().isTreeHouseUnlocked);
  EXPECT_TRUE(ReachScene("TreeHouse"));
}

}  // namespace
}  // namespace game
