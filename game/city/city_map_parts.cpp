/*
 * Ties the map's screen side to its world side: screen elements follow world points, and a drag in
 * pixels becomes a camera move in world units.
 */
#include "game/city/city_map_parts.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/house/scenes/move_camera.h"

namespace game {

void CityButton::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("operation", operation);
}

void FollowWorldPoint::LateUpdate() {
  engine::GameObject* building = target.Get();
  engine::Camera* camera = engine::Camera::main();
  if (!building || !camera) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(building->transform().position() + offset);
  transform().SetPosition({screen.x, screen.y, 0});
}

void DragToPan::OnDrag(const engine::PointerEventData& event) {
  MoveCamera* move = controller.Get();
  engine::Camera* camera = move ? move->cam.Get() : nullptr;
  if (!camera) return;
  // At 100 pixels per unit, a drag of 50 pixels to the right moves the camera 0.5 units to the
  // left.
  const float unitsPerPixel = 1.0f / camera->PixelsPerUnit(engine::Screen::height());
  camera->transform().Translate({-event.delta.x * unitsPerPixel, 0, 0});
}

}  // namespace game
