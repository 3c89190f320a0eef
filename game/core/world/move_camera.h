// The camera of the house scenes, the shop floors and the city: side pans held a frame at a time, the
// zoom toward the pet, and the clamp into a pair of horizontal limits chosen by screen and room.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"

#include "engine/base/math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Scene;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

// Left and right limit of the camera's x, in world units.
using CameraLimits = std::pair<float, float>;

// The limits table: what a room number gets on a tablet or another screen; none keeps the limits.
std::optional<CameraLimits> LimitsForRoom(int room, bool tablet);
// The tablet screens are exactly these pixel sizes; every other size is another screen.
bool EsPantallaTablet(int width, int height);

class MoveCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Image> rightButtonCam, leftButtonCam;
  std::shared_ptr<engine::Sprite> enabledRightButtonCam, disabledRightButtonCam, enabledLeftButtonCam,
      disabledLeftButtonCam;
  // One pair for both fast buttons.
  std::shared_ptr<engine::Sprite> fastenabledLeftButtonCam, fastdisabledLeftButtonCam;
  engine::Ref<engine::Image> rightButtonCamFast, leftButtonCamFast;  // optional
  float limiteCamIzquierda = 0, limiteCamDerecha = 0;

  void Start() override;
  void LateUpdate() override;

  void ChecaPantalla();
  void MoverCamaraIzquierda();
  void MoverCamaraDerecha();
  void MoverCamaraIzquierdaCustom(float vel);
  void MoverCamaraDerechaCustom(float vel);
  void LimiteCamara(float lim);
  void MoverCamaraAbajo();
  void MoverCamaraArriba();
  void ZoomIN();
  void ZoomOUT();
  void ZoomINInventory();
  void ZoomOUTInventory();
  void ChecaLimitesCamaraBotones();

  static constexpr float kPanSpeed = 10;
  static constexpr float kCameraDepth = -10;
  static constexpr float kZoomedInSize = 3, kZoomedOutSize = 5.8f;

 private:
  void MoveBy(float dx);
};

// The scene's main camera with its controller, the clamp after every other late step.
MoveCamera& BuildMovingCamera(engine::Scene& scene, engine::Color background);
// The side buttons that pan while held.
void BuildCameraButtons(engine::Transform& canvas, MoveCamera& camera);

}  // namespace game
