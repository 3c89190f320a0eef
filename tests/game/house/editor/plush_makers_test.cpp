// The pony and bunny makers of the house scene: the looks they draw, the bonus of the pony's roll, and
// one plush text painting the same figure in a bag slot, a chest entry and the room.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/chest_content.h"
#include "game/items/inventory/inventario.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

constexpr int kBunnyPlush = 400004;
constexpr const char* kPony = "|type:pony|b:3|h:3|ea:3|hl:9|hu:7|hr:5|eyes:4|ta:12|ac:21";
constexpr const char* kBunny = "|type:bunny|b:12|o:3|ha:8|m:5|a:2|ma:9";

class PlushMakersTest : public ChestFixture {
 protected:
  void OpenWithPlush() {
    SAVEDATA save = Furnished();
    save.misItems = {kPonyPlush, kBunnyPlush};
    save.miCantidadItems = {1, 1};
    save.containedInventory = {kPony, kBunny};
    save.tutorialHecho = true;
    StoreSave(save);
    OpenRoom("Room1");
  }
  Pony& PonyMaker() const { return *SceneRegistry()->pony.Get(); }
  Bunny& BunnyMaker() const { return *SceneRegistry()->bunny.Get(); }
  static int Value(const std::string& text, std::string_view key) {
    return std::stoi(GetDataValue(text, key).value_or("0"));
  }
  // Draws that answer from a list, in order, and note each range asked for.
  RandomRange Scripted(std::vector<int> answers) {
    asked_.clear();
    return [this, answers, next = std::size_t{0}](int low, int high) mutable {
      asked_.emplace_back(low, high);
      return next < answers.size() ? answers[next++] : low;
    };
  }
  static std::shared_ptr<engine::Sprite> SlotPicture(engine::GameObject& handle, int child) {
    return handle.transform()
        .GetChild(2)
        ->GetChild(child)
        ->gameObject()
        .GetComponent<engine::Image>()
        ->sprite();
  }
  static std::shared_ptr<engine::Sprite> RoomPicture(engine::GameObject& figure, int child) {
    return figure.transform()
        .GetChild(1)
        ->GetChild(child)
        ->gameObject()
        .GetComponent<engine::SpriteRenderer>()
        ->sprite();
  }
  std::vector<std::pair<int, int>> asked_;
};

TEST_F(PlushMakersTest, EveryDrawnPonyKeepsItsColourAndHairGroup) {
  OpenWithPlush();
  ResetRunRandom(20261227);
  PonyMaker().randomRange = RunRandomRange();
  const std::regex form(
      R"(\|type:pony\|b:[1-7]\|h:[1-7]\|ea:[1-7]\|hl:[1-9][0-9]?\|hu:[1-9][0-9]?\|hr:[1-9][0-9]?\|eyes:[1-7]\|ta:[1-9][0-9]?\|ac:[1-9][0-9]?)");
  std::map<int, int> accessories;
  for (int draw = 0; draw < 400; ++draw) {
    const std::string text = PonyMaker().RandomizePonyV1();
    SCOPED_TRACE(text);
    ASSERT_TRUE(std::regex_match(text, form));
    EXPECT_EQ(Value(text, "h:"), Value(text, "b:"));
    EXPECT_EQ(Value(text, "ea:"), Value(text, "b:"));
    const int group = (Value(text, "hl:") - 1) / 6 + 1;
    ASSERT_GE(group, 1);
    ASSERT_LE(group, 13);
    EXPECT_EQ((Value(text, "hu:") - 1) / 6 + 1, group);
    EXPECT_EQ((Value(text, "ta:") - 1) / 6 + 1, group);
    EXPECT_EQ((Value(text, "hr:") - 1) / 3 + 1, group);
    EXPECT_LE(Value(text, "ac:"), 22);
    ++accessories[Value(text, "ac:")];
    EXPECT_EQ(PonyMaker().hl, Value(text, "hl:"));
    EXPECT_EQ(PonyMaker().pe, Value(text, "eyes:"));
  }
  EXPECT_EQ(accessories.size(), 22u) << "accessories 21 and 22 are drawn too";
}

