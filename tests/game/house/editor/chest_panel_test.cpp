// The custom chest as a player uses it: the chest pulled from the bag keeps its name, room items dragged
// onto it go in, its panel shows them, takes one out and sells one, and the save brings it all back.
// Custom bag slots: the text goes with the item into the room, plush figures meet the room limits, gifts
// need the ticket.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/chest_content.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/loot_box.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/gifting.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

// Plays the chest through touch input and compares three views of its content that must agree: the
// LootBox lists (one index per entry), the text in ContainableCustomItem, and the panel's slots
// marked with an entry number. The tests store a save first and then open the room and the bag, so
// the scene shows what was stored. A chest comes either out of the bag through PullIntoRoom, or
// straight from the save through WithChestInRoom and ChestInRoom. Objects found in a room are
// looked up again after the room is reopened.
class ChestTest : public ChestFixture {
 protected:
  // The furnished save with one chest standing in the main room, holding `text`.
  static SAVEDATA WithChestInRoom(const std::string& text) {
    SAVEDATA save = Furnished();
    // The room's lists run in parallel: index 0 of each one describes the same item. Assigning
    // them, not appending, leaves the chest as the single entry, so a new per-item list must get
    // one element here too.
    RoomLists& room = *save.Room(1);
    room.Items = {kWoodenChest};
    room.Positions = {{10, -2}};
    room.Capas = {10};
    room.Escalas = {{1, 1}};
    room.Containable = {text};
    room.Rotaciones = {engine::Quaternion::Identity()};
    room.Rigidbody = {false};
    return save;
  }
};

