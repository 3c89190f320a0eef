// The inventory modes dim exactly the room items the open mode does not handle, by layer, and closing
// gives every part its full colour back.
#include "game/house/inventory/mode_dimming.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/editor/containable_custom_item.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// Paints a small room with each of the three dimming functions and compares the colours part by
// part, then restores them and checks that what was dimmed is white again. The fixture builds the
// items on chosen layers and depths and records each painted object by name, so the tests can look
// a part up without walking the tree. Resetting to a known colour must come before each mode,
// since the restore leaves white behind and not the first colour. Two further tests change a layer
// or name a glowing piece before they dim.
constexpr Color kFull{1, 1, 1, 1}, kDim{1, 1, 1, 0.4f}, kCare = kCareOwnPictureColor;
// Differs from the white and the dimmed white, so a part that was skipped can be told from one
// that was painted or restored.
constexpr Color kUntouched{0.9f, 0.8f, 0.7f, 1};  // a part's colour before any mode opens

// A small room: food, a pet-layer item, a usable seat with parts six levels deep, a snow globe's
// content, a plain item and a custom item.
class ModeDimmingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    room = &runtime.CreateObject("ItemsInRoom");
    Item("food", kFoodLayer);
    GameObject& petItem = Item("petItem", kPetLayer);
    Part(petItem, "petItem/child");
    GameObject& seat = Item("seat", kUsableFurnitureLayer);
    GameObject* at = &seat;
    // Each pass hangs the new part under the previous one, giving a single chain six deep. The
    // slash is only part of the object's name and of its key in the map; it is not a path to
    // search.
    for (int level = 1; level <= 6; ++level) at = &Part(*at, "seat/" + std::to_string(level));
    GameObject& globe = Item("globe", kSnowGlobeContentLayer);
    Part(globe, "globe/child");
    GameObject& plain = Item("plain", 0);
    Part(plain, "plain/child");
    GameObject& custom = Item("custom", kUsableFurnitureLayer);
    // The type is set on the component before any dimming runs. Below it the chain has four
    // levels, enough to compare the third with the fourth.
    custom.AddComponent<ContainableCustomItem>().typeOf = "customDisplay";
    at = &custom;
    for (int level = 1; level <= 4; ++level) at = &Part(*at, "custom/" + std::to_string(level));
  }

  GameObject& Item(const std::string& name, int layer) {
    GameObject& item = runtime.CreateObject(name, &room->transform());
    item.SetLayer(layer);
    Paintable(item, name);
    return item;
  }
  GameObject& Part(GameObject& parent, const std::string& name) {
    GameObject& part = runtime.CreateObject(name, &parent.transform());
    Paintable(part, name);
    return part;
  }
  void Paintable(GameObject& object, const std::string& name) {
    object.AddComponent<engine::SpriteRenderer>().SetColor(kUntouched);
    // Names must be unique: a second object under the same name would replace the first here, and
    // the first would then miss the reset between modes.
    parts[name] = &object;
  }
  Color ColorOf(const std::string& name) {
    return parts.at(name)->GetComponent<engine::SpriteRenderer>()->color();
  }

  engine::Runtime runtime;
  GameObject* room = nullptr;
  std::map<std::string, GameObject*> parts;
  // No glow predicate to begin with, so nothing counts as glowing until a test assigns one.
  ModeColors colors{kDim, kFull, nullptr};
};

// One part and its colour after each mode. Parts with no row, such as seat/2, are painted but not
// checked.
struct Expected {
  std::string part;
  Color edit, dressing, care;
};

