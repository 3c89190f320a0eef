#include "game/house/scenes/house_camera.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/world/scene_utilities.h"
#include "game/house/scenes/house_scenes.h"
#include "game/house/scenes/move_camera.h"

namespace game {
namespace {

engine::Image& HoldButton(engine::Transform& canvas, std::string name, float anchorX, float dx,
                          std::string_view sprite, MoveCamera& camera, void (MoveCamera::*move)()) {
  engine::Image& image =
      ui::MakeImage(canvas, std::move(name), ui::Place::At(anchorX, 0.5f, 110, 110, dx, -200),
                    sprite);  // under the corner columns
  auto& hold = image.gameObject().AddComponent<UI_HoldButton>();
  engine::Ref<MoveCamera> controller = &camera;
  hold.OnHold.AddListener([controller, move] {
    if (MoveCamera* c = controller.Get()) (c->*move)();
  });
  return image;
}

}  // namespace

MoveCamera& BuildMovingCamera(engine::Scene& scene, engine::Color background) {
  engine::Camera& camera = ui::MakeCamera(scene, background);
  auto& controller = camera.gameObject().AddComponent<MoveCamera>();
  controller.cam = &camera;
  controller.SetExecutionOrder(1000);  // its clamp comes after every other late step
  return controller;
}

void BuildCameraButtons(engine::Transform& canvas, MoveCamera& camera) {
  camera.enabledLeftButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowLeft");
  camera.enabledRightButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRight");
  camera.disabledLeftButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowLeftOff");
  camera.disabledRightButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRightOff");
  camera.leftButtonCam =
      &HoldButton(canvas, "LeftButtonCam", 0, 70, "UI/ArrowLeft", camera, &MoveCamera::MoverCamaraIzquierda);
  camera.rightButtonCam =
      &HoldButton(canvas, "RightButtonCam", 1, -70, "UI/ArrowRight", camera, &MoveCamera::MoverCamaraDerecha);
}

void SpreadSurfacesOverPanRange(engine::Scene& scene, const HouseScene& house) {
  const bool tablet = EsPantallaTablet(engine::Screen::width(), engine::Screen::height());
  const auto [left, right] = LimitsForRoom(house.room, tablet).value_or(CameraLimits{0, 0});
  engine::Camera* camera = engine::Camera::main();
  const float halfView = camera ? camera->orthographicSize() * engine::Screen::aspect() : 0;
  const float from = left - halfView, to = right + halfView;
  for (engine::GameObject* object : scene.rootObjects()) {
    static constexpr std::array<std::string_view, 5> kSurfaces = {"Fondo", "RoomWallpaper", "RoomFloor",
                                                                  "GardenWallpaper", "GardenFloor"};
    if (std::find(kSurfaces.begin(), kSurfaces.end(), object->name()) == kSurfaces.end()) continue;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    const auto corners = renderer->WorldCorners();
    const float width = corners[1].x - corners[0].x;
    if (width <= 0 || width >= to - from) continue;
    engine::Vector3 scale = object->transform().localScale();
    scale.x *= (to - from) / width;
    object->transform().SetLocalScale(scale);
    engine::Vector3 at = object->transform().localPosition();
    at.x += (from + to) / 2 - (corners[0].x + corners[1].x) / 2;
    object->transform().SetLocalPosition(at);
  }
}

}  // namespace game
