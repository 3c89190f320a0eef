// A house scene with the sample catalogue (its Ocean Lamp made stackable), a stored save and room items
// laid into the room by hand: what the inventory modes, the emptying and the search work on.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/registry/game_start.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/source_files.h"

namespace game::testing {

// Items of the sample catalogue.
constexpr int kOceanLamp = 139, kCandyShelf = 118, kWoodenChest = 30330, kMagicHatGlobe = 30335;
constexpr int kTinyCrownHat = 36460, kGlassOfWater = 15, kHoodie = 16;

class InventoryHouseTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    NewRun();
  }

  // What a fresh start of the game leaves: every run state reset, the language and the catalogue loaded
  // again.
  static void NewRun() {
    ResetRunState();
    GameManager::Current().savingTip = true;  // as the house fixture: the tip would cover later taps
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    nlohmann::json catalogue = nlohmann::json::parse(in);
    for (nlohmann::json& entry : catalogue)
      if (entry["id"] == kOceanLamp) entry["stackable"] = true;
    ItemDB::Catalogue().Load(catalogue.dump());
  }
  static void StoreSave(const SAVEDATA& save) {
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
  }
  static SAVEDATA StoredSave() {
    return ReadSaveJson(
        DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey), GameSettings::DataKey()));
  }

  engine::GameObject& Room() const { return *runtime->FindWithTag("RoomItemContainer"); }

  // A room item as a template makes it: its info, picture, body and box collider.
  engine::GameObject& RoomItem(int id, const std::string& name, int inventoryType,
                               engine::Transform* parent = nullptr) {
    engine::GameObject& item = runtime->CreateObject(name, parent ? parent : &Room().transform());
    auto& info = item.AddComponent<ObjetoInfo>();
    info.ID = id;
    info.nombre = name;
    info.inventoryType = inventoryType;
    item.SetTag("ObjetoDeJuego");
    item.AddComponent<engine::SpriteRenderer>();
    item.AddComponent<engine::Rigidbody2D>();
    item.AddComponent<engine::BoxCollider2D>();
    return item;
  }
  engine::GameObject& CustomItem(int id, const std::string& name, int inventoryType, const std::string& kind,
                                 const std::string& contained) {
    engine::GameObject& item = RoomItem(id, name, inventoryType);
    auto& content = item.AddComponent<ContainableCustomItem>();
    content.typeOf = kind;
    content.contained = contained;
    return item;
  }
  // A shelf whose "Collider" holder carries what stands on it.
  engine::GameObject& Shelf(engine::GameObject*& holder) {
    engine::GameObject& shelf = CustomItem(kCandyShelf, "Candy Shelf", 1, "shelf", "");
    holder = &runtime->CreateObject("Collider", &shelf.transform());
    return shelf;
  }

  static engine::RigidbodyType2D Body(const engine::GameObject& item) {
    return item.GetComponent<engine::Rigidbody2D>()->bodyType();
  }
  static bool Touchable(const engine::GameObject& item) {
    return item.GetComponent<engine::BoxCollider2D>()->enabled();
  }
  static const NuevoSlotItem* SlotOf(const SlotList& list, int id) {
    for (const NuevoSlotItem& slot : list)
      if (slot.id() == id) return &slot;
    return nullptr;
  }
};

}  // namespace game::testing