TEST_F(ChestTest, ItemsDraggedOntoTheChestGoInAndItsPanelTakesOneOutAndSellsOneAndTheSaveKeepsIt) {
  StoreSave(WithChest());
  OpenRoom("Room1");
  OpenBag();
  // The chest stands at 0.7 of the width and the items are pulled out at 0.3, so that a pull does
  // not already end on the chest.
  const engine::Vector2 chestAt{ScreenW() * 0.7f, ScreenH() * 0.5f};
  engine::GameObject* chest = PullIntoRoom(kWoodenChest, chestAt);
  ASSERT_NE(chest, nullptr);
  runtime->RunFrames(2);
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained, kToysChest);
  EXPECT_EQ(chest->GetComponent<LootBox>()->boxName, "Toys");
  EXPECT_EQ(NameOnChest(*chest), "Toys");

  // Two tables, a window and a trophy: the tables stack in one entry, each other item has its own.
  const engine::Vector2 elsewhere{ScreenW() * 0.3f, ScreenH() * 0.55f};
  // The order decides the entries: table 0, window 1, the second table joins entry 0, trophy 2.
  // The equal units are kept apart by the window to show that stacking does not depend on
  // neighbours.
  for (int id : {kMintTable, kLilacWindow, kMintTable, kBronzeTrophy}) {
    SCOPED_TRACE(id);
    engine::GameObject* item = PullIntoRoom(id, elsewhere);
    ASSERT_NE(item, nullptr);
    // Counted after the pull, so the item itself is included and a successful drop must give
    // exactly one less.
    const int before = RoomItems().childCount();
    DragItemTo(*item, ScreenOfWorld(chest->transform().position()));
    EXPECT_EQ(RoomItems().childCount(), before - 1) << "the item went into the chest";
  }
  LootBox& box = *chest->GetComponent<LootBox>();
  // Four units make three entries, and ids[k] belongs with quantity[k].
  EXPECT_EQ(box.ids, (std::vector<int>{kMintTable, kLilacWindow, kBronzeTrophy}));
  EXPECT_EQ(box.quantity, (std::vector<int>{2, 1, 1}));
  // An entry is written as id, content and quantity and closed by "/"; "c:n" stands for an item
  // without content. The name comes before the entries and has no "/" after it.
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained,
            "|type:customLootBox|name:Toys|i:142|c:n|q:2/i:112|c:n|q:1/i:29|c:n|q:1/");

  OpenChestPanel(*chest);
  ASSERT_TRUE(Panel().customLootBox->activeSelf());
  EXPECT_TRUE(GameManager::Current().insertion.lootBoxOpened);
  EXPECT_TRUE(FindAny("ImagenBloqueadora")->activeSelf()) << "the room dims behind the panel";
  // Counts slots whose mark holds an entry of 0 or more, so empty slots in the panel do not
  // matter.
  EXPECT_EQ(LiveSlots(), 3);
  // Nothing has been chosen yet, so there is no entry for the button to act on.
  EXPECT_FALSE(Panel().botonDrop->interactable());

  // One table out, next to the chest.
  TapObject(*SlotOfEntry(0));
  EXPECT_EQ(Panel().itemIDSelected, kMintTable);
  // Integer division: 340 / 3 gives 113, the fraction is dropped.
  EXPECT_EQ(Panel().coinsToSell, 340 / 3);
  const int inRoom = RoomItems().childCount();
  TapChild("DropButton");
  runtime->RunFrames(2);
  EXPECT_EQ(RoomItems().childCount(), inRoom + 1);
  // Taking one of two tables lowers the quantity and keeps the entry, so the window is still entry
  // 1 for the sale below.
  EXPECT_EQ(box.quantity, (std::vector<int>{1, 1, 1}));
  // The unit taken out is expected as the newest child of the room, hence the last index.
  engine::GameObject& out = RoomItems().GetChild(RoomItems().childCount() - 1)->gameObject();
  EXPECT_EQ(out.GetComponent<ObjetoInfo>()->ID, kMintTable);
  EXPECT_EQ(out.tag(), "ObjetoDeJuego");

  // The window sold: its entry goes, the later ones move up and keep their slots.
  const int coins = DataInicialization::coins();
  // Selling takes two steps: the sell button brings up SellConfirmPanel, and the coins are
  // compared after its Confirma button is tapped.
  TapObject(*SlotOfEntry(1));
  TapObject(*Panel().sellButton.Get());
  engine::Transform* confirmation = Panel().customLootBox->transform().Find("SellConfirmPanel");
  ASSERT_NE(confirmation, nullptr);
  // The price in the question is 140 / 3 cut to 46, the same sum the coins must grow by
  // afterwards.
  EXPECT_EQ(confirmation->Find("Fondo/Descripcion")->gameObject().GetComponent<engine::Text>()->text(),
            "¿Do you want to sell <color=#e84a5f>1 </color><color=#00a0b0>Lilac Window</color> for "
            "<color=#e84a5f>46</color> coins?");
  TapObject(confirmation->Find("Fondo/Confirma")->gameObject());
  runtime->RunFrames(2);
  EXPECT_EQ(DataInicialization::coins(), coins + 140 / 3);
  EXPECT_EQ(box.ids, (std::vector<int>{kMintTable, kBronzeTrophy}));
  EXPECT_EQ(LiveSlots(), 2);
  // The trophy was entry 2 and must now answer to entry 1. Checked for null first, because the
  // next line dereferences the slot.
  ASSERT_NE(SlotOfEntry(1), nullptr);
  EXPECT_EQ(SlotOfEntry(1)->GetComponent<SlotHandle>()->item->ID, kBronzeTrophy);

  TapChild("CloseBtn");
  EXPECT_FALSE(Panel().customLootBox->activeSelf());
  EXPECT_FALSE(GameManager::Current().insertion.lootBoxOpened);
  // What remains after one table was taken out and the window sold: one table and one trophy, in
  // their old order.
  const std::string written = "|type:customLootBox|name:Toys|i:142|c:n|q:1/i:29|c:n|q:1/";
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained, written);

  ASSERT_TRUE(Data().GuardarJuego());
  // Reopening the room after saving makes the check run over stored data. The earlier chest
  // pointer and box reference belong to the room as it was before, so the chest is searched again.
  OpenRoom("Room1");
  engine::GameObject* again = ChestInRoom();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<ContainableCustomItem>()->contained, written);
  EXPECT_EQ(again->GetComponent<LootBox>()->ids, (std::vector<int>{kMintTable, kBronzeTrophy}));
  EXPECT_EQ(again->GetComponent<LootBox>()->boxName, "Toys");
  EXPECT_EQ(NameOnChest(*again), "Toys");
}