TEST_F(ModeDimmingTest, EachModeDimsItsLayersAndClosingRestoresEveryColourItTouched) {
  const std::vector<Expected> table = {
      {"food", kDim, kDim, kUntouched},
      {"petItem", kDim, kUntouched, kDim},
      {"petItem/child", kDim, kUntouched, kDim},
      {"seat", kUntouched, kDim, kCare},
      {"seat/1", kUntouched, kDim, kDim},
      {"seat/4", kUntouched, kDim, kDim},
      {"seat/5", kUntouched, kDim, kDim},
      {"seat/6", kUntouched, kUntouched, kUntouched},  // deeper than five levels
      {"globe", kUntouched, kDim, kCare},
      {"globe/child", kUntouched, kDim, kDim},
      {"plain", kUntouched, kUntouched, kUntouched},
      {"plain/child", kUntouched, kUntouched, kUntouched},
      {"custom/3", kUntouched, kDim, kDim},
      {"custom/4", kUntouched, kUntouched, kUntouched},  // a custom item keeps its fourth level
  };
  // The order matters: index 0, 1 or 2 also picks the edit, dressing or care column below.
  const std::pair<const char*, void (*)(GameObject&, const ModeColors&)> modes[] = {
      {"edit", DimEditMode}, {"dressing", DimDressingMode}, {"care", DimCareMode}};
  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE(modes[m].first);
    // Without this reset the white left by the previous restore would fail the rows that expect an
    // untouched part.
    for (auto& [name, part] : parts) part->GetComponent<engine::SpriteRenderer>()->SetColor(kUntouched);
    modes[m].second(*room, colors);
    for (const Expected& row : table) {
      const Color want = m == 0 ? row.edit : m == 1 ? row.dressing : row.care;
      EXPECT_EQ(ColorOf(row.part), want) << row.part;
    }
    RestoreColors(*room, colors);
    for (const Expected& row : table) {
      const Color want = m == 0 ? row.edit : m == 1 ? row.dressing : row.care;
      // Food in the edit mode goes from the untouched colour to dim and then to white, not back to
      // where it began. Rows the mode left alone are skipped, so nothing is claimed about the
      // restore there.
      if (!(want == kUntouched)) {
        EXPECT_EQ(ColorOf(row.part), kFull) << "restored " << row.part;
      }
    }
  }
}

TEST_F(ModeDimmingTest, APartUnderASecondLevelPartOnThePetLayerKeepsItsColourAtTheFourthLevel) {
  GameObject& seat = *parts.at("seat");
  // The changed part is the second level, while the one that keeps its colour is two levels below
  // it, at the fourth.
  parts.at("seat/2")->SetLayer(kPetLayer);
  DimDressingMode(*room, colors);
  EXPECT_EQ(ColorOf("seat/3"), kDim);
  EXPECT_EQ(ColorOf("seat/4"), kUntouched);
  EXPECT_EQ(ColorOf("seat/5"), kDim);
  // The seat still qualifies for the deep walk, which fits the fifth level being dimmed although
  // the fourth is passed over.
  EXPECT_TRUE(TakesDeepWalk(seat));
}

// A glowing piece stays lit in the dark: its pictures keep the full colour while the room dims.
TEST_F(ModeDimmingTest, TheGlowingPiecesOfAnItemKeepTheirFullColour) {
  GameObject& lamp = Item("lamp", kUsableFurnitureLayer);
  Part(lamp, "lamp/base");
  GameObject& holder = Part(lamp, "lamp/holder");
  Part(holder, "lamp/holder/other");
  GameObject& glow = Part(holder, "lamp/glow");
  GameObject& piece = Part(glow, "lamp/glow/piece");
  GameObject& lit = Part(piece, "lamp/glow/piece/lit");
  Part(lit, "lamp/glow/piece/lit/part");
  Part(glow, "lamp/glow/second");
  // The other part was made first, so the glowing piece stands at index 1 until this moves it to
  // 0. It has to happen before the dimming, which reads the order of the children.
  holder.transform().GetChild(1)->SetSiblingIndex(0);  // the glowing piece is the holder's first child
  // Picks the one object by its address, so neither its name nor a component decides the result.
  colors.glows = [&glow](const GameObject& object) { return &object == &glow; };
  DimDressingMode(*room, colors);
  EXPECT_EQ(ColorOf("lamp"), kDim);
  // The direct children of the glowing piece end up white, not in their starting colour, so they
  // are painted and not merely skipped. One level further down the dimming applies again.
  EXPECT_EQ(ColorOf("lamp/glow/piece"), kFull);
  EXPECT_EQ(ColorOf("lamp/glow/second"), kFull);
  EXPECT_EQ(ColorOf("lamp/glow/piece/lit"), kDim);
  EXPECT_EQ(ColorOf("lamp/glow/piece/lit/part"), kDim);
}

}  // namespace
}  // namespace game