TEST_F(PlushMakersTest, EveryDrawnBunnyKeepsItsRangesAndFieldOrder) {
  OpenWithPlush();
  ResetRunRandom(7);
  BunnyMaker().randomRange = RunRandomRange();
  for (int draw = 0; draw < 300; ++draw) {
    const std::string text = BunnyMaker().RandomizeBunny();
    SCOPED_TRACE(text);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        text, m, std::regex(R"(\|type:bunny\|b:(\d+)\|o:(\d+)\|ha:(\d+)\|m:(\d+)\|a:(\d+)\|ma:(\d+))")));
    const int last[] = {36, 7, 19, 7, 9, 14};
    for (int k = 0; k < 6; ++k) {
      EXPECT_GE(std::stoi(m[k + 1]), 1);
      EXPECT_LE(std::stoi(m[k + 1]), last[k]);
      EXPECT_NE(m[k + 1].str()[0], '0');
    }
  }
  // The hand accessory is drawn before the mouth and written after it.
  BunnyMaker().randomRange = Scripted({5, 2, 11, 8, 6, 13});
  EXPECT_EQ(BunnyMaker().RandomizeBunny(), "|type:bunny|b:5|o:2|ha:11|m:6|a:8|ma:13");
  EXPECT_EQ(asked_, (std::vector<std::pair<int, int>>{{1, 36}, {1, 7}, {1, 19}, {1, 9}, {1, 7}, {1, 14}}));
}

// The pony's draws in their order, with the hair drawn inside the group drawn second.
TEST_F(PlushMakersTest, ThePonysDrawsComeInTheirOrder) {
  OpenWithPlush();
  PonyMaker().randomRange = Scripted({3, 2, 21, 4, 9, 7, 12, 5, 1});
  EXPECT_EQ(PonyMaker().RandomizePonyV1(), "|type:pony|b:3|h:3|ea:3|hl:9|hu:7|hr:5|eyes:4|ta:12|ac:21");
  EXPECT_EQ(asked_, (std::vector<std::pair<int, int>>{
                        {1, 7}, {1, 13}, {1, 22}, {1, 7}, {7, 12}, {7, 12}, {7, 12}, {4, 6}, {1, 149}}));
}

// The special look wins over the roll; otherwise 100 gives the one bonus, 61 the other, and the bonus
// is in the bag before the pony.
TEST_F(PlushMakersTest, TheBonusRollAndTheSpecialLook) {
  OpenWithPlush();
  const DataValues& values = *SceneRegistry()->dataValues.Get();
  struct Case {
    std::vector<int> draws;  // colour, group, accessory, eyes, left hair, top hair, tail, right hair, roll
    int bonus;               // 0 none
  };
  const Case cases[] = {
      {{1, 3, 12, 5, 17, 17, 16, 9, 100}, values.srp}, {{1, 3, 12, 5, 17, 17, 16, 9, 7}, values.srp},
      {{2, 3, 12, 5, 17, 17, 16, 9, 100}, values.rp},  {{2, 3, 12, 5, 17, 17, 16, 9, 61}, values.srp},
      {{2, 3, 12, 5, 17, 17, 16, 9, 62}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.draws));
    const SlotList before = Inventario::FullList(InventoryKind::kBag);
    PonyMaker().randomRange = Scripted(c.draws);
    PonyMaker().RandomizePonyV1();
    const SlotList& bag = Inventario::FullList(InventoryKind::kBag);
    if (c.bonus == 0) {
      EXPECT_EQ(bag, before);
      continue;
    }
    int units = 0, unitsBefore = 0;
    for (const NuevoSlotItem& slot : bag) units += slot.id() == c.bonus ? slot.quantity : 0;
    for (const NuevoSlotItem& slot : before) unitsBefore += slot.id() == c.bonus ? slot.quantity : 0;
    EXPECT_EQ(units, unitsBefore + 1);
  }
}

