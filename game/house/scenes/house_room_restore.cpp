#include "game/house/scenes/house_room_restore.h"

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_restore.h"
#include "game/house/rooms/room_surface_restore.h"
#include "game/house/scenes/inventory_refill.h"
#include "game/items/catalogue/item_db.h"

namespace game {
namespace {

constexpr float kMissingMaterialWait = 2.0f;

// The darkness is built switched off, so it is looked for among inactive objects too.
engine::GameObject* Darkness(engine::Runtime& runtime) {
  engine::GameObject* found = nullptr;
  for (engine::GameObject* top : runtime.ActiveScene().rootObjects())
    if (!found && top->tag() == "Luz") found = top;
  return found;
}

void RestoreOwnRoom(engine::Runtime& runtime, engine::Behaviour& host, const RestorePlan& plan,
                    const nlohmann::json& tree) {
  const RoomRestoreScene scene{runtime.FindWithTag(kRoomItemContainerTag), runtime.FindWithTag("Wallpaper"),
                               runtime.FindWithTag("Floor")};
  auto itemOf = [](std::int32_t id) { return ItemDB::Catalogue().InitDatabaseItem(id); };
  const RoomContentsResult result = RestoreRoomContents(runtime, plan, tree, itemOf, scene, {});
  if (!result.restored) return;
  if (plan.surfaces && plan.area) {
    const RoomLayoutKeys keys = KeysOf(*plan.area, true);
    if (!keys.luz.empty()) ApplyLight(Darkness(runtime), SavedLight(tree, keys.luz));
  }
  if (result.wallpaper == SurfaceResult::kMaterialMissing)
    host.Invoke([] { RecoverFromMissingMaterial(); }, kMissingMaterialWait);
}

}  // namespace

void PosicionaItemsRoom(engine::Runtime& runtime, engine::Behaviour& host, const DataInicialization& data,
                        Inventario* inventario, int room) {
  if (!data.itemData) return;
  const RestorePlan plan = PlanRestore(room);
  if (plan.road == RestoreRoad::kNothing || plan.road == RestoreRoad::kVisitedRoom ||
      plan.road == RestoreRoad::kVisitedGarden)
    return;
  if (plan.road == RestoreRoad::kOwnRoom) RestoreOwnRoom(runtime, host, plan, *data.itemData);
  if (inventario) StartInventoryRefill(host, *inventario, data.itemData);
}

}  // namespace game
