// A player with 15 star coins walks to the DIY floor, taps the "I Love" shirt, tries a blocked word (refused,
// nothing paid), types "Mochi" and buys; at home the shirt is in the closet with its word, and dressed on
// the pet from the closet it prints "Mochi".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "tests/e2e/shop_walk.h"

namespace e2e {
namespace {

// One continuous visit drives the shop, the walk home and the closet through taps, typing and a
// drag, and each stage needs the state left by the one before. The helpers read the results back
// from the live clothes list and the scene's objects. The word is followed through the shop's
// preview, the closet, the stored save and finally the texts under the pet's top.
constexpr int kILoveShirt = 38332;
// Bars separate the fields of this text, so a bar inside the player's word would break it up.
constexpr const char* kMochiShirt = "|type:customShirt|t:Mochi";

class CustomGarmentRoad : public ShopWalk {
 protected:
  CustomGarmentRoad() : ShopWalk("custom-garment-road") {}
  // The extra step gives the panel a frame to react before the next tap or check.
  void TypeWord(std::string_view word) {
    driver_.Type(*Runtime().Find("CanvasCompras"), "InputCustomShirt", word);
    Runtime().Step();
  }
  // Gives one entry per slot, so comparing the whole list also catches a second slot with the same
  // shirt.
  static std::vector<std::string> ShirtsInTheCloset() {
    std::vector<std::string> shirts;
    for (const auto& slot : game::Inventario::nuevaListaClothes())
      if (slot.id() == kILoveShirt) shirts.push_back(slot.contained);
    return shirts;
  }
  // Returns the draggable handle inside the slot, not the slot itself, or null when the panel is
  // not shown or no slot holds the item. Empty slots have no child and are skipped before
  // GetChild(0).
  engine::GameObject* ClosetSlotOf(int id) {
    engine::GameObject* panel = Shown("Slot Clothes Panel");
    if (!panel) return nullptr;
    for (int i = 0; i < panel->transform().childCount(); ++i) {
      engine::Transform* slot = panel->transform().GetChild(i);
      if (slot->childCount() == 0) continue;
      auto* handle = slot->GetChild(0)->gameObject().GetComponent<game::SlotHandle>();
      if (handle && handle->item && handle->item->ID == id) return &handle->gameObject();
    }
    return nullptr;
  }
  // Every text drawn on the object or below it.
  static std::vector<std::string> TextsOn(engine::GameObject& object) {
    // The object's own text comes first, then each child's subtree in order. Inactive objects are
    // included, since nothing here looks at whether they are shown.
    std::vector<std::string> texts;
    if (const auto* text = object.GetComponent<engine::Text>()) texts.push_back(text->text());
    for (int i = 0; i < object.transform().childCount(); ++i)
      for (std::string& below : TextsOn(object.transform().GetChild(i)->gameObject())) texts.push_back(below);
    return texts;
  }
};

TEST_F(CustomGarmentRoad, AShirtWithThePlayersWordIsBoughtWornAndPrintsTheWord) {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("noa", 0, 15));
  ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToDIY", "DIY"));
  EXPECT_EQ(Text("StarCoinsText"), "15");
  TapItem(kILoveShirt);
  ASSERT_NE(Shown("BuyPanelCustomTop"), nullptr);

  TypeWord("stupid");
  TapShown("ComprarCustom");
  EXPECT_TRUE(Shown("ProhibitedWord") != nullptr);
  EXPECT_TRUE(Shown("BuyPanelCustomTop") != nullptr);
  // A second passes before the coins are read, so a charge that arrives late would be seen too.
  driver_.game().RunFor(1);
  EXPECT_EQ(Text("StarCoinsText"), "15") << "a refused word costs nothing";

  // The same field is typed again after the refusal: the warning must go, and "Mo|chi" must arrive
  // as "Mochi".
  TypeWord("Mo|chi");
  EXPECT_FALSE(Shown("ProhibitedWord") != nullptr);
  EXPECT_EQ(Text("CamisaText"), "Mochi") << "no bar reaches the shirt";
  TapShown("ComprarCustom");
  driver_.game().RunFor(1);
  EXPECT_FALSE(Shown("BuyPanelCustomTop") != nullptr);
  EXPECT_EQ(Text("StarCoinsText"), "0");

  ASSERT_NO_FATAL_FAILURE(WalkHome());
  EXPECT_EQ(ShirtsInTheCloset(), std::vector<std::string>{kMochiShirt});
  const game::SAVEDATA saved = StoredSave();
  EXPECT_EQ(saved.PremiumCoins, 0);
  EXPECT_TRUE(saved.itemsBought.empty());
  // Item numbers and texts are paired by index, so the loop below needs both lists to be equally
  // long.
  ASSERT_EQ(saved.miRopa.size(), saved.containedClothes.size());
  bool stored = false;
  for (std::size_t i = 0; i < saved.miRopa.size(); ++i)
    stored = stored || (saved.miRopa[i] == kILoveShirt && saved.containedClothes[i] == kMochiShirt);
  EXPECT_TRUE(stored) << "the save keeps the shirt with its word";

  // Out of the closet, up out of the bar and onto the pet.
  driver_.Tap("ClosetButton");
  driver_.game().RunFor(0.5f);
  engine::GameObject* handle = ClosetSlotOf(kILoveShirt);
  ASSERT_NE(handle, nullptr);
  engine::GameObject* pet = Runtime().FindWithTag("Mascota");
  ASSERT_NE(pet, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle);
  // The drag first moves 15 pixels up, then straight up to 80 above this line, and only then
  // across to the pet. On a screen 1100 high the line is at 200 and the turn at 280. The last
  // point is repeated so the pointer rests on the pet before the drag ends.
  const float barLine = static_cast<float>(engine::Screen::height()) / 5.5f;
  const engine::Vector2 onThePet = ScreenOfWorld(pet->transform().position() + engine::Vector3{0, 0.3f, 0});
  Drag({slot, {slot.x, slot.y + 15}, {slot.x, barLine + 80}, onThePet, onThePet, onThePet});
  driver_.game().RunFor(0.2f);
  engine::Transform* topSlot = pet->transform().Find("PetTop/PetTopCloth");
  ASSERT_NE(topSlot, nullptr);
  // Exactly one child also makes the GetChild(0) below valid.
  ASSERT_EQ(topSlot->childCount(), 1) << "the pet wears the shirt";
  const std::vector<std::string> printed = TextsOn(topSlot->GetChild(0)->gameObject());
  EXPECT_NE(std::find(printed.begin(), printed.end(), "Mochi"), printed.end());
  // Wearing the shirt moves it out of the closet; a copy left behind would mean it had been
  // doubled.
  EXPECT_TRUE(ShirtsInTheCloset().empty());
}

}  // namespace
}  // namespace e2e