TEST_F(ChestTest, ACustomItemTakesItsTextIntoTheRoomAndAPlushOverTheLimitGoesBackWithIt) {
  StoreSave(WithChest());
  OpenRoom("Room3");
  OpenBag();
  engine::GameObject* display = PullIntoRoom(kLedDisplay, {ScreenW() * 0.3f, ScreenH() * 0.5f});
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetComponent<ContainableCustomItem>()->contained, kDisplayText);
  EXPECT_EQ(display->tag(), "ObjetoDeJuego");

  // With 201 items when the drag begins the pony goes back, text and all; the chest stays.
  while (RoomItems().childCount() < 201) runtime->CreateObject("Filler").transform().SetParent(&RoomItems());
  // The helper gives null when no item ended up in the room, which here is the expected result.
  EXPECT_EQ(PullIntoRoom(kPonyPlush, {ScreenW() * 0.6f, ScreenH() * 0.6f}), nullptr);
  // Stops the test if the panel is closed, since the lines below read the panel's texts.
  ASSERT_TRUE(FindAny("PanelProhibidoEnJardin")->activeSelf());
  // The refusal is titled by its key, over the not-allowed panel's own text.
  engine::Transform* notice = FindAny("PanelProhibidoEnJardin")->transform().Find("Titulo");
  EXPECT_EQ(notice->gameObject().GetComponent<engine::Text>()->text(),
            CurrentLanguage::Table().getString("label_max_items"));
  EXPECT_EQ(FindAny("PanelProhibidoEnJardin")
                ->transform()
                .Find("Descripcion")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text(),
            CurrentLanguage::Table().getString("label_ups"));
  // Id and text have to match on the same slot; a pony that returned with an empty text would not
  // count.
  const SlotList& bag = Inventario::nuevaListaItems();
  EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const NuevoSlotItem& slot) {
    return slot.id() == kPonyPlush && slot.contained == kPonyText;
  })) << "the pony is back in the bag with its look";
  FindAny("PanelProhibidoEnJardin")->SetActive(false);
  // The room still has its 201 items, so this shows that the limit which turned the pony away does
  // not hold for a chest.
  engine::GameObject* chest = PullIntoRoom(kWoodenChest, {ScreenW() * 0.7f, ScreenH() * 0.5f});
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained, kToysChest);
}

TEST_F(ChestTest, ACustomItemOnTheGiftBoxNeedsTheTicketAndThenGoesWithItsText) {
  StoreSave(WithChest());
  OpenRoom("Room1");
  OpenBag();
  Gifting& gifting = *SceneRegistry()->gifting.Get();
  // The ASSERT inside leaves only this lambda and not the test, so after a missing slot the checks
  // that follow still run.
  const auto dropOnGiftBox = [&] {
    engine::GameObject* handle = SlotHandleOf("Slot Panel", kLedDisplay);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 slot = ScreenOfElement(*handle);
    // The small sideways step starts the drag. The end point lies at the right edge and at half
    // the bar's height, so the path stays below the bar line and no item is made in the room.
    Drag({slot, {slot.x + 20, slot.y}, {ScreenW() - 5, BarLine() / 2}});
  };
  dropOnGiftBox();
  EXPECT_TRUE(FindAny("PanelItemNeeded")->activeSelf());
  EXPECT_FALSE(gifting.panelQtyRegalos->activeSelf());
  EXPECT_FALSE(GameManager::Current().giftingActivado);
  FindAny("PanelItemNeeded")->SetActive(false);

  // This flag stands for owning the ticket; the same drop is then repeated with nothing else
  // changed but the closed panel.
  GameManager::Current().canSendCustomizableItems = true;
  dropOnGiftBox();
  EXPECT_TRUE(gifting.panelQtyRegalos->activeSelf());
  // The gift carries the text and the id separately, the id as a string: "50020".
  EXPECT_EQ(gifting.contenido, kDisplayText);
  EXPECT_EQ(gifting.itemAEnviar2, std::to_string(kLedDisplay));
  EXPECT_TRUE(GameManager::Current().giftingActivado);
}

