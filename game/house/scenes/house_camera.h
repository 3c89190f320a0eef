// The house scenes' camera: the room's surfaces spread across the pan range of the camera controller
// (game/core/world/move_camera.h builds the camera and its hold-to-pan buttons).
#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

struct HouseScene;

// Widens the backdrop, wallpaper and floor so no pan shows past the room's ends.
void SpreadSurfacesOverPanRange(engine::Scene& scene, const HouseScene& house);

}  // namespace game
