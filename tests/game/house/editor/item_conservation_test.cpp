// Nothing lost, nothing doubled: every drag between the bag, closet, pantry, room, chest and pet, made
// as a player makes it in the mode that handles it, leaves the same units of every item (with its
// content text) somewhere, each inventory holding only its own kind; what the mode's closing stores
// counts the same; a press on what the open mode does not handle moves nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/house/editor/chest_content.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/loot_box.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/food.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

constexpr int kHoodie = 16, kPrintedTee = 50018;
constexpr const char* kTeeText = "|type:customShirt|t:q:5 i:7 c:x";
constexpr const char* kChestInRoom =
    "|type:customLootBox|name:Shelf box|i:29|c:n|q:2/i:400000|c:"
    "|type:pony|b:3|h:3|ea:3|hl:7|hu:9|hr:4|eyes:2|ta:8|ac:5|q:1/";

// Units of each item, by item number and content text ("" for a plain item). A chest, tank or globe is
// counted by its kind (its text changes with what it holds) and a chest's entries by their own.
using Ledger = std::map<std::pair<int, std::string>, int>;

std::string Describe(const Ledger& ledger) {
  std::ostringstream out;
  for (const auto& [key, units] : ledger)
    out << key.first << (key.second.empty() ? "" : " " + key.second) << " x" << units << "; ";
  return out.str();
}

bool IsContainer(const std::string& kind) {
  return kind == "customLootBox" || kind == "fishTank" || kind == "customSnowglobe";
}

void CountChestEntries(Ledger& ledger, const std::vector<int>& ids, const std::vector<std::string>& contained,
                       const std::vector<int>& quantity) {
  for (std::size_t k = 0; k < ids.size() && k < quantity.size(); ++k) {
    const std::string text = k < contained.size() && contained[k] != "n" ? contained[k] : "";
    ledger[{ids[k], text}] += quantity[k];
  }
}

void CountObject(Ledger& ledger, const engine::GameObject& object) {
  const auto* info = object.GetComponent<ObjetoInfo>();
  if (!info) return;
  const auto* custom = object.GetComponent<ContainableCustomItem>();
  std::string text = custom ? custom->contained : "";
  if (custom && IsContainer(custom->typeOf)) text = custom->typeOf;
  ++ledger[{info->ID, text}];
  if (const auto* chest = object.GetComponent<LootBox>())
    CountChestEntries(ledger, chest->ids, chest->contained, chest->quantity);
}

void CountList(Ledger& ledger, const SlotList& list) {
  for (const NuevoSlotItem& slot : list) {
    std::string text = slot.contained;
    const std::string kind = GetDataValue(text, "type:").value_or("");
    if (IsContainer(kind)) {
      if (kind == "customLootBox") {
        const ChestEntries entries = ReadChestContent(text, nullptr);
        CountChestEntries(ledger, entries.ids, entries.contained, entries.quantity);
      }
      text = kind;
    }
    ledger[{slot.id(), text}] += slot.quantity;
  }
}

class ItemConservationTest : public ChestFixture {
 protected:
  static SAVEDATA Stocked() {
    SAVEDATA save = WithChest();
    save.miRopa = {kHoodie, kPrintedTee};
    save.miCantidadRopa = {1, 1};
    save.containedClothes = {"", kTeeText};
    save.tutorialHecho = true;
    RoomLists& room = *save.Room(3);
    room.Items = {kWoodenChest, kWater, kHoodie};
    room.Positions = {{-1.3f, -2.5f}, {-2.4f, -2.5f}, {2.2f, -2.5f}};
    room.Capas = {10, 0, 0};
    room.Escalas = {{1, 1}, {1, 1}, {1, 1}};
    room.Containable = {kChestInRoom, "", ""};
    room.Rotaciones = {engine::Quaternion::Identity(), engine::Quaternion::Identity(),
                       engine::Quaternion::Identity()};
    room.Rigidbody = {false, true, false};
    return save;
  }

