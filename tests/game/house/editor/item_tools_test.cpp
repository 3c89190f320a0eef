// The item tools as a player uses them in the edit mode: a room item selected, its drawing order stepped
// up and down within its limits, mirrored and scaled, and all of it kept by the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/custom_layer.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

// Drives CustomLayer on items in Room1 and reads the result back from the item, the order label
// and the button pictures. The link between a test and the tools is GameManager's
// insertion.objectLayering: some tests set it directly, others let a touch or a drag out of the
// bag fill it. Each test stores the save first, then opens the room, then the bag, because the
// room is built from that save and the tools belong to the edit mode. Expected scales are worked
// out from the item's template, and expected orders from a known or freshly read start.
class ItemToolsTest : public EditorFixture {
 protected:
  CustomLayer& Tools() const { return *SceneRegistry()->customLayer.Get(); }
  // Reads the same field that some tests write, so it shows what the next tool call will act on.
  engine::GameObject* Selected() const { return GameManager::Current().insertion.objectLayering.Get(); }
  // A room item drawn by its own sprite, or through a sorting group on its second child.
  engine::GameObject& OrderedItem(bool throughGroup, int order) {
    engine::GameObject& item = runtime->CreateObject("Ordered", &RoomItems());
    auto& sprite = item.AddComponent<engine::SpriteRenderer>();
    if (throughGroup) {
      // Made before the group so that the group is the second child, the place where the order is
      // looked for.
      runtime->CreateObject("Collider", &item.transform());
      runtime->CreateObject("Group", &item.transform())
          .AddComponent<engine::SortingGroup>()
          .SetSortingOrder(order);
    } else {
      sprite.SetSortingOrder(order);
    }
    return item;
  }
  std::string OrderText() const { return Tools().currentItemLayerText->text(); }
  // The picture is the sign of a limit here, so a button counts as disabled once it carries the
  // tool's own disabled sprite.
  bool UpDisabled() const { return Tools().increaseLayerImage->sprite() == Tools().plusDisabledButton; }
  bool DownDisabled() const { return Tools().decreaseLayerImage->sprite() == Tools().lessDisabledButton; }
};

TEST_F(ItemToolsTest, TheDrawingOrderStepsWithinItsLimitsAndTheButtonsShowTheLimitOnlyWhenPressedThere) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  struct Case {
    bool group;
    int start;
    bool up;
    int presses;
    int order;
    bool upDisabled, downDisabled;
  };
  // The limits are 25 and -48. From 24 the first press up gives 25 with the normal picture, and
  // the second leaves 25 and shows the disabled one. An order already past a limit is not pulled
  // back to it: 30 stays 30 on a press up and keeps the normal picture, while a press down still
  // gives 29.
  const Case cases[] = {
      {false, 24, true, 1, 25, false, false},    {false, 24, true, 2, 25, true, false},
      {true, 24, true, 2, 25, true, false},      {false, -47, false, 1, -48, false, false},
      {false, -47, false, 2, -48, false, true},  {true, -47, false, 2, -48, false, true},
      {false, 30, true, 1, 30, false, false},    {true, 30, false, 1, 29, false, false},
      {false, -60, false, 1, -60, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.group ? " group" : " sprite") + (c.up ? " up x" : " down x") +
                 std::to_string(c.presses));
    engine::GameObject& item = OrderedItem(c.group, c.start);
    GameManager::Current().insertion.objectLayering = &item;
    // The buttons are shared by all the cases, so a disabled picture left by the case before has
    // to be cleared by stepping once each way.
    Tools().IncreaseItemLayer();  // fresh pictures on both buttons
    Tools().DecreaseItemLayer();
    // Those two steps need not cancel out: from 30 the step up is refused and the step down gives
    // 29. The start is therefore set again before the counted presses.
    SetRoomItemDrawingOrder(item, c.start);
    for (int i = 0; i < c.presses; ++i) c.up ? Tools().IncreaseItemLayer() : Tools().DecreaseItemLayer();
    EXPECT_EQ(RoomItemDrawingOrder(item), c.order);
    EXPECT_EQ(OrderText(), std::to_string(c.order));
    EXPECT_EQ(UpDisabled(), c.upDisabled);
    EXPECT_EQ(DownDisabled(), c.downDisabled);
    // With a group the order belongs to the group alone; the item's own sprite must stay at 0 or
    // the steps went to the wrong component.
    if (c.group) {
      EXPECT_EQ(item.GetComponent<engine::SpriteRenderer>()->sortingOrder(), 0);
    }
    runtime->Destroy(item);
  }
  // One step down from the top gives the up button its picture back.
  engine::GameObject& top = OrderedItem(false, 25);
  GameManager::Current().insertion.objectLayering = &top;
  Tools().IncreaseItemLayer();
  ASSERT_TRUE(UpDisabled());
  Tools().DecreaseItemLayer();
  EXPECT_EQ(RoomItemDrawingOrder(top), 24);
  EXPECT_FALSE(UpDisabled());
}

