// The room editor: the slot drags of the bag and the pantry, the room item and food movers, and the
// petting and washing tools.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/closet_slot_drags.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_items_ui_controller.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/fish.h"
#include "game/house/editor/item_data_care.h"
#include "game/house/editor/loot_box.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/radial_slider.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/house/editor/wig_dye.h"
#include "game/pet/life/food.h"
#include "game/pet/look/outfit_restore.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"

namespace game {
namespace {

// Pairs each component type with the name it is registered under. The name is a separate string,
// so renaming a class does not rename its registration, and a new editor component needs its own
// line here.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<DragDropScript>("DragDropScript");
  registry.Register<DragDropFood>("DragDropFood");
  registry.Register<CustomLayer>("CustomLayer");
  registry.Register<ItemDataCare>("ItemDataCare");
  registry.Register<PanelPropertiesObject>("PanelPropertiesObject");
  registry.Register<RadialSlider>("RadialSlider");
  registry.Register<Fish>("Fish");
  registry.Register<FishTank>("FishTank");
  registry.Register<WigDye>("WigDye");
  registry.Register<CustomItemsUIController>("CustomItemsUIController");
  registry.Register<SphereData>("SphereData");
  registry.Register<LootBox>("LootBox");
  registry.Register<CustomLootBoxSwitch>("CustomLootBoxSwitch");
  registry.Register<CustomLootBox>("CustomLootBox");
}

// Each entry ties a name to a pointer to a ScriptManager member, not to an object, so it holds for
// whichever registry a scene has. The editor reads these members back through SceneRegistry, as
// Tools does with customLayer and FoodMoverDragging with dragDropFoodScript.
void RegisterManagers() {
  ScriptManager::RegisterManager("dragDropScript", &ScriptManager::dragDropScript);
  ScriptManager::RegisterManager("dragDropFoodScript", &ScriptManager::dragDropFoodScript);
  ScriptManager::RegisterManager("dragDropClothesScript", &ScriptManager::dragDropClothesScript);
  ScriptManager::RegisterManager("customLayer", &ScriptManager::customLayer);
  ScriptManager::RegisterManager("customItemUIController", &ScriptManager::customItemUIController);
  // The custom loot box brings its own registration function, so its entry is kept with that
  // class.
  CustomLootBox::Register();
}

}  // namespace

// The record is a constant with static lifetime, so the returned reference stays valid for the
// whole run. It holds function pointers; asking for the module registers nothing until those are
// called.
const GameModule& EditorModule() {
  static constexpr GameModule module{.folder = "house/editor",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