  // Everything the player owns in this run: the three lists, and every item object in the scene (in
  // the room, on a shelf, on or in the pet, in the finger), with what the chests hold.
  Ledger Count() const {
    Ledger ledger;
    CountList(ledger, Inventario::nuevaListaItems());
    CountList(ledger, Inventario::nuevaListaClothes());
    CountList(ledger, Inventario::nuevaListaFood());
    for (engine::GameObject* root : runtime->ActiveScene().rootObjects())
      root->VisitTree(true, [&](const engine::GameObject& object) {
        CountObject(ledger, object);
        return true;
      });
    return ledger;
  }
  // The same count over a stored save: its three lists and the furniture of every room.
  static Ledger CountSave(const SAVEDATA& save) {
    Ledger ledger;
    const auto list = [&](const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& units,
                          const std::vector<std::string>& texts) {
      SlotList slots;
      for (std::size_t i = 0; i < ids.size(); ++i)
        slots.emplace_back(ItemDB::Catalogue().InitDatabaseItem(ids[i]), units[i],
                           i < texts.size() ? texts[i] : "");
      CountList(ledger, slots);
    };
    list(save.misItems, save.miCantidadItems, save.containedInventory);
    list(save.miRopa, save.miCantidadRopa, save.containedClothes);
    list(save.miComida, save.miCantidadComida, save.containedFood);
    for (std::int32_t worn : {save.Mascara, save.Top, save.Pants, save.Lentes, save.Sombrero, save.Tail,
                              save.Alas, save.Zapatos, save.Peluca, save.AccesorioMano})
      if (worn > 0) ++ledger[{worn, ""}];
    for (int room : kLayoutRooms) {
      const RoomLists* lists = save.Room(room);
      for (std::size_t i = 0; lists && i < lists->Items.size(); ++i) {
        SlotList one{{ItemDB::Catalogue().InitDatabaseItem(lists->Items[i]), 1,
                      i < lists->Containable.size() ? lists->Containable[i] : ""}};
        CountList(ledger, one);
      }
    }
    return ledger;
  }

  // Each list holds only the items of its own inventory.
  static void ExpectOwnKinds() {
    const std::pair<const SlotList*, int> lists[] = {{&Inventario::nuevaListaItems(), kBagInventory},
                                                     {&Inventario::nuevaListaClothes(), kClosetInventory},
                                                     {&Inventario::nuevaListaFood(), kPantryInventory}};
    for (const auto& [list, kind] : lists)
      for (const NuevoSlotItem& slot : *list)
        EXPECT_EQ(InventoryTypeOf(slot.item->Inventory), kind) << slot.id() << " in inventory " << kind;
  }

  // A drag, checked: the same units before and after, each inventory of its own kind.
  void ExpectConserved(const char* step, const std::function<void()>& drag) {
    SCOPED_TRACE(step);
    const Ledger before = Count();
    drag();
    runtime->RunFrames(3);
    const Ledger after = Count();
    EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
    ExpectOwnKinds();
  }
  // The mode's closing stores what the run holds.
  void ExpectClosingStoresTheCount() {
    const Ledger live = Count();
    Tap("CancelInvButton");
    runtime->RunFrames(3);
    EXPECT_EQ(Modes().OpenMode(), InventoryMode::kClosed);
    EXPECT_EQ(CountSave(StoredRecord()), live);
  }