// A chest given by another player stands in the room as the save has it; whatever its text holds, its
// panel opens on at most 45 entries of items the catalogue knows.
TEST_F(ChestTest, AGiftedChestWithAHostileTextOpensOnWhatCanBeRead) {
  // The name contains an entry mark and a control character, both of which would damage the text
  // if they were written back.
  std::string hoard = "|type:customLootBox|name:Hoa/rd\x01|";
  // Every third entry, from i = 0 on, has an id the catalogue lacks. That leaves 333 known ones of
  // the 500, far more than the 45 a chest holds.
  for (int i = 0; i < 500; ++i) hoard += i % 3 ? "i:142|c:n|q:1/" : "i:999999|c:n|q:1/";
  // The other texts have a quantity and an id that are not numbers, a last entry without its
  // closing "/", a very long run of entry marks, and no format at all.
  const std::string cases[] = {hoard,
                               "|type:customLootBox|name:Broken|i:142|c:n|q:many/i:na|c:n|q:1/i:112|c:n|q:3",
                               std::string(200000, '/'), "no chest at all"};
  for (const std::string& text : cases) {
    // Cut to 60 characters, so a failure does not print the 200000-character case.
    SCOPED_TRACE(text.substr(0, 60));
    StoreSave(WithChestInRoom(text));
    OpenRoom("Room1");
    OpenBag();
    engine::GameObject* chest = ChestInRoom();
    ASSERT_NE(chest, nullptr);
    const LootBox& box = *chest->GetComponent<LootBox>();
    EXPECT_LE(box.EntryCount(), 45);
    // The three lists are read with one index, so an entry dropped while reading must be missing
    // from each of them.
    EXPECT_EQ(box.contained.size(), box.ids.size());
    EXPECT_EQ(box.quantity.size(), box.ids.size());
    OpenChestPanel(*chest);
    EXPECT_EQ(LiveSlots(), box.EntryCount());
    TapChild("CloseBtn");
    const std::string written = chest->GetComponent<ContainableCustomItem>()->contained;
    EXPECT_EQ(written.find('\x01'), std::string::npos);
    // A "/" may appear only as the end of an entry. If the one in "Hoa/rd" survived, there would
    // be one more mark than entries.
    EXPECT_EQ(std::count(written.begin(), written.end(), '/'), box.EntryCount());
  }
}

// A shirt kept in a chest shows its typed text in the chest's slot as the shirt in the room shows it.
TEST_F(ChestTest, AShirtInTheChestShowsItsTypedTextAsTheShirtInTheRoomDoes) {
  constexpr int kTobbleShirt = 38332;
  ChestEntries shirts;
  // Both entries have the same id and differ in their content; they must stay two entries, as the
  // slot count below confirms.
  shirts.ids = {kTobbleShirt, kTobbleShirt};
  // (a chest text cannot carry "/", its entry mark)
  shirts.contained = {"|type:customShirt|t:<size=90><b>Hey", "|type:customShirt|t:Stupid cat"};
  shirts.quantity = {1, 1};
  // Built with the game's own writer, so the stored text has the form the chest reads.
  StoreSave(WithChestInRoom(WriteChestContent(shirts, "Shirts")));
  OpenRoom("Room1");
  OpenBag();
  engine::GameObject* chest = ChestInRoom();
  ASSERT_NE(chest, nullptr);
  OpenChestPanel(*chest);
  ASSERT_EQ(LiveSlots(), 2);
  // Entry 0 keeps its markup as plain letters. Entry 1 holds a blocked word, and the whole print
  // is replaced by "Morvel", not just that word.
  const std::pair<int, const char*> shown[] = {{0, "<size=90><b>Hey"}, {1, "Morvel"}};
  for (const auto& [entry, text] : shown) {
    SCOPED_TRACE(entry);
    engine::GameObject* handle = SlotOfEntry(entry);
    ASSERT_NE(handle, nullptr);
    // The printed text sits at a fixed place under the slot's handle: child 2, then its child 1. A
    // changed child order in the slot breaks this lookup.
    const auto* label =
        handle->transform().GetChild(2)->GetChild(1)->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    // With rich text on, the size and bold tags would be applied and not shown as typed.
    EXPECT_FALSE(label->supportRichText());
  }
}

TEST_F(ChestTest, TheNameFieldTakesElevenLettersKeepsOutTheFormatsMarksAndAnEmptyNameIsCustomChest) {
  StoreSave(WithChest());
  OpenRoom("Room1");
  OpenBag();
  engine::GameObject* chest = PullIntoRoom(kWoodenChest, {ScreenW() * 0.7f, ScreenH() * 0.5f});
  ASSERT_NE(chest, nullptr);
  OpenChestPanel(*chest);
  auto* field = Panel().boxNameGO->GetComponent<engine::InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->characterLimit(), 11);
  field->ActivateInputField();
  // Four backspaces remove the four letters of "Toys" and leave the field empty, which is when the
  // default name steps in.
  field->ProcessTyping("\b\b\b\b");
  EXPECT_EQ(Panel().boxName, "CustomChest");
  // The "|" is left out, the first letter becomes a capital, and "Treasurebox" fills the 11
  // letters, so nothing after "box" gets in. The default name is not part of the field, or it
  // would stand in front.
  field->ProcessTyping("treasure|box/of gold");
  EXPECT_EQ(Panel().boxName, "Treasurebox");
  field->SetText("My/Chest|\x01");  // set by code, not typed: the same rule holds
  EXPECT_EQ(Panel().boxName, "MyChest");
  TapChild("CloseBtn");
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained, "|type:customLootBox|name:MyChest|");
  EXPECT_EQ(NameOnChest(*chest), "MyChest");
}

