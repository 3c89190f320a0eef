// The main room furnished from a save with catalogue items, their templates and pictures taken from the
// content packages the build wrote, and a player's finger on the room.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/game/house/house_fixture.h"

namespace game::testing {

// Packaged items come from the build's item package; the app's own from its resource folders.
class BuiltItems : public ItemAssetSource {
 public:
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string& inventory,
                                                   const std::string& name) const override {
    const bool packaged = inventory.back() == '2';
    auto data = engine::assets::Resources::Load(packaged ? name : "Objetos/" + name,
                                                engine::assets::AssetKind::kTemplate);
    return data ? std::shared_ptr<engine::ObjectTemplate>(engine::ObjectTemplate::Parse(data->bytes))
                : nullptr;
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string&) const override {
    return nullptr;
  }
};

struct PlacedItem {
  std::int32_t id;
  engine::Vector2 at;
  float scale = 1;
  bool body = false;  // saved with a physics body switched on
};

template <class Base = HouseFixture>
class FurnishedRoom : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
    items_ = std::make_shared<engine::assets::Package>(
        "items", 1,
        engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                                 "/storage/Android33/items"));
    engine::assets::Resources::AddProvider(items_);
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream catalogue;
    catalogue << in.rdbuf();
    ItemDB::Catalogue().Clear();
    ItemDB::Catalogue().SetAssetSource(std::make_shared<BuiltItems>());
    ItemDB::Catalogue().Load(catalogue.str());
  }
  void TearDown() override {
    this->runtime.reset();
    ItemDB::Catalogue().Clear();
    ItemDB::Catalogue().SetAssetSource(std::make_shared<ItemAssetSource>());
    Base::TearDown();
  }

  // Stores a save whose main room holds `placed`, with the lights on or off, and opens the room.
  void OpenFurnished(const std::vector<PlacedItem>& placed, bool lightsOff = false) {
    SAVEDATA save;
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.tutorialHecho = true;
    save.Salud = save.Higiene = 90, save.Hambre = 90;  // a content pet, neither sad nor asking for food
    for (const PlacedItem& p : placed) {
      save.Room(1)->Items.push_back(p.id);
      save.Room(1)->Positions.push_back({p.at.x, p.at.y});
      save.Room(1)->Escalas.push_back({p.scale, p.scale});
    }
    if (std::any_of(placed.begin(), placed.end(), [](const PlacedItem& p) { return p.body; }))
      for (const PlacedItem& p : placed) save.Room(1)->Rigidbody.push_back(p.body);
    *save.LightOn(1) = lightsOff;
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
    this->Open("Room1");
    // The pet wanders by its own draws; here it keeps to the same choices every run.
    if (auto* controller = this->runtime->template FindObjectOfType<InteractuablePetController>())
      controller->randomRange = [](int low, int) { return low; };
  }

  // The player's finger down and up on a world point of the room.
  void TapWorld(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    this->input->Inject([s](engine::InputState& state) { state.PointerDown(0, {s.x, s.y}); });
    this->runtime->Step();
    this->input->Inject([s](engine::InputState& state) { state.PointerUp(0, {s.x, s.y}); });
    this->runtime->Step();
  }
  void RunSeconds(float seconds) { this->runtime->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  // The room item made from catalogue item `id`.
  engine::GameObject* RoomItem(std::int32_t id) {
    engine::GameObject* container = this->runtime->FindWithTag("RoomItemContainer");
    for (int i = 0; container && i < container->transform().childCount(); ++i) {
      engine::GameObject& item = container->transform().GetChild(i)->gameObject();
      if (auto* info = item.GetComponent<ObjetoInfo>(); info && info->ID == id) return &item;
    }
    return nullptr;
  }

 private:
  std::shared_ptr<engine::assets::Package> items_;
};

}  // namespace game::testing