  InventoryModes& Modes() const { return *runtime->FindObjectOfType<InventoryModes>(); }
  engine::Vector2 At(float x, float y) { return ScreenOfWorld({x, y, 0}); }
  engine::Vector2 OnBar(engine::Vector2 over) { return {over.x, BarLine() / 2}; }
  engine::GameObject* LooseWater() const { return RoomItemWithId(kWater); }
  int InRoom(int id) const {
    int n = 0;
    for (int i = 0; i < RoomItems().childCount(); ++i) {
      const auto* info = RoomItems().GetChild(i)->gameObject().GetComponent<ObjetoInfo>();
      n += info && info->ID == id;
    }
    return n;
  }
  // A point on the item's upper half: food on the floor stands just over the bar's tabs.
  engine::Vector2 Where(const engine::GameObject& item) {
    return ScreenOfWorld(item.transform().position() + engine::Vector3{0, 0.4f, 0});
  }
  // Presses the item where it stands and moves the finger down onto the bar.
  void DragOntoBar(engine::GameObject& item) {
    const engine::Vector2 from = Where(item);
    Drag({from, {from.x, from.y - 20}, {from.x, BarLine() + 5}, OnBar(from)});
  }
  // Pulls one unit from the slot of `id` in `panel` up out of the bar to `to` and lets go there.
  void PullFrom(std::string_view panel, int id, engine::Vector2 to) {
    engine::GameObject* handle = SlotHandleOf(panel, id);
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Press(slot);
    MoveTo({slot.x, slot.y + 10});
    MoveTo({slot.x, BarLine() + 60});
    MoveTo(to, 6);  // resting over a chest lets its area notice the item
    Release(to);
    runtime->RunFrames(2);
  }

  // The pet stands still at the room's right edge, out of the way of the food carried on the left.
  void ParkPet() {
    engine::GameObject& pet = *runtime->FindWithTag("Mascota");
    if (auto* body = pet.GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::kKinematic);
    const engine::Vector3 at = pet.transform().position();
    pet.transform().SetPosition({2.4f, at.y, at.z});
    runtime->RunFrames(2);
  }

  void SetUp() override {
    ChestFixture::SetUp();
    StoreSave(Stocked());
    OpenRoom("Room3");
    HoldPetStill();
  }
};

TEST_F(ItemConservationTest, ConservationOfEveryDragInTheEditMode) {
  Tap("BagButton");
  ASSERT_EQ(Modes().OpenMode(), InventoryMode::kEdit);
  const engine::Ref<engine::GameObject> chest = ChestInRoom();
  ASSERT_TRUE(chest);
  ExpectConserved("a table from the bag into the room", [&] { PullIntoRoom(kMintTable, At(0.5f, 1.5f)); });
  ExpectConserved("the table back onto the bar", [&] {
    engine::GameObject* table = RoomItemWithId(kMintTable);
    ASSERT_NE(table, nullptr);
    DragOntoBar(*table);
    EXPECT_EQ(RoomItemWithId(kMintTable), nullptr);
  });
  ExpectConserved("a table from the room onto the chest", [&] {
    PullIntoRoom(kMintTable, At(0.5f, 1.5f));
    engine::GameObject* table = RoomItemWithId(kMintTable);
    ASSERT_NE(table, nullptr);
    DragItemTo(*table, Where(*chest));
    EXPECT_EQ(RoomItemWithId(kMintTable), nullptr);
  });
  ExpectConserved("the pony from the bag into the room and back", [&] {
    PullIntoRoom(kPonyPlush, At(0.5f, 1.5f));
    engine::GameObject* pony = RoomItemWithId(kPonyPlush);
    ASSERT_NE(pony, nullptr);
    DragOntoBar(*pony);
  });
  ExpectConserved("the chest with its entries into the bag", [&] {
    DragOntoBar(*chest);
    EXPECT_FALSE(chest);
  });
  ExpectConserved("a chest from the bag into the room", [&] { PullIntoRoom(kWoodenChest, At(1.5f, 1.5f)); });
  ExpectConserved("a press on the loose water moves nothing", [&] {
    engine::GameObject* water = LooseWater();
    ASSERT_NE(water, nullptr);
    DragOntoBar(*water);
    EXPECT_EQ(LooseWater(), water);
  });
  ExpectConserved("a garment lying in the room onto the bar goes into the closet", [&] {
    engine::GameObject* hoodie = RoomItemWithId(kHoodie);
    ASSERT_NE(hoodie, nullptr);
    DragOntoBar(*hoodie);
    EXPECT_EQ(RoomItemWithId(kHoodie), nullptr);
    EXPECT_EQ(Quantity(Inventario::nuevaListaClothes(), kHoodie), 2);
  });
  ExpectClosingStoresTheCount();

  // The mode opened a second time works on what the first one left.
  Tap("BagButton");
  ASSERT_EQ(Modes().OpenMode(), InventoryMode::kEdit);
  ExpectConserved("the display from the bag into the room", [&] { PullIntoRoom(kLedDisplay, At(-1, 1.5f)); });
  ExpectClosingStoresTheCount();
}

