// A small house canvas with the three inventory panels, a catalogue of made-up items and a player's
// taps and typing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_panels.h"
#include "game/registry/game_start.h"

namespace game::testing {

// Item pictures from the app's resources by icon name; no templates.
class IconsOnly : public ItemAssetSource {
 public:
  explicit IconsOnly(bool withPictures) : withPictures_(withPictures) {}
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string& name) const override;
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string&) const override {
    return nullptr;
  }

 private:
  bool withPictures_;
};

struct CatalogueEntry {
  int id;
  std::string name;
  std::string inventory;
  bool stackable = false;
  int sType = 1;
  std::string icon = "WhiteCushionedChairIcon";
};

// The items the tests name: categories, stacking, custom kinds and the pony maker's bonus items.
std::vector<CatalogueEntry> StandardItems();
void LoadCatalogue(const std::vector<CatalogueEntry>& entries, bool withPictures = false);
// Back to a clean run: no catalogue, empty lists.
void ForgetCatalogue();

class InventoryStage {
 public:
  explicit InventoryStage(std::unique_ptr<engine::RenderBackend> backend = nullptr,
                          bool withPictures = false);
  ~InventoryStage();

  Inventario& inventory() { return *inventario_; }
  DataValues& values() { return *values_; }
  engine::GameObject& panel(InventoryKind kind);
  engine::GameObject& canvas() { return *canvas_; }

  // What the inventory modes do when they open a panel: page 1 of the whole list.
  void Open(InventoryKind kind);
  // The slot objects on show, in page order, and the names of their items.
  std::vector<engine::GameObject*> SlotObjects(InventoryKind kind);
  std::vector<std::string> NamesOnShow(InventoryKind kind);

  void Tap(engine::GameObject& target);
  void TapPath(const std::string& pathUnderCanvas);
  void Type(const std::string& text);
  void Step(int frames = 1) { runtime_.RunFrames(frames); }
  engine::Runtime& runtime() { return runtime_; }

 private:
  void Pointer(bool down, engine::Vector2 at);

  engine::Runtime runtime_;
  engine::InputSystem* input_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  Inventario* inventario_ = nullptr;
  DataValues* values_ = nullptr;
};

}  // namespace game::testing
