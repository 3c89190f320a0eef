// A furnished house scene whose bag also holds a named custom chest, a display and a pony, with the item
// packages loaded, and the steps a player takes with the chest: pull items into the room, drag them onto
// the chest, open its panel and tap its slots and buttons.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/loot_box.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {

inline constexpr int kWoodenChest = 30330, kLedDisplay = 50020, kPonyPlush = 400000;
inline constexpr const char* kToysChest = "|type:customLootBox|name:Toys|";
inline constexpr const char* kDisplayText = "|type:customDisplay|t:Hello";
inline constexpr const char* kPonyText = "|type:pony|b:3|h:3|ea:3|hl:7|hu:9|hr:4|eyes:2|ta:8|ac:5";

class ChestFixture : public EditorFixture {
 protected:
  // The chests, fish tanks and globes come with the downloaded item packages.
  void SetUp() override {
    EditorFixture::SetUp();
    const std::filesystem::path storage =
        std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    const auto load = [&](const char* name) {
      return std::make_shared<engine::assets::Package>(
          name, 1, engine::assets::PackageArchive::FromFile(storage / name));
    };
    ItemDB::itemIcons() = load("icons");
    ItemDB::bundleDecoration() = load("items");
    ItemDB::bundleClothes() = load("clothes");
  }
  void TearDown() override {
    EditorFixture::TearDown();
    ItemDB::itemIcons().reset();
    ItemDB::bundleDecoration().reset();
    ItemDB::bundleClothes().reset();
  }

  // The furnished bag with a named chest, a display and a pony plush in it as well.
  static SAVEDATA WithChest() {
    SAVEDATA save = Furnished();
    save.misItems.insert(save.misItems.end(), {kWoodenChest, kLedDisplay, kPonyPlush});
    save.miCantidadItems.insert(save.miCantidadItems.end(), {1, 1, 1});
    save.containedInventory = {"", "", "", kToysChest, kDisplayText, kPonyText};
    return save;
  }

  // Touches the room item where it stands and lets it go at `to`, resting there a few frames first.
  void DragItemTo(engine::GameObject& item, engine::Vector2 to) {
    const engine::Vector2 from = ScreenOfWorld(item.transform().position());
    Press(from);
    MoveTo({from.x + 10, from.y + 10});
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveTo(to, 6);
    Release(to);
    runtime->RunFrames(2);
  }
  void TapObject(engine::GameObject& element) {
    const engine::Vector2 at = ScreenOfElement(element);
    Press(at);
    Release(at);
    runtime->RunFrames(1);
  }
  void TapChild(std::string_view path) {
    engine::Transform* found = Panel().customLootBox->transform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    TapObject(found->gameObject());
  }
  CustomLootBox& Panel() const { return *SceneRegistry()->lootBox.Get(); }
  engine::Transform& Slots() const { return Panel().containerGO->transform(); }
  // The panel slot standing for entry `k`.
  engine::GameObject* SlotOfEntry(int k) const {
    for (int i = 0; i < Slots().childCount(); ++i) {
      auto* mark = Slots().GetChild(i)->gameObject().GetComponent<ChestSlot>();
      if (mark && mark->entry == k) return &Slots().GetChild(i)->GetChild(0)->gameObject();
    }
    return nullptr;
  }
  int LiveSlots() const {
    int n = 0;
    for (int i = 0; i < Slots().childCount(); ++i) {
      auto* mark = Slots().GetChild(i)->gameObject().GetComponent<ChestSlot>();
      if (mark && mark->entry >= 0) ++n;
    }
    return n;
  }
  engine::GameObject* ChestInRoom() const {
    for (int i = 0; i < RoomItems().childCount(); ++i) {
      engine::GameObject& item = RoomItems().GetChild(i)->gameObject();
      if (item.GetComponent<LootBox>()) return &item;
    }
    return nullptr;
  }
  // Touches the chest so that its open button shows, and opens the panel with it.
  void OpenChestPanel(engine::GameObject& chest) {
    const engine::Vector2 at = ScreenOfWorld(chest.transform().position());
    Press(at);
    Release(at);
    runtime->RunFrames(2);
    ASSERT_TRUE(Panel().botonOpenLootBox->activeSelf());
    TapObject(*Panel().botonOpenLootBox.Get());
  }
  std::string NameOnChest(engine::GameObject& chest) const {
    // The name plate is child 2; its child 0 holds the shadow and then the name.
    engine::Transform* plate = chest.transform().childCount() > 2 ? chest.transform().GetChild(2) : nullptr;
    engine::Transform* labels = plate && plate->childCount() > 0 ? plate->GetChild(0) : nullptr;
    engine::Transform* label = labels && labels->childCount() > 1 ? labels->GetChild(1) : nullptr;
    auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
  }
};

}  // namespace game