// A room over its limits sends what is pulled into it back where it came from, with its text.
TEST_F(ItemConservationTest, ConservationInAFullRoom) {
  SAVEDATA save = Stocked();
  RoomLists& room = *save.Room(3);
  for (int i = 0; i < 201; ++i) {
    room.Items.push_back(kBronzeTrophy);
    room.Positions.push_back({-2.5f + (i % 20) * 0.25f, 4.5f});
    room.Capas.push_back(0);
    room.Escalas.push_back({1, 1});
    room.Containable.emplace_back();
    room.Rotaciones.push_back(engine::Quaternion::Identity());
    room.Rigidbody.push_back(false);
  }
  StoreSave(save);
  EmptyInventories();
  OpenRoom("Room3");
  HoldPetStill();
  struct Case {
    const char* mode;
    const char* panel;
    int id;
  } cases[] = {{"BagButton", "Slot Panel", kMintTable},
               {"BagButton", "Slot Panel", kPonyPlush},
               {"ClosetButton", "Slot Clothes Panel", kHoodie},
               {"ClosetButton", "Slot Clothes Panel", kPrintedTee}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Tap(c.mode);
    ExpectConserved("pulled into the full room", [&] {
      const int inRoom = RoomItems().childCount();
      PullFrom(c.panel, c.id, At(-1, 1.5f));
      EXPECT_EQ(RoomItems().childCount(), inRoom) << "refused";
      engine::GameObject* refusal = FindAny("PanelProhibidoEnJardin");
      ASSERT_TRUE(refusal && refusal->activeInHierarchy()) << "the refusal is told";
      Tap("CerrarProhibidoButton");
    });
    ExpectClosingStoresTheCount();
  }
}

TEST_F(ItemConservationTest, ConservationOfEveryDragInTheCareMode) {
  Tap("FoodButton");
  ASSERT_EQ(Modes().OpenMode(), InventoryMode::kCare);
  ParkPet();
  const engine::Ref<engine::GameObject> chest = ChestInRoom();
  ASSERT_TRUE(chest);
  const std::string chestText = chest->GetComponent<ContainableCustomItem>()->contained;
  ExpectConserved("water from the pantry into the room", [&] {
    PullFrom("Slot Food Panel", kWater, At(-2.2f, 1.5f));
    runtime->RunFrames(60);  // it falls to the floor
    EXPECT_EQ(InRoom(kWater), 2);
  });
  ExpectConserved("the loose water back onto the bar", [&] {
    DragOntoBar(*RoomItemWithId(kWater));
    EXPECT_EQ(InRoom(kWater), 1);
  });
  ExpectConserved("a press on the chest moves nothing", [&] {
    DragOntoBar(*chest);
    ASSERT_TRUE(chest) << "the chest left the room";
    EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained, chestText);
  });
  ExpectConserved("loose water onto the chest", [&] {
    ASSERT_TRUE(chest);
    DragItemTo(*RoomItemWithId(kWater), Where(*chest));
    EXPECT_EQ(InRoom(kWater), 0);
    EXPECT_EQ(chest->GetComponent<LootBox>()->ids.back(), kWater);
  });
  ExpectClosingStoresTheCount();
}

