/*
 * Turns a room number into a plan, then runs the one loader that fits the plan's road. The room
 * and garden loaders share a pattern: choose the save tree, let RestoreRoomContents fill the
 * scene, then run PetSteps. They differ in which tree they read and in what follows the contents,
 * such as light, plots or visit steps. The context carries both trees and the pet's objects, and
 * the player's own tree is needed even on a visit.
 */
#include "game/house/scenes/house_room_restore.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/plot_restore.h"
#include "game/house/rooms/room_surface_restore.h"
#include "game/house/rooms/room_table.h"
#include "game/house/scenes/inventory_refill.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/visited_home.h"
#include "game/pet/look/house_pet_look.h"
#include "game/progress/pet_achievements.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

// Seconds between finding the wallpaper material missing and calling RecoverFromMissingMaterial.
constexpr float kMissingMaterialWait = 2.0f;

// The darkness is built switched off, so it is looked for among inactive objects too.
engine::GameObject* Darkness(engine::Runtime& runtime) {
  // Only root objects are looked at, so the darkness must stay at the top of the scene. With
  // several tagged "Luz" the first wins; with none the result is null.
  engine::GameObject* found = nullptr;
  for (engine::GameObject* top : runtime.ActiveScene().rootObjects())
    if (!found && top->tag() == "Luz") found = top;
  return found;
}

Item* CatalogueItem(std::int32_t id) {
  return ItemDB::Catalogue().InitDatabaseItem(id);
}

// The scene builder tags surfaces without saved keys "NotWallpaper" and "NotFloor", so these
// searches pass them over.
RoomRestoreScene SceneOf(engine::Runtime& runtime, bool garden) {
  return {runtime.FindWithTag(kRoomItemContainerTag),
          runtime.FindWithTag(garden ? "GardenWallpaper" : "Wallpaper"),
          runtime.FindWithTag(garden ? "GardenFloor" : "Floor")};
}

// ChecaAnatomia, CargaInventario, CargaCloset, CargaComida, CargaRopa: always the player's own pet.
void PetSteps(engine::Behaviour& host, const RoomRestoreContext& context) {
  // Each step depends on its own pointer, so a scene without a pet look still refills the
  // inventory. The face is laid out before the outfit is loaded.
  if (context.petLook) context.petLook->ChecaAnatomia();
  if (context.inventario && context.ownTree) StartInventoryRefill(host, *context.inventario, context.ownTree);
  if (context.petLook) context.petLook->CargaRopa();
}

// A plan without surfaces or area, or an area with no light key, leaves the darkness as the scene
// built it, which is hidden.
void ApplySavedLight(engine::Runtime& runtime, const RestorePlan& plan, const nlohmann::json& tree) {
  if (!plan.surfaces || !plan.area) return;
  const RoomLayoutKeys keys = KeysOf(*plan.area, true);
  if (!keys.luz.empty()) ApplyLight(Darkness(runtime), SavedLight(tree, keys.luz));
}

PlaceOptions Placing(const RoomRestoreContext& context) {
  PlaceOptions options;
  options.bounceMaterial = context.bounceMaterial;
  return options;
}

// `CargarRoomLocal`.
void CargarRoomLocal(engine::Runtime& runtime, engine::Behaviour& host, const RestorePlan& plan,
                     const RoomRestoreContext& context) {
  // PosicionaItemsRoom has already returned if the own tree is null, so the loaders can
  // dereference it.
  const nlohmann::json& tree = *context.ownTree;
  const RoomContentsResult result =
      RestoreRoomContents(runtime, plan, tree, CatalogueItem, SceneOf(runtime, false), Placing(context));
  // Saved light is applied only when the contents were restored; the visited room applies it
  // without this test.
  if (result.restored) ApplySavedLight(runtime, plan, tree);
  PetSteps(host, context);
  if (result.wallpaper == SurfaceResult::kMaterialMissing)
    host.Invoke([] { RecoverFromMissingMaterial(); }, kMissingMaterialWait);
}

