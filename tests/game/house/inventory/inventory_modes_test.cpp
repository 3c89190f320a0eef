// The three inventory modes as the player uses them from the dock: what each opening shows, hides and
// dims, the pet set aside and given back, the room emptied into the bag and searched, and the closing
// that puts every control and colour back and saves the room as the mode left it.
#include "game/house/inventory/inventory_modes.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/house/header_counters.h"
#include "game/core/state/game_manager.h"
#include "game/house/inventory/inventory_pet_services.h"
#include "game/house/inventory/mode_dimming.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/game/house/inventory/inventory_house_fixture.h"
#include "tests/support/scene_taps.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using engine::GameObject;

constexpr int kBronzeTrophy = 29, kSilverTrophy = 30;

class InventoryModesTest : public testing::InventoryHouseTest {
 protected:
  static SAVEDATA Furnished() {
    SAVEDATA save;
    save.Color = 8;  // a palette colour and the first of each part, as the creator starts a pet
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.Room(1)->Items = {kBronzeTrophy, kSilverTrophy};
    save.Room(1)->Positions = {{-1.5f, 0.5f}, {1.5f, 0.5f}};
    save.misItems = {31, 35};
    save.miCantidadItems = {1, 2};
    save.miRopa = {testing::kHoodie};
    save.miCantidadRopa = {1};
    save.miComida = {testing::kGlassOfWater};
    save.miCantidadComida = {3};
    save.tutorialHecho = true;  // the help seen before, so it does not open over the room at 5 s
    return save;
  }
  void OpenFurnishedRoom() {
    StoreSave(Furnished());
    Open("Room1");
    runtime->RunFrames(90);  // refilled and past the delivery
  }
  InventoryModes& Modes() const { return *runtime->FindObjectOfType<InventoryModes>(); }
  InteractuablePetController& Pet() const { return *runtime->FindObjectOfType<InteractuablePetController>(); }
  bool Shown(std::string_view name) const {
    GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  std::string ChildText(std::string_view panel, std::string_view child) const {
    return FindAny(panel)->transform().Find(child)->gameObject().GetComponent<engine::Text>()->text();
  }
  float ViewSize() const { return engine::Camera::main()->orthographicSize(); }
  // A piece of food lying in the room: what the edit and dressing modes dim.
  engine::SpriteRenderer& FoodInRoom() {
    GameObject& food = RoomItem(testing::kGlassOfWater, "Glass of Water", 3);
    food.SetLayer(kFoodLayer);
    return *food.GetComponent<engine::SpriteRenderer>();
  }
};

struct ModeCase {
  const char* button;
  InventoryMode mode;
  const char* panel;
  const char* emptyButton;
  bool statusShown, foodDimmed, zoomButtons, lockShown;
};

TEST_F(InventoryModesTest, EachModeOpensFromTheDockAndClosingPutsTheRoomBack) {
  OpenFurnishedRoom();
  engine::SpriteRenderer& food = FoodInRoom();
  const std::vector<ModeCase> cases = {
      {"BagButton", InventoryMode::kEdit, "Inventory Panel", "inventoryEmptyBtn", false, true, true, true},
      {"ClosetButton", InventoryMode::kDressing, "Closet Inventory Panel", "clothesEmptyBtn", false, true,
       true, true},
      {"FoodButton", InventoryMode::kCare, "Food Inventory Panel", "foodEmptyBtn", true, false, true, true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_EQ(Modes().OpenMode(), InventoryMode::kClosed);
    GameManager::Current().yaSaludo = false;
    Tap(c.button);
    EXPECT_EQ(Modes().OpenMode(), c.mode);
    EXPECT_TRUE(Shown("EditionMode"));
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_TRUE(Shown(c.emptyButton));
    EXPECT_TRUE(Shown("CancelInvButton"));
    EXPECT_FALSE(Shown("DockPanel"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_FALSE(Shown("BIY"));  // the event buttons of the first room
    EXPECT_EQ(Shown("StatusNeeds"), c.statusShown);
    EXPECT_EQ(Shown("ZoomInButton"), c.zoomButtons);
    EXPECT_EQ(Shown("LockRoomButton"), c.lockShown);
    EXPECT_FALSE(Pet().enabled());
    EXPECT_TRUE(GameManager::Current().yaSaludo);  // the greeting counts as done
    EXPECT_EQ(food.color().a, c.foodDimmed ? 0.4f : 1.0f);
    if (c.mode != InventoryMode::kCare) {
      EXPECT_FLOAT_EQ(ViewSize(), InventoryModes::kModeViewSize);
    }

    Tap("CancelInvButton");
    EXPECT_EQ(Modes().OpenMode(), InventoryMode::kClosed);
    EXPECT_FALSE(Shown("EditionMode"));
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_FALSE(Shown(c.emptyButton));
    EXPECT_FALSE(Shown("LockRoomButton"));
    EXPECT_FALSE(Shown("ZoomInButton"));
    EXPECT_TRUE(Shown("DockPanel"));
    EXPECT_TRUE(Shown("RoomListButton"));
    EXPECT_TRUE(Shown("SettingsButton"));
    EXPECT_TRUE(Shown("BIY"));
    EXPECT_TRUE(Shown("StatusNeeds"));
    EXPECT_TRUE(Pet().enabled());
    EXPECT_TRUE(Pet().puedeInteractuar);
    EXPECT_EQ(food.color(), engine::Color::White());
    runtime->RunFrames(40);
    EXPECT_FLOAT_EQ(ViewSize(), InventoryModes::kRoomViewSize);  // eased back
  }
}

// Emptied into the bag from the edit mode, then closed: the stored save holds the room as the mode
// left it (captured on closing), not the layout captured when the room was entered.
TEST_F(InventoryModesTest, ARoomEmptiedIntoTheBagIsSavedEmptyWhenTheModeCloses) {
  OpenFurnishedRoom();
  ASSERT_EQ(Room().transform().childCount(), 2);
  Tap("BagButton");
  Tap("inventoryEmptyBtn");
  EXPECT_TRUE(Shown("PanelVaciarInventario"));
  EXPECT_EQ(ChildText("PanelVaciarInventario", "Descripcion"),
            "Do you want to put all the decorations in this room back in your bag?");
  Tap("AceptarVaciarButton");
  EXPECT_FALSE(Shown("PanelVaciarInventario"));
  runtime->Step();
  EXPECT_EQ(Room().transform().childCount(), 0);
  EXPECT_NE(SlotOf(Inventario::nuevaListaItems(), kBronzeTrophy), nullptr);
  EXPECT_NE(SlotOf(Inventario::nuevaListaItems(), kSilverTrophy), nullptr);
  Tap("CancelInvButton");
  const SAVEDATA stored = StoredSave();
  EXPECT_TRUE(stored.Room(1)->Items.empty());
  EXPECT_EQ(stored.misItems.size(), 4u);
}

// The first house scene of a run: a tap while the fade runs opens nothing; the fade goes only once the
// bag, closet and pantry are refilled, so the earliest mode a player can open and close stores the
// saved lists, not empty ones.
TEST_F(InventoryModesTest, TheFadeTakesTheTapsUntilTheRefillAndTheFirstCloseKeepsTheStoredLists) {
  StoreSave(Furnished());
  Open("Room1");
  ASSERT_TRUE(Shown("FadeImg"));
  ASSERT_FALSE(GameManager::Current().inventarioCargado);
  engine::testing::TapElement(*runtime, *input, "BagButton");
  EXPECT_EQ(Modes().OpenMode(), InventoryMode::kClosed) << "the fade took the tap";

  WaitForFade();
  const GameManager& gm = GameManager::Current();
  EXPECT_TRUE(gm.inventarioCargado && gm.ropaCargado && gm.foodCargado) << "the fade outlasts the refill";
  for (const char* button : {"BagButton", "ClosetButton", "FoodButton"}) {
    SCOPED_TRACE(button);
    Tap(button);
    EXPECT_NE(Modes().OpenMode(), InventoryMode::kClosed);
    Tap("CancelInvButton");
    const SAVEDATA stored = StoredSave();
    EXPECT_EQ(stored.misItems, Furnished().misItems);
    EXPECT_EQ(stored.miCantidadItems, Furnished().miCantidadItems);
    EXPECT_EQ(stored.miRopa, Furnished().miRopa);
    EXPECT_EQ(stored.miComida, Furnished().miComida);
    EXPECT_EQ(stored.miCantidadComida, Furnished().miCantidadComida);
  }
}

TEST_F(InventoryModesTest, TheRoomSearchFromTheLockButtonFreezesAllButTheMatches) {
  OpenFurnishedRoom();
  Tap("BagButton");
  Tap("LockRoomButton");
  ASSERT_TRUE(Shown("PanelBlockRoom"));
  EXPECT_EQ(TextOf("Escribir")->text(), "Type here...");
  Tap("InputBusquedaRoom");
  input->Inject([](engine::InputState& state) { state.AddText("bronze"); });
  runtime->Step();
  Tap("Bloquear");
  EXPECT_FALSE(Shown("PanelBlockRoom"));
  GameObject* bronze = nullptr;
  GameObject* silver = nullptr;
  for (int i = 0; i < Room().transform().childCount(); ++i) {
    GameObject& item = Room().transform().GetChild(i)->gameObject();
    (item.GetComponent<ObjetoInfo>()->ID == kBronzeTrophy ? bronze : silver) = &item;
  }
  ASSERT_TRUE(bronze && silver);
  ASSERT_TRUE(bronze->GetComponent<engine::BoxCollider2D>() && silver->GetComponent<engine::BoxCollider2D>());
  EXPECT_TRUE(Touchable(*bronze));
  EXPECT_FALSE(Touchable(*silver));
  Tap("LockRoomButton");
  Tap("Desbloquear");
  EXPECT_TRUE(Touchable(*silver));
}

TEST_F(InventoryModesTest, TheNotAllowedPanelNamesWhyTheRoomRefused) {
  OpenFurnishedRoom();
  auto& services = *runtime->FindObjectOfType<InventoryPetServices>();
  for (const auto& [animated, title] :
       {std::pair{31, "Too many moving items in this room!"}, {30, "This room is full!"}}) {
    GameManager::Current().insertion.itemAnimatedCounter = animated;
    services.EstadoPanelProhibidoItem(true, InventoryPetServices::RoomFullLabel());
    EXPECT_TRUE(Shown("PanelProhibidoEnJardin"));
    EXPECT_TRUE(Shown("ImagenBloqueadora"));
    EXPECT_EQ(ChildText("PanelProhibidoEnJardin", "Titulo"), title);
    EXPECT_EQ(ChildText("PanelProhibidoEnJardin", "Descripcion"), "Oops! You can't put this item here.");
    Tap("CerrarProhibidoButton");
    EXPECT_FALSE(Shown("PanelProhibidoEnJardin"));
  }
}

TEST_F(InventoryModesTest, AnEmptyBagSaysSoUntilTheFirstItemArrives) {
  Open("Room1");
  runtime->RunFrames(60);
  Tap("BagButton");
  ASSERT_TRUE(Shown("InventarioVacio"));
  EXPECT_EQ(TextOf("InventarioVacio")->text(), "Your bag is empty. Visit the shops in town!");
  runtime->FindObjectOfType<Inventario>()->AddItemInventory(kBronzeTrophy);
  runtime->Step();
  EXPECT_FALSE(Shown("InventarioVacio"));
}

// The staged edit opening eases the camera in to 5.4 and stops there; closing eases it back out.
TEST_F(InventoryModesTest, TheStagedEditOpeningEasesTheCameraInAndClosingOut) {
  OpenFurnishedRoom();
  Modes().StartCoroutine(Modes().ActivaItemsInventario());
  EXPECT_TRUE(Modes().zoomInicial);
  runtime->RunFrames(200);
  EXPECT_FALSE(Modes().zoomInicial);
  EXPECT_FLOAT_EQ(ViewSize(), InventoryModes::kZoomInSize);
  EXPECT_EQ(Modes().OpenMode(), InventoryMode::kEdit);
  EXPECT_FALSE(Pet().enabled());
  Tap("CancelInvButton");
  EXPECT_TRUE(Modes().zoomFinal);
  runtime->RunFrames(200);
  EXPECT_FALSE(Modes().zoomFinal);
  EXPECT_FLOAT_EQ(ViewSize(), InventoryModes::kRoomViewSize);
}

// A photo's restore shows the room's whole interface again, so a mode (whose camera buttons stand where
// the photo button does) offers no photo until it closes.
TEST_F(InventoryModesTest, NoPhotoWhileAModeIsOpen) {
  Start();
  StoreSave(Furnished());
  Open("Room1");
  runtime->RunFrames(10);
  for (const char* mode : {"BagButton", "ClosetButton", "FoodButton"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(FindAny("PhotoButton")->activeInHierarchy());
    Tap(mode);
    EXPECT_FALSE(FindAny("PhotoButton")->activeInHierarchy());
    EXPECT_TRUE(FindAny("ZoomInButton")->activeInHierarchy());
    Tap("CancelInvButton");
    runtime->RunFrames(40);
    EXPECT_TRUE(FindAny("PhotoButton")->activeInHierarchy());
  }
  Tap("PhotoButton");
  EXPECT_TRUE(FindAny("PanelFotografia")->activeInHierarchy());
}

using InventoryModesScreenshotTest = engine::testing::OnSmallScreen<InventoryModesTest>;

TEST_F(InventoryModesScreenshotTest, EachModeOpenLooksAsDrawn) {
  const std::pair<const char*, const char*> cases[] = {
      {"BagButton", "modes_edit"}, {"ClosetButton", "modes_dressing"}, {"FoodButton", "modes_care"}};
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  StoreSave(Furnished());
  Open("Room1");
  Pet().randomRange = [](int low, int) { return low; };  // the pet stays where it stands
  runtime->RunFrames(90);
  for (const auto& [button, reference] : cases) {
    SCOPED_TRACE(button);
    Tap(button);
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
    Tap("CancelInvButton");
    runtime->RunFrames(40);
  }
}

}  // namespace
}  // namespace game
