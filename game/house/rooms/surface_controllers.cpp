/*
 * Turns one contact between a surface item and another object into a swap or a return to the bag.
 * The item's box collider stays off during a drag; once it is on, both contact callbacks lead to
 * Touch, which judges the other object's tag against the table of the concrete class. Apply or the
 * refusal branch then runs, and both end by destroying the item. The base class holds this whole
 * course, while the subclasses supply the tag table, material, number and marker; the garden
 * classes replace just the tag table.
 */
#include "game/house/rooms/surface_controllers.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

// In each table the first name is the tag the item applies to, the four next refuse it with the
// panel and the last two refuse it silently. A wallpaper item touching "GardenWallpaper" goes back
// with the panel, and one touching "Floor" goes back without it. "GardenWall" is refused by all
// four tables.
constexpr SurfaceTags kWallpaperTags{
    "Wallpaper", {"GardenWall", "GardenWallpaper", "NotWallpaper", "NotFloor"}, {"Floor", "GardenFloor"}};
constexpr SurfaceTags kFloorTags{
    "Floor", {"GardenWall", "GardenFloor", "NotWallpaper", "NotFloor"}, {"Wallpaper", "GardenWallpaper"}};
constexpr SurfaceTags kGardenWallpaperTags{
    "GardenWallpaper", {"GardenWall", "Wallpaper", "NotWallpaper", "NotFloor"}, {"Floor", "GardenFloor"}};
constexpr SurfaceTags kGardenFloorTags{
    "GardenFloor", {"GardenWall", "Floor", "NotWallpaper", "NotFloor"}, {"Wallpaper", "GardenWallpaper"}};

// The size is a parameter so that one search serves both the list of four and the list of two.
template <std::size_t N>
bool Names(const std::array<std::string_view, N>& tags, std::string_view tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// An empty name keeps the material; an unknown one is logged and leaves none.
engine::FieldParse BaseMaterialField(std::shared_ptr<engine::Material>& member) {
  // The setter keeps a reference to the member, so it has to run while the component is alive.
  return engine::SetField<std::string>([&member](const std::string& name) {
    if (name.empty()) return;
    member = engine::Material::Load(name);
    if (!member) engine::Log::Warning("surface item: no material \"" + name + "\"");
  });
}

}  // namespace

// A tag in none of the lists means ignore, so touching the pet or a chair leaves the item in the
// room, waiting for a contact that decides.
SurfaceVerdict SurfaceTags::Judge(std::string_view tag) const {
  if (tag == appliesTo) return SurfaceVerdict::kApply;
  if (Names(refusedWithPanel, tag)) return SurfaceVerdict::kRefuseWithPanel;
  if (Names(refusedSilently, tag)) return SurfaceVerdict::kRefuseSilently;
  return SurfaceVerdict::kIgnore;
}

void SurfaceController::Start() {
  // Off until the first Update has looked at the drag state, so an item that appears in the
  // player's hand does not react to what it is created over.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (!scriptManager) scriptManager = SceneRegistry();
  // A reference set beforehand is kept; next comes the registry's, and the search of the whole
  // scene is the last resort.
  if (!dragScript && scriptManager) dragScript = scriptManager->dragDropScript;
  if (!dragScript && runtime()) dragScript = runtime()->FindObjectOfType<DragDropScript>();
}

bool SurfaceController::RoomEditorDragging() {
  DragDropScript* mover = dragScript.Get();
  // With no drag script found, the item counts as let go and its collider comes on.
  return mover && mover->isMouseDragging;
}

void SurfaceController::Update() {
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(!RoomEditorDragging());
}

void SurfaceController::OnTriggerEnter2D(engine::Collider2D& other) {
  Touch(other.gameObject());
}

void SurfaceController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A collision may carry no object, whereas a trigger always hands over a collider.
  if (collision.gameObject) Touch(*collision.gameObject);
}

