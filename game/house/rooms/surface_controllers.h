// The wallpaper and floor items of the bag. Let go over the room's wall or floor, a surface item gives
// that surface its material and number, puts the item the surface showed back into the bag and leaves
// the room; let go where it does not belong it goes back into the bag, with the not-allowed panel when
// the player aimed at a surface of the wrong place. Rooms and gardens have their own items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/material.h"

namespace game {

class DragDropScript;
class Inventario;
class ScriptManager;

// What a surface item does with an object it touches, by that object's tag.
enum class SurfaceVerdict { kIgnore, kApply, kRefuseWithPanel, kRefuseSilently };

struct SurfaceTags {
  std::string_view appliesTo;
  std::array<std::string_view, 4> refusedWithPanel;
  std::array<std::string_view, 2> refusedSilently;

  SurfaceVerdict Judge(std::string_view tag) const;
};

class SurfaceController : public engine::Behaviour {
 public:
  engine::Ref<Inventario> inventario;
  engine::Ref<DragDropScript> dragScript;
  engine::Ref<ScriptManager> scriptManager;

  // The item meets surfaces only once the player has let go of it.
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  virtual const SurfaceTags& Tags() const = 0;
  virtual const std::shared_ptr<engine::Material>& BaseMaterial() const = 0;
  virtual std::int32_t MaterialID() const = 0;
  // The number the touched surface shows (its `Wallpaper` or `Floor` marker); none without one.
  virtual std::int32_t* ShownNumber(engine::GameObject& surface) const = 0;

 private:
  void Touch(engine::GameObject& other);
  void Apply(engine::GameObject& surface);
  void IntoBag(std::int32_t id);
  void LeaveRoom();
  bool RoomEditorDragging();

  bool handled_ = false;  // the first contact that decides removes the item; later ones find it gone
};

class WallpaperController : public SurfaceController {
 public:
  std::shared_ptr<engine::Material> wallpaperBaseMaterial;
  std::int32_t wallpaperMaterialID = 0;

  // The base material is named by its resource path and loaded with the template.
  void VisitFields(engine::FieldVisitor& visit) override;

 protected:
  const SurfaceTags& Tags() const override;
  const std::shared_ptr<engine::Material>& BaseMaterial() const override { return wallpaperBaseMaterial; }
  std::int32_t MaterialID() const override { return wallpaperMaterialID; }
  std::int32_t* ShownNumber(engine::GameObject& surface) const override;
};

class FloorController : public SurfaceController {
 public:
  std::shared_ptr<engine::Material> floorBaseMaterial;
  std::int32_t floorMaterialID = 0;

  void VisitFields(engine::FieldVisitor& visit) override;

 protected:
  const SurfaceTags& Tags() const override;
  const std::shared_ptr<engine::Material>& BaseMaterial() const override { return floorBaseMaterial; }
  std::int32_t MaterialID() const override { return floorMaterialID; }
  std::int32_t* ShownNumber(engine::GameObject& surface) const override;
};

class GardenWallpaperController final : public WallpaperController {
 protected:
  const SurfaceTags& Tags() const override;
};

class GardenFloorController final : public FloorController {
 protected:
  const SurfaceTags& Tags() const override;
};

void RegisterSurfaceControllers(engine::ComponentRegistry& registry);

}  // namespace game