// The tools are called through member pointers with a null selection, so each has to return
// without touching an item. The panels are switched on beforehand, otherwise finding them inactive
// would prove nothing, and they are checked after one frame has run.
TEST_F(ItemToolsTest, WithNothingSelectedTheToolsChangeNothingAndThePanelsHide) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  GameManager::Current().insertion.objectLayering = nullptr;
  Tools().panelLayer->SetActive(true);
  Tools().scaleButton->SetActive(true);
  Tools().panelDeformation->SetActive(true);
  for (void (CustomLayer::*tool)() :
       {&CustomLayer::IncreaseItemLayer, &CustomLayer::DecreaseItemLayer, &CustomLayer::InvertScale,
        &CustomLayer::ScaleX2, &CustomLayer::Escalar})
    (Tools().*tool)();
  runtime->RunFrames(1);
  EXPECT_FALSE(Tools().panelLayer->activeSelf());
  EXPECT_FALSE(Tools().scaleButton->activeSelf());
  EXPECT_FALSE(Tools().panelDeformation->activeSelf());
}

// Each step starts from the result of the one before, which tells replacing from multiplying.
// After the mirror a multiplying x2 would give -2 times the base, and after x2 a multiplying
// slider at 0.5 would give the base itself; the expected values are 2 and 0.5 times the base.
TEST_F(ItemToolsTest, PresetsReplaceTheScaleWholeAndTheSliderRescalesAtOnce) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  Item* table = ItemDB::Catalogue().InitDatabaseItem(kMintTable);
  engine::GameObject& item = runtime->Instantiate(*table->ObjetoRoot(), {0, 0, 0}, {}, &RoomItems());
  runtime->RunFrames(1);
  GameManager::Current().insertion.objectLayering = &item;
  const engine::Vector3 base = TemplateScale(kMintTable);
  Tools().InvertScale();
  EXPECT_FLOAT_EQ(item.transform().localScale().x, -base.x);
  Tools().ScaleX2();  // a mirrored item comes out unmirrored
  EXPECT_FLOAT_EQ(item.transform().localScale().x, base.x * 2);
  EXPECT_FLOAT_EQ(item.transform().localScale().y, base.y * 2);
  Tools().sliderEscala->SetValue(0.5f);
  EXPECT_FLOAT_EQ(item.transform().localScale().x, base.x * 0.5f);
  EXPECT_FLOAT_EQ(item.transform().localScale().y, base.y * 0.5f);
  Tools().ScaleX15();
  EXPECT_FLOAT_EQ(item.transform().localScale().y, base.y * 1.5f);
  // A shelf's resting item is scaled against the room and stays on the shelf.
  engine::GameObject& shelf = runtime->CreateObject("Shelf", &RoomItems());
  // The shelf's scale of 2 is passed on to its child, so x1 has to write base.x / 2 locally for
  // the item to measure base.x in the room again.
  shelf.transform().SetLocalScale({2, 2, 1});
  item.transform().SetParent(&shelf.transform(), true);
  Tools().ScaleX1();
  EXPECT_EQ(item.transform().parent(), &shelf.transform());
  EXPECT_FLOAT_EQ(item.transform().localScale().x, base.x / 2);
}

