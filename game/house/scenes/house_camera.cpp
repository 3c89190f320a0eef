/*
 * Stretches a room's backdrop, walls and floor sideways until they span all that the panning
 * camera can see. The pan limits and the camera's half width give that span; each matching root
 * sprite is then scaled and centred on it.
 */
#include "game/house/scenes/house_camera.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/world/move_camera.h"
#include "game/house/scenes/house_scenes.h"

namespace game {

void SpreadSurfacesOverPanRange(engine::Scene& scene, const HouseScene& house) {
  const bool tablet = EsPantallaTablet(engine::Screen::width(), engine::Screen::height());
  const auto [left, right] = LimitsForRoom(house.room, tablet).value_or(CameraLimits{0, 0});
  engine::Camera* camera = engine::Camera::main();
  const float halfView = camera ? camera->orthographicSize() * engine::Screen::aspect() : 0;
  // With limits -4 and 4 and a half view of 3, the span runs from -7 to 7.
  const float from = left - halfView, to = right + halfView;
  for (engine::GameObject* object : scene.rootObjects()) {
    static constexpr std::array<std::string_view, 5> kSurfaces = {"Fondo", "RoomWallpaper", "RoomFloor",
                                                                  "GardenWallpaper", "GardenFloor"};
    if (std::find(kSurfaces.begin(), kSurfaces.end(), object->name()) == kSurfaces.end()) continue;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    const auto corners = renderer->WorldCorners();
    const float width = corners[1].x - corners[0].x;
    // A zero width can't be divided by, and a surface already wide enough keeps its size and
    // place.
    if (width <= 0 || width >= to - from) continue;
    engine::Vector3 scale = object->transform().localScale();
    scale.x *= (to - from) / width;
    object->transform().SetLocalScale(scale);
    engine::Vector3 at = object->transform().localPosition();
    // The corners were measured before scaling, so this suits a sprite that scales about its
    // centre.
    at.x += (from + to) / 2 - (corners[0].x + corners[1].x) / 2;
    object->transform().SetLocalPosition(at);
  }
}

}  // namespace game
