// The house scenes' camera: the main camera with its pan and zoom controller, the two hold-to-pan
// buttons at the sides of the canvas, and the room's surfaces spread across the pan range.
#pragma once

#include "engine/base/math.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MoveCamera;
struct HouseScene;

// The main camera with its controller (the house scenes', the city's); in a house scene the limits
// come from the table when the scene starts.
MoveCamera& BuildMovingCamera(engine::Scene& scene, engine::Color background);
// The side buttons that pan while held.
void BuildCameraButtons(engine::Transform& canvas, MoveCamera& camera);
// Widens the backdrop, wallpaper and floor so no pan shows past the room's ends.
void SpreadSurfacesOverPanRange(engine::Scene& scene, const HouseScene& house);

}  // namespace game