TEST_F(ItemToolsTest, ASelectedTableIsRaisedMirroredAndScaledAndTheRoomKeepsItAfterASave) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  Item* table = ItemDB::Catalogue().InitDatabaseItem(kMintTable);
  const engine::Vector3 at{0, -1, 0};
  runtime->Instantiate(*table->ObjetoRoot(), at, {}, &RoomItems());
  runtime->RunFrames(3);
  engine::GameObject* placed = RoomItemWithId(kMintTable);
  ASSERT_NE(placed, nullptr);
  const engine::Vector2 onTable = ScreenOfWorld(placed->transform().position());
  Press(onTable);
  Release(onTable);
  ASSERT_EQ(Selected(), placed);
  ASSERT_TRUE(Tools().panelLayer->activeSelf());
  // Read from the placed table, so the later checks hold for whatever order its template has, as
  // long as two steps up still fit below 25.
  const int order = RoomItemDrawingOrder(*placed);
  EXPECT_EQ(TextOf("CurrentLayerText")->text(), std::to_string(order));

  // Three steps up and one down pass through +1, +2, +1 and end at +2, so both buttons are seen to
  // work from the order the last tap left.
  Tap("IncreaseLayer");
  Tap("IncreaseLayer");
  Tap("DecreaseLayer");
  Tap("IncreaseLayer");
  EXPECT_EQ(RoomItemDrawingOrder(*placed), order + 2);
  EXPECT_EQ(TextOf("CurrentLayerText")->text(), std::to_string(order + 2));
  // The properties panel's scale button opens the scale panel in the layer panel's place.
  Tools().panelLayer->SetActive(false);
  Tools().panelDeformation->SetActive(true);
  // The preset has to come before the mirror. It replaces the scale whole, so tapped second it
  // would drop the minus sign and leave x at +1.5 times the base.
  Tap("ScaleX15");
  Tap("InvertButton");
  const engine::Vector3 base = TemplateScale(kMintTable);
  EXPECT_FLOAT_EQ(placed->transform().localScale().x, -base.x * 1.5f);
  EXPECT_FLOAT_EQ(placed->transform().localScale().y, base.y * 1.5f);
  EXPECT_EQ(Selected(), placed);  // a tap on a tool keeps the selection

  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room1");
  runtime->RunFrames(2);
  // The table is looked up again by its id, since the room has been opened anew from the save.
  engine::GameObject* restored = RoomItemWithId(kMintTable);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(RoomItemDrawingOrder(*restored), order + 2);
  // The scale may drift by 0.006 on its way through the save, while the checks before saving use
  // float equality.
  EXPECT_NEAR(restored->transform().localScale().x, -base.x * 1.5f, 0.006);
  EXPECT_NEAR(restored->transform().localScale().y, base.y * 1.5f, 0.006);
}

// The same drag is made with the flag off and then on, so the flag is what decides whether the
// tools appear. The item becomes the selection in both passes, even when no tools are offered for
// it.
TEST_F(ItemToolsTest, AnItemOutOfTheBagGetsTheLayerAndScaleToolsOnlyWithAdvancedEditing) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  for (const bool advanced : {false, true}) {
    SCOPED_TRACE(advanced ? "advanced editing" : "plain editing");
    GameManager::Current().advancedEdition = advanced;
    engine::GameObject* handle = SlotHandleOf("Slot Panel", kMintTable);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Press(slot);
    // The finger first goes 20 up from the slot and then 60 past the bar line, which brings the
    // item out. The checks come before the release, so they describe an item still being dragged.
    MoveTo({slot.x, slot.y + 20});
    MoveTo({slot.x, BarLine() + 60}, 1);
    EXPECT_EQ(Tools().panelLayer->activeSelf(), advanced);
    EXPECT_EQ(Tools().scaleButton->activeSelf(), advanced);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetComponent<ObjetoInfo>()->ID, kMintTable);
    // Lifting the finger ends this drag; the second pass looks up the slot's handle again and
    // begins its own.
    Release({ScreenW() / 2, ScreenH() * 0.55f});
  }
  // The flag is game state set by hand, so it is put back to plain editing at the end.
  GameManager::Current().advancedEdition = false;
}

}  // namespace
}  // namespace game