void SurfaceController::Touch(engine::GameObject& other) {
  // A disabled controller leaves the flag unset, so it can still act after being enabled again.
  if (handled_ || !enabled()) return;
  const SurfaceVerdict verdict = Tags().Judge(other.tag());
  if (verdict == SurfaceVerdict::kIgnore) return;
  // Set only after the ignore test, or a neutral contact would use up the item's one chance. It is
  // set before acting because wall and floor can be touched in the same physics step, and a second
  // pass would fill the bag twice.
  handled_ = true;
  if (verdict == SurfaceVerdict::kApply) return Apply(other);
  if (verdict == SurfaceVerdict::kRefuseWithPanel) ShowProhibidoEnJardin();
  // A refused item is bagged under its own ObjetoInfo ID; Apply instead bags the number the
  // surface gives up.
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  if (info) IntoBag(info->ID);
  LeaveRoom();
}

void SurfaceController::Apply(engine::GameObject& surface) {
  if (auto* renderer = surface.GetComponent<engine::SpriteRenderer>()) {
    if (BaseMaterial()) {
      renderer->SetSharedMaterial(BaseMaterial());
    } else {
      engine::Log::Warning("surface item " + std::to_string(MaterialID()) +
                           " has no material: the look stays");
    }
  }
  if (std::int32_t* shown = ShownNumber(surface)) {
    // The old number must reach the bag before it is overwritten. With a surface showing 12 and an
    // item numbered 40, 12 goes into the bag and the marker then holds 40.
    IntoBag(*shown);
    *shown = MaterialID();
  }
  LeaveRoom();
}

// A surface that showed no catalogue item (0 in a new save's first rooms) gives nothing back.
void SurfaceController::IntoBag(std::int32_t id) {
  // The inventory is looked up at the first use and kept for later calls.
  if (!inventario) inventario = SceneInventory();
  if (Inventario* bag = inventario.Get(); bag && id > 0) bag->AddItemInventory(id);
}

void SurfaceController::LeaveRoom() {
  // Destroys the whole item object, not just this component.
  if (engine::Runtime* world = runtime()) world->Destroy(gameObject());
}

// The garden wallpaper inherits this, so its template uses these same field names.
void WallpaperController::VisitFields(engine::FieldVisitor& visit) {
  SurfaceController::VisitFields(visit);
  visit("wallpaperBaseMaterial", BaseMaterialField(wallpaperBaseMaterial));
  visit("wallpaperMaterialID", wallpaperMaterialID);
}

const SurfaceTags& WallpaperController::Tags() const {
  return kWallpaperTags;
}

// Points into the live marker, so Apply reads the old number and writes the new one through it.
// Garden wallpaper looks for the same Wallpaper marker.
std::int32_t* WallpaperController::ShownNumber(engine::GameObject& surface) const {
  auto* marker = surface.GetComponent<Wallpaper>();
  return marker ? &marker->ID : nullptr;
}

void FloorController::VisitFields(engine::FieldVisitor& visit) {
  SurfaceController::VisitFields(visit);
  visit("floorBaseMaterial", BaseMaterialField(floorBaseMaterial));
  visit("floorMaterialID", floorMaterialID);
}

const SurfaceTags& FloorController::Tags() const {
  return kFloorTags;
}

std::int32_t* FloorController::ShownNumber(engine::GameObject& surface) const {
  auto* marker = surface.GetComponent<Floor>();
  return marker ? &marker->ID : nullptr;
}

const SurfaceTags& GardenWallpaperController::Tags() const {
  return kGardenWallpaperTags;
}

const SurfaceTags& GardenFloorController::Tags() const {
  return kGardenFloorTags;
}

// SurfaceController is left out because it is abstract and cannot be created.
void RegisterSurfaceControllers(engine::ComponentRegistry& registry) {
  registry.Register<WallpaperController>("WallpaperController");
  registry.Register<FloorController>("FloorController");
  registry.Register<GardenWallpaperController>("GardenWallpaperController");
  registry.Register<GardenFloorController>("GardenFloorController");
}

}  // namespace game