TEST_F(ChestTest, AFullChestRefusesAndAnItemMovedAwayFromTheChestStaysInTheRoom) {
  // The 45 entries are alike, yet reading does not merge them: the count below stays 45. The item
  // dropped later is also a mint table, so a full chest refuses even a kind it already holds.
  std::string full = "|type:customLootBox|name:Full|";
  for (int i = 0; i < 45; ++i) full += "i:142|c:n|q:1/";
  StoreSave(WithChestInRoom(full));
  OpenRoom("Room1");
  OpenBag();
  engine::GameObject* chest = ChestInRoom();
  ASSERT_NE(chest, nullptr);
  ASSERT_EQ(chest->GetComponent<LootBox>()->EntryCount(), 45);
  const engine::Vector2 chestAt = ScreenOfWorld(chest->transform().position());

  // Over the chest and away again before the finger lifts: placed in the room, the chest untouched.
  engine::GameObject* table = PullIntoRoom(kMintTable, {ScreenW() * 0.3f, ScreenH() * 0.55f});
  ASSERT_NE(table, nullptr);
  const engine::Vector2 from = ScreenOfWorld(table->transform().position());
  Press(from);
  MoveTo({from.x + 10, from.y + 10});
  // Rests over the chest for several frames before the flags are checked, with the finger still
  // down.
  MoveTo(chestAt, 6);
  EXPECT_TRUE(GameManager::Current().insertion.objectOverSwitchArea);
  MoveTo({ScreenW() * 0.2f, ScreenH() * 0.7f}, 6);
  EXPECT_FALSE(GameManager::Current().insertion.objectOverSwitchArea);
  // Leaving the chest must clear this as well as the area flag, so that letting go elsewhere does
  // not act on the chest.
  EXPECT_FALSE(GameManager::Current().insertion.lootBoxToModify);
  Release({ScreenW() * 0.2f, ScreenH() * 0.7f});
  runtime->RunFrames(2);
  EXPECT_TRUE(table->activeInHierarchy());
  EXPECT_FALSE(FindAny("PanelErrorChest")->activeSelf());

  // Let go over the full chest: the error box says so and the table stays.
  DragItemTo(*table, chestAt);
  EXPECT_TRUE(table->activeInHierarchy());
  EXPECT_EQ(table->transform().parent(), &RoomItems());
  EXPECT_EQ(chest->GetComponent<LootBox>()->EntryCount(), 45);
  ASSERT_TRUE(FindAny("PanelErrorChest")->activeSelf());
  EXPECT_EQ(
      FindAny("PanelErrorChest")->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(),
      CurrentLanguage::Table().getString("label_max_items_lootbox"));
  // The component used for putting an item into a chest must not stay on a table that was refused.
  EXPECT_EQ(table->GetComponent<CustomLootBoxSwitch>(), nullptr);
}

