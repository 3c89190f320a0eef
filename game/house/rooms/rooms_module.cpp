// The house rooms: the save road's house share, the room capture, the surfaces, the doors, the
// furniture the pet meets and the navigation.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/animated_chair.h"
#include "game/house/rooms/doors.h"
#include "game/house/rooms/furniture.h"
#include "game/house/rooms/item_resize.h"
#include "game/house/rooms/light_reactors.h"
#include "game/house/rooms/room_layout_copy.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/house/rooms/surface_controllers.h"
#include "game/house/rooms/timed_furniture.h"
#include "game/items/inventory/inventario.h"

namespace game {

namespace {

// Each string is the key its class is stored under, and it is plain text: renaming a C++ class
// leaves the key as it was, and changing the string changes the key. Families with several classes
// register theirs in functions of their own, so a new timed item is added there and not here.
void RegisterComponents(engine::ComponentRegistry& components) {
  components.Register<DataInicialization>("DataInicialization");
  components.Register<RoomSaving>("RoomSaving");
  components.Register<RoomNavigation>("RoomNavigation");
  components.Register<Wallpaper>("Wallpaper");
  components.Register<Floor>("Floor");
  components.Register<WelcomeMat>("WelcomeMat");
  components.Register<ContainableCustomItem>("ContainableCustomItem");
  components.Register<DirtPlot>("DirtPlot");
  RegisterDoorComponents(components);
  RegisterFurnitureComponents(components);
  // The kind functions take no registry, because they fill a table apart from the components. The
  // timed one, for example, adds the tap action of "ClickToAnimate".
  RegisterFurnitureKinds();
  RegisterAnimatedChair(components);
  RegisterAnimatedChairKind();
  RegisterLightReactorComponents(components);
  RegisterTimedFurnitureComponents(components);
  RegisterTimedFurnitureKinds();
  RegisterSurfaceControllers(components);
  RegisterItemResize(components);
}

// A pointer to member names a field of ScriptManager without needing an object, so this can run
// before a ScriptManager exists.
void RegisterManagers() {
  ScriptManager::RegisterManager("dataInit", &ScriptManager::dataInit);
  ScriptManager::RegisterManager("roomSaving", &ScriptManager::roomSaving);
  ScriptManager::RegisterManager("roomNavigation", &ScriptManager::roomNavigation);
}

}  // namespace

const GameModule& RoomsModule() {
  // Static storage keeps the returned reference valid after the call. The module only holds the
  // two function pointers; nothing is registered until they are called.
  static constexpr GameModule module{.folder = "house/rooms",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
