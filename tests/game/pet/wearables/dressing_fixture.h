// The main room with the player's pet, and garments carried onto it as the clothes drag carries them:
// made under the room items, their slot behaviour switched on every frame, following a point.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/scenes/scene_names.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "game/pet/wearables/dressing_tools.h"
#include "game/pet/wearables/wearable_placement.h"
#include "game/registry/game_start.h"
#include "tests/game/house/house_fixture.h"

namespace game {

// Garments of the sample catalogue, one or two per slot.
namespace garment {
constexpr int kHat = 400, kTiara = 406, kGlasses = 415, kMask = 412, kPatch = 418, kWig = 409, kHoodie = 16,
              kSweater = 424, kSailorShirt = 421, kPants = 82, kCherryPants = 433, kShoes = 17, kTail = 442,
              kWings = 445, kWand = 448, kPotion = 451;
}  // namespace garment

class DressingFixture : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    ItemDB::Catalogue().Load(text.str());
  }
  void OpenRoom() {
    Open(scenes::kRoom1);
    // The pet wanders by its own draws; here it keeps to the same choices every run.
    if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
      controller->randomRange = [](int low, int) { return low; };
    runtime->RunFrames(3);
    pet = runtime->FindWithTag("Mascota");
    ASSERT_NE(pet, nullptr);
  }

  engine::Transform& Slot(const char* path) const { return *pet->transform().Find(path); }
  engine::GameObject* Worn(const char* path) const {
    engine::Transform& slot = Slot(path);
    return slot.childCount() > 0 ? &slot.GetChild(slot.childCount() - 1)->gameObject() : nullptr;
  }

  // A garment taken out of the closet under the finger, at `at` from the pet.
  engine::GameObject& Carry(int id, engine::Vector3 at = {0, 0.3f, 0}) {
    Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    EXPECT_NE(item, nullptr) << id;
    engine::GameObject* room = runtime->Find("ItemsInRoom");
    EXPECT_NE(room, nullptr);
    engine::GameObject& made =
        runtime->Instantiate(*item->ObjetoRoot(), pet->transform().position() + at, {}, &room->transform());
    StartDrag();
    return made;
  }
  // The finger holds a garment: the house's clothes drag says so.
  void StartDrag() {
    if (auto* drag = runtime->FindObjectOfType<DragDropClothesScript>()) drag->isMouseDragging = true;
  }
  bool Dragging() const {
    auto* drag = runtime->FindObjectOfType<DragDropClothesScript>();
    return drag && drag->isMouseDragging;
  }
  bool WornPanelShown() const {
    engine::GameObject* panel = FindAny("PanelPrendaExistente");
    return panel && panel->activeSelf();
  }
  // Frames of the drag: the garment's behaviour switched on; while it lies under the room items it follows
  // the point `at` from the pet. True once it is worn in `slot`.
  bool DragUntilWorn(engine::GameObject& garment, const char* slot, engine::Vector3 at = {0, 0.3f, 0}) {
    engine::Ref<engine::GameObject> held = &garment;
    for (int frame = 0; frame < 30; ++frame) {
      if (!held) return false;
      const bool worn = held->transform().parent() == &Slot(slot);
      if (auto* behaviour = held->GetComponent<PetWearable>()) behaviour->SetEnabled(true);
      if (!worn) held->transform().SetPosition(pet->transform().position() + at);
      runtime->Step();
      if (worn) return true;
    }
    return false;
  }
  // The finger lets go.
  void Release() {
    if (auto* drag = runtime->FindObjectOfType<DragDropClothesScript>()) drag->isMouseDragging = false;
    runtime->RunFrames(2);
  }
  engine::GameObject& PutOn(int id, const char* slot) {
    engine::GameObject& garment = Carry(id);
    EXPECT_TRUE(DragUntilWorn(garment, slot)) << id;
    Release();
    return garment;
  }
  // How many of item `id` the closet holds.
  static int InCloset(int id) {
    int count = 0;
    for (const NuevoSlotItem& slot : Inventario::nuevaListaClothes())
      if (slot.item && slot.item->ID == id) count += slot.quantity;
    return count;
  }
  static int Order(const engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sortingOrder() : -1000;
  }
  engine::Collider2D& PetBox() const { return *pet->GetComponent<engine::Collider2D>(); }

  engine::GameObject* pet = nullptr;
};

}  // namespace game