// A chest stored with shirts whose printed words hold the chest's own keys ("q:", "i:", "c:") opens
// on every entry, and each shirt comes out with its words.
TEST_F(ChestTest, ShirtsWhoseWordsAreTheChestsKeysComeBackOutWithTheirWords) {
  const std::string shirts[] = {"|type:customShirt|t:q:5", "|type:customShirt|t:hi i:7 c:n"};
  std::string text = "|type:customLootBox|name:Hi: q:1|i:142|c:n|q:2/";
  // Each shirt's own text contains "|" and key-like words, so the reader cannot simply split at
  // those marks to find where an entry's content ends.
  for (const std::string& shirt : shirts) text += "i:50018|c:" + shirt + "|q:1/";
  StoreSave(WithChestInRoom(text));
  OpenRoom("Room1");
  OpenBag();
  engine::GameObject* chest = ChestInRoom();
  ASSERT_NE(chest, nullptr);
  const LootBox& box = *chest->GetComponent<LootBox>();
  ASSERT_EQ(box.ids, (std::vector<int>{kMintTable, 50018, 50018}));
  EXPECT_EQ(box.quantity, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(box.boxName, "Hi: q:1");
  OpenChestPanel(*chest);
  EXPECT_EQ(LiveSlots(), 3);
  for (const std::string& shirt : shirts) {
    SCOPED_TRACE(shirt);
    // Entry 1 both times: the first shirt has quantity 1, so its entry goes when it is taken out
    // and the second shirt moves up from 2 to 1.
    TapObject(*SlotOfEntry(1));
    TapChild("DropButton");
    runtime->RunFrames(2);
    engine::GameObject& out = RoomItems().GetChild(RoomItems().childCount() - 1)->gameObject();
    EXPECT_EQ(out.GetComponent<ObjetoInfo>()->ID, 50018);
    EXPECT_EQ(out.GetComponent<ContainableCustomItem>()->contained, shirt);
  }
  TapChild("CloseBtn");
  EXPECT_EQ(chest->GetComponent<ContainableCustomItem>()->contained,
            "|type:customLootBox|name:Hi: q:1|i:142|c:n|q:2/");
}

TEST_F(ChestTest, APonyKeepsItsLookInAndOutOfTheChestAndAFullRoomTakesNothingOut) {
  StoreSave(WithChest());
  OpenRoom("Room1");
  OpenBag();
  engine::GameObject* chest = PullIntoRoom(kWoodenChest, {ScreenW() * 0.7f, ScreenH() * 0.5f});
  ASSERT_NE(chest, nullptr);
  // The order fixes the entries used below: the pony is 0 and the table is 1.
  for (int id : {kPonyPlush, kMintTable}) {
    engine::GameObject* item = PullIntoRoom(id, {ScreenW() * 0.3f, ScreenH() * 0.55f});
    ASSERT_NE(item, nullptr);
    DragItemTo(*item, ScreenOfWorld(chest->transform().position()));
  }
  LootBox& box = *chest->GetComponent<LootBox>();
  ASSERT_EQ(box.ids, (std::vector<int>{kPonyPlush, kMintTable}));
  EXPECT_EQ(box.contained[0], kPonyText);
  OpenChestPanel(*chest);

  // With 301 room items nothing comes out; with 300 the unit does.
  struct Case {
    int roomItems;
    bool takenOut;
  } cases[] = {{301, false}, {300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roomItems);
    while (RoomItems().childCount() < c.roomItems)
      runtime->CreateObject("Filler").transform().SetParent(&RoomItems());
    // Unparenting shortens the child list, so the loop runs from the end, where a removal does not
    // shift the indices still to visit. From 301 to 300 this takes off one filler and leaves real
    // items alone.
    for (int i = RoomItems().childCount() - 1; i >= 0 && RoomItems().childCount() > c.roomItems; --i) {
      if (RoomItems().GetChild(i)->gameObject().name() != "Filler") continue;
      RoomItems().GetChild(i)->SetParent(nullptr);
    }
    // Hidden by hand before each case, so the check below sees what this attempt did and not the
    // notice of the one before.
    Panel().limiteGO->SetActive(false);
    TapObject(*SlotOfEntry(1));
    TapChild("DropButton");
    runtime->RunFrames(2);
    EXPECT_EQ(RoomItems().childCount(), c.takenOut ? c.roomItems + 1 : c.roomItems);
    // The refused table keeps its entry. Once the unit comes out its entry goes too, leaving the
    // pony.
    EXPECT_EQ(box.EntryCount(), c.takenOut ? 1 : 2);
    EXPECT_EQ(Panel().limiteGO->activeSelf(), !c.takenOut);
  }

  // The pony comes out with its look, once the room has space again.
  for (int i = RoomItems().childCount() - 1; i >= 0; --i)
    if (RoomItems().GetChild(i)->gameObject().name() == "Filler") RoomItems().GetChild(i)->SetParent(nullptr);
  TapObject(*SlotOfEntry(0));
  EXPECT_EQ(Panel().itemSelectedcontained, kPonyText);
  TapChild("DropButton");
  runtime->RunFrames(2);
  engine::GameObject& pony = RoomItems().GetChild(RoomItems().childCount() - 1)->gameObject();
  EXPECT_EQ(pony.GetComponent<ObjetoInfo>()->ID, kPonyPlush);
  EXPECT_EQ(pony.GetComponent<ContainableCustomItem>()->contained, kPonyText);
  EXPECT_EQ(box.EntryCount(), 0);
}

}  // namespace
}  // namespace game