// `CargarRoomForanea`: the visited save has no item-key test, no height limits and no worn-type
// bodies; a missing visited save is an empty room.
void CargarRoomForanea(engine::Runtime& runtime, engine::Behaviour& host, const RestorePlan& plan,
                       const RoomRestoreContext& context) {
  // Static, so the reference taken below stays valid when there is no visited save.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const nlohmann::json& tree = context.visitedTree ? *context.visitedTree : kEmpty;
  RestoreRoomContents(runtime, plan, tree, CatalogueItem, SceneOf(runtime, false), Placing(context));
  PetSteps(host, context);
  GameManager& gm = GameManager::Current();
  // The visit steps follow the contents, and each has its own flag: either can run without the
  // other. An unset friend name is passed on as an empty string.
  if (gm.puedeChecarEstausVisitado)
    if (auto* visit = engine::FindService<VisitMeetingCheck>(host))
      visit->CheckIfUserWasVisited(gm.username, gm.visitedFriendUsername.value_or(""));
  if (gm.logroVisitaActivado)
    if (DataInicialization* data = HouseData(host)) ShowVisitTrophy(*data);
  ApplySavedLight(runtime, plan, tree);
}

// The garden loaders, own and visited: items as a visited room places them, the garden's surfaces,
// then its plots, then the pet steps. They run neither the meeting check nor the visit trophy.
void CargarJardin(engine::Runtime& runtime, engine::Behaviour& host, const RestorePlan& plan,
                  const RoomRestoreContext& context) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  // The plan's road, not the presence of a visited tree, decides whose save is read: an own garden
  // ignores a visited tree that is still set.
  const bool visited = plan.road == RestoreRoad::kVisitedGarden;
  const nlohmann::json& tree =
      visited ? (context.visitedTree ? *context.visitedTree : kEmpty) : *context.ownTree;
  RestoreRoomContents(runtime, plan, tree, CatalogueItem, SceneOf(runtime, true), Placing(context));
  // Plots are restored by area, so a plan with a garden road must carry one.
  RestorePlots(runtime, *plan.area, tree);
  PetSteps(host, context);
}

}  // namespace

// Both ends count: 51 and 85 wait, 50 and 86 do not. The scene builder's VisitorRoom tests the
// same range, so the two must change together.
bool RestoreWaitsForTheVisit(int room) {
  return room >= 51 && room <= 85;
}

RestoreRoad PosicionaItemsRoom(engine::Runtime& runtime, engine::Behaviour& host,
                               const RoomRestoreContext& context, int room) {
  engine::Log::Info("Habitacion principal: " + std::to_string(context.mainRoom));
  // This comes before the plan, so without the player's own tree even a visited room is left alone
  // and no place sound is set.
  if (!context.ownTree) return RestoreRoad::kNothing;
  const RestorePlan plan = PlanRestore(room);
  // A place that is neither indoor nor garden makes neither call.
  if (plan.place == PlaceFlags::kIndoor) GameManager::Current().SonidoInterior();
  if (plan.place == PlaceFlags::kGarden) GameManager::Current().SonidoEnJardin();
  switch (plan.road) {
    case RestoreRoad::kOwnRoom:
      CargarRoomLocal(runtime, host, plan, context);
      break;
    case RestoreRoad::kVisitedRoom:
      CargarRoomForanea(runtime, host, plan, context);
      break;
    case RestoreRoad::kOwnGarden:
    case RestoreRoad::kVisitedGarden:
      CargarJardin(runtime, host, plan, context);
      break;
    case RestoreRoad::kPetOnly:
      PetSteps(host, context);
      break;
    case RestoreRoad::kNothing:
      break;
  }
  // This is the road that was planned, not a sign of success: an own room whose contents were not
  // restored still gives kOwnRoom.
  return plan.road;
}

}  // namespace game