// One text, one figure: the bag slot, a chest entry and the room item show the same picture in each part.
TEST_F(PlushMakersTest, APlushTextPaintsTheSameFigureInTheBagAChestAndTheRoom) {
  ChestEntries entries;
  entries.ids = {kPonyPlush, kBunnyPlush};
  entries.contained = {kPony, kBunny};
  entries.quantity = {1, 1};
  SAVEDATA save = Furnished();
  save.misItems = {kPonyPlush, kBunnyPlush, kWoodenChest};
  save.miCantidadItems = {1, 1, 1};
  save.containedInventory = {kPony, kBunny, WriteChestContent(entries, "Plush")};
  save.tutorialHecho = true;
  StoreSave(save);
  OpenRoom("Room1");
  OpenBag();
  // Parts in the order body, head, ears, left hair, top hair, right hair, eyes, tail, accessory, and the
  // pictures the text names: the accessory 21 is the transparent one.
  const Pony& pony = PonyMaker();
  const std::vector<std::shared_ptr<engine::Sprite>> ponyShown = {
      pony.body[2],      pony.head[2], pony.ear[2],   pony.leftHair[8], pony.topHair[6],
      pony.rightHair[4], pony.eyes[3], pony.tail[11], pony.alpha};
  const int ponySlot[] = {3, 4, 7, 1, 6, 0, 5, 2, 8}, ponyRoom[] = {1, 2, 8, 3, 4, 5, 6, 0, 7};
  // Body, eyes, head accessory (8: none), middle-body (9: picture 8), hand (read in "|ha:8": picture 1),
  // mouth.
  const Bunny& bunny = BunnyMaker();
  const std::vector<std::shared_ptr<engine::Sprite>> bunnyShown = {
      bunny.body[11],         bunny.eyes[2], bunny.alpha, bunny.midBodyAccessory[7],
      bunny.handAccessory[0], bunny.mouth[4]};
  const int bunnySlot[] = {0, 1, 3, 5, 2, 4}, bunnyRoom[] = {0, 4, 1, 2, 3, 5};
  for (const auto& shown : ponyShown) ASSERT_NE(shown, nullptr);
  for (const auto& shown : bunnyShown) ASSERT_NE(shown, nullptr);

  engine::GameObject* ponyHandle = SlotHandleOf("Slot Panel", kPonyPlush);
  engine::GameObject* bunnyHandle = SlotHandleOf("Slot Panel", kBunnyPlush);
  ASSERT_NE(ponyHandle, nullptr);
  ASSERT_NE(bunnyHandle, nullptr);
  for (std::size_t k = 0; k < ponyShown.size(); ++k)
    EXPECT_EQ(SlotPicture(*ponyHandle, ponySlot[k]), ponyShown[k]) << "pony part " << k;
  for (std::size_t k = 0; k < bunnyShown.size(); ++k)
    EXPECT_EQ(SlotPicture(*bunnyHandle, bunnySlot[k]), bunnyShown[k]) << "bunny part " << k;

  engine::GameObject* chest = PullIntoRoom(kWoodenChest, {ScreenW() * 0.7f, ScreenH() * 0.5f});
  ASSERT_NE(chest, nullptr);
  OpenChestPanel(*chest);
  ASSERT_EQ(LiveSlots(), 2);
  for (std::size_t k = 0; k < ponyShown.size(); ++k)
    EXPECT_EQ(SlotPicture(*SlotOfEntry(0), ponySlot[k]), ponyShown[k]) << "chest pony part " << k;
  for (std::size_t k = 0; k < bunnyShown.size(); ++k)
    EXPECT_EQ(SlotPicture(*SlotOfEntry(1), bunnySlot[k]), bunnyShown[k]) << "chest bunny part " << k;
  TapChild("CloseBtn");

  engine::GameObject* ponyFigure = PullIntoRoom(kPonyPlush, {ScreenW() * 0.3f, ScreenH() * 0.5f});
  engine::GameObject* bunnyFigure = PullIntoRoom(kBunnyPlush, {ScreenW() * 0.5f, ScreenH() * 0.5f});
  ASSERT_NE(ponyFigure, nullptr);
  ASSERT_NE(bunnyFigure, nullptr);
  runtime->RunFrames(2);
  for (std::size_t k = 0; k < ponyShown.size(); ++k)
    EXPECT_EQ(RoomPicture(*ponyFigure, ponyRoom[k]), ponyShown[k]) << "room pony part " << k;
  for (std::size_t k = 0; k < bunnyShown.size(); ++k)
    EXPECT_EQ(RoomPicture(*bunnyFigure, bunnyRoom[k]), bunnyShown[k]) << "room bunny part " << k;
}

}  // namespace
}  // namespace game
