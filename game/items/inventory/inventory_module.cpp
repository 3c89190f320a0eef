// The inventories: the bag, closet and pantry lists, their panels, slots, filters and search.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_tools.h"

namespace game {
namespace {

// The five ItemData types are the slot handles that BuildTemplates puts on the slot templates;
// HideTags and InventorySorting are added to the canvas object.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Inventario>("Inventario");
  registry.Register<HideTags>("HideTags");
  registry.Register<InventorySorting>("InventorySorting");
  registry.Register<ItemData>("ItemData");
  registry.Register<ItemDataCustom>("ItemDataCustom");
  registry.Register<ItemDataCloset>("ItemDataCloset");
  registry.Register<ItemDataClosetCustom>("ItemDataClosetCustom");
  registry.Register<ItemDataFood>("ItemDataFood");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("inventory", &ScriptManager::inventory);
}

}  // namespace

// The static constant is one object for the whole run, so the returned reference stays valid and
// repeated calls give the same module. It holds just the folder and the two registration
// functions, which do nothing until called.
const GameModule& InventoryModule() {
  static constexpr GameModule module{.folder = "items/inventory",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