TEST_F(ItemConservationTest, ConservationOfEveryDragInTheDressingMode) {
  Tap("ClosetButton");
  ASSERT_EQ(Modes().OpenMode(), InventoryMode::kDressing);
  ExpectConserved("the hoodie into the room",
                  [&] { PullFrom("Slot Clothes Panel", kHoodie, At(0.5f, 1.5f)); });
  ExpectConserved("the printed tee up out of the bar and back into it", [&] {
    engine::GameObject* handle = SlotHandleOf("Slot Clothes Panel", kPrintedTee);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Drag({slot, {slot.x, slot.y + 10}, {slot.x, BarLine() + 60}, {slot.x, BarLine() + 80}, {slot.x, slot.y}});
  });
  ExpectClosingStoresTheCount();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The way to the city changes the scene without a save: while a mode is open it is not offered, so
// nothing the mode has moved is left behind unsaved; closing the mode (which saves) offers it again.
TEST_F(ItemConservationTest, ConservationNoWayToTheCityWhileAModeIsOpen) {
  for (const char* mode : {"BagButton", "ClosetButton", "FoodButton"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(FindAny("CityMapButton")->activeInHierarchy());
    Tap(mode);
    EXPECT_FALSE(FindAny("CityMapButton")->activeInHierarchy());
    Tap("CancelInvButton");
    EXPECT_TRUE(FindAny("CityMapButton")->activeInHierarchy());
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The delivery saves a second after the room starts, whatever the finger is doing: what it carries
// then, pulled out of its inventory and not let go, is in the stored save all the same, once.
TEST_F(ItemConservationTest, ConservationOfASaveMadeWhileTheFingerCarriesAnItem) {
  struct Case {
    const char* mode;
    const char* panel;  // none: the garment is taken off the pet
    int id;
  } cases[] = {{"FoodButton", "Slot Food Panel", kWater},
               {"BagButton", "Slot Panel", kMintTable},
               {"ClosetButton", "Slot Clothes Panel", kHoodie},
               {"ClosetButton", "Slot Clothes Panel", kPrintedTee},
               {"ClosetButton", nullptr, kHoodie}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SAVEDATA save = Stocked();
    save.itemsBought = {{kRedApple, "", "food"}};
    if (!c.panel) save.miRopa = {kPrintedTee}, save.miCantidadRopa = {1}, save.containedClothes = {kTeeText};
    if (!c.panel) save.Top = c.id;
    StoreSave(save);
    EmptyInventories();  // each road from its own save
    Open("Room3");
    HoldPetStill();
    ForgetSaves();
    Tap(c.mode);  // as soon as the fade lets it
    if (c.panel) {
      ParkPet();
      engine::GameObject* handle = SlotHandleOf(c.panel, c.id);
      ASSERT_NE(handle, nullptr);
      const engine::Vector2 slot = ScreenOfElement(*handle);
      Press(slot);
      MoveTo({slot.x, slot.y + 10});
      MoveTo({slot.x, BarLine() + 60});
    } else {
      const engine::Vector2 top = ScreenOfWorld(runtime->FindWithTag("Mascota")->transform().position());
      Press(top);
      MoveTo({top.x - 10, top.y + 10});
    }
    MoveTo(At(-2, 1.5f));
    ASSERT_EQ(Saves(), 0) << "the item was out of its inventory before the delivery";
    ASSERT_TRUE(runtime->RunUntil([&] { return Saves() > 0; }, 90)) << "the delivery saved";
    const ScriptManager& registry = *SceneRegistry();
    EXPECT_TRUE(registry.dragDropFoodScript->isMouseDragging || registry.dragDropScript->isMouseDragging ||
                registry.dragDropClothesScript->isMouseDragging)
        << "the finger still carries it";
    EXPECT_EQ(CountSave(StoredRecord()), Count());
    Release(At(-2, 1.5f));
    runtime->RunFrames(2);
    Tap("CancelInvButton");
  }
}

}  // namespace
}  // namespace game
