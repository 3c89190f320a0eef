/*
 * Pans, zooms and clamps the scene camera. A held side button calls a pan method each frame, which
 * refreshes the arrow pictures, shifts the camera and looks up the room's limits again. The shift
 * itself is unbounded: LateUpdate pulls x back between the two limits afterwards, so the other
 * methods can move the camera freely. The vertical moves and zooms cover only a share of the
 * remaining way per call and must be repeated every frame to arrive.
 */
#include "game/core/world/move_camera.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_services.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/house/house_services.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/world/scene_utilities.h"

namespace game {
namespace {

// Both ends belong to the range, so a single room is written with the same number twice.
struct Range {
  int first, last;
};

// One row of the limits table; a missing pair keeps the limits on that kind of screen.
struct LimitsRow {
  std::vector<Range> rooms;
  // The first number of a pair is the left limit and the second the right, the order in which
  // ChecaPantalla unpacks them.
  std::optional<CameraLimits> tablet, other;
};

// Tested in order; a later match overrides an earlier one.
const std::vector<LimitsRow>& LimitsRows() {
  static const std::vector<LimitsRow> rows = {
      {{{1, 17}, {22, 23}, {51, 67}, {75, 76}}, CameraLimits{-4, 24}, CameraLimits{0, 20}},
      {{{35, 35}}, CameraLimits{-4, 24}, std::nullopt},
      {{{18, 21}, {68, 71}, {79, 81}}, CameraLimits{-15, 54}, CameraLimits{-11, 50}},
      {{{82, 84}}, CameraLimits{-15, 54}, std::nullopt},
      {{{29, 31}}, std::nullopt, CameraLimits{-11, 50}},
      {{{24, 24}}, CameraLimits{-4, 20}, CameraLimits{0, 16}},
      {{{27, 27}}, CameraLimits{1.25f, 64}, CameraLimits{5.25f, 60}},
      {{{28, 28}}, CameraLimits{-4, 24}, CameraLimits{0, 20}},
      {{{25, 25}}, CameraLimits{-2.3f, 28}, CameraLimits{1.7f, 24}},
  };
  return rows;
}

bool InRow(const LimitsRow& row, int room) {
  return std::any_of(row.rooms.begin(), row.rooms.end(),
                     [room](const Range& r) { return room >= r.first && room <= r.last; });
}

// A fraction of 0 stays at from and 1 lands on to; from 5.8 toward 3 with 0.1 gives 5.52.
float Approach(float from, float to, float fraction) {
  return from + (to - from) * fraction;
}

// The share of the remaining way a smooth move covers this frame.
float SmoothFraction() {
  // At 60 frames per second this is about 0.083. Frames of 0.2 s or longer are capped at 1, which
  // lands on the target instead of overshooting it.
  return std::min(1.0f, 5.0f * engine::Time::deltaTime());
}

// The null test lets a scene leave out buttons, such as the optional fast pair.
void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (image) image->SetSprite(sprite);
}

engine::Image& HoldButton(engine::Transform& canvas, std::string name, float anchorX, float dx,
                          std::string_view sprite, MoveCamera& camera, void (MoveCamera::*move)()) {
  engine::Image& image =
      ui::MakeImage(canvas, std::move(name), ui::Place::At(anchorX, 0.5f, 110, 110, dx, -200),
                    sprite);  // under the corner columns
  // A control like any button: pressing it selects it, so what lies behind it in the world is not tapped.
  image.gameObject().AddComponent<engine::Selectable>().SetTargetGraphic(&image);
  auto& hold = image.gameObject().AddComponent<UI_HoldButton>();
  // The listener holds a reference and checks it on each call, so a press does nothing when there
  // is no controller left to move.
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
  // The controller and the camera sit on the same object, so the position LateUpdate reads through
  // transform() is the one it writes back through cam.
  controller.cam = &camera;
  controller.SetExecutionOrder(1000);  // its clamp comes after every other late step
  return controller;
}

void BuildCameraButtons(engine::Transform& canvas, MoveCamera& camera) {
  // ChecaLimitesCamaraBotones swaps these pictures in during pans. The buttons start with the
  // enabled ones, wherever the camera stands.
  camera.enabledLeftButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowLeft");
  camera.enabledRightButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRight");
  camera.disabledLeftButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowLeftOff");
  camera.disabledRightButtonCam = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRightOff");
  camera.leftButtonCam =
      &HoldButton(canvas, "LeftButtonCam", 0, 70, "UI/ArrowLeft", camera, &MoveCamera::MoverCamaraIzquierda);
  camera.rightButtonCam =
      &HoldButton(canvas, "RightButtonCam", 1, -70, "UI/ArrowRight", camera, &MoveCamera::MoverCamaraDerecha);
}

// Room 82 gets (-15, 54) on a tablet and nothing on another screen, while room 29 gets nothing on
// a tablet and (-11, 50) elsewhere. Room 26 is in no row.
std::optional<CameraLimits> LimitsForRoom(int room, bool tablet) {
  std::optional<CameraLimits> limits;
  for (const LimitsRow& row : LimitsRows()) {
    const std::optional<CameraLimits>& pair = tablet ? row.tablet : row.other;
    if (pair && InRow(row, room)) limits = pair;
  }
  return limits;
}

// Width and height are compared in this order: 2048 by 1536 matches, 1536 by 2048 does not.
bool EsPantallaTablet(int width, int height) {
  static constexpr std::array<std::pair<int, int>, 6> kTablets = {
      {{2732, 2048}, {2224, 1668}, {2388, 1668}, {1024, 768}, {2160, 1620}, {2048, 1536}}};
  return std::find(kTablets.begin(), kTablets.end(), std::pair{width, height}) != kTablets.end();
}

void MoveCamera::Start() {
  ChecaPantalla();
}

void MoveCamera::ChecaPantalla() {
  // The city and the shop floors show no room: their own limits stay.
  const auto* room = engine::FindService<RoomOnShow>(*this);
  if (!room) return;
  const bool tablet = EsPantallaTablet(engine::Screen::width(), engine::Screen::height());
  // A room without a pair leaves both limits untouched, so values set earlier stay in force.
  if (const std::optional<CameraLimits> limits = LimitsForRoom(room->ActualRoom(), tablet))
    std::tie(limiteCamIzquierda, limiteCamDerecha) = *limits;
}

void MoveCamera::ChecaLimitesCamaraBotones() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  const float x = camera->transform().position().x;
  // The clamp stops the camera on the limit itself, so equality has to count as the end.
  const bool leftEnd = x <= limiteCamIzquierda, rightEnd = x >= limiteCamDerecha;
  Show(leftButtonCam.Get(), leftEnd ? disabledLeftButtonCam : enabledLeftButtonCam);
  Show(leftButtonCamFast.Get(), leftEnd ? fastdisabledLeftButtonCam : fastenabledLeftButtonCam);
  Show(rightButtonCam.Get(), rightEnd ? disabledRightButtonCam : enabledRightButtonCam);
  Show(rightButtonCamFast.Get(), rightEnd ? fastdisabledLeftButtonCam : fastenabledLeftButtonCam);
}

// Applies no limit of its own; the clamp in LateUpdate does that later in the frame.
void MoveCamera::MoveBy(float dx) {
  if (engine::Camera* camera = cam.Get()) camera->transform().Translate({dx, 0, 0});
}

void MoveCamera::MoverCamaraIzquierda() {
  // Runs before the move, so the pictures show where the camera stood at the start of this step.
  ChecaLimitesCamaraBotones();
  MoveBy(-kPanSpeed * engine::Time::deltaTime());
  ChecaPantalla();
}

void MoveCamera::MoverCamaraDerecha() {
  ChecaLimitesCamaraBotones();
  MoveBy(kPanSpeed * engine::Time::deltaTime());
  ChecaPantalla();
}

// The sign of vel sets the direction, for this method and for MoverCamaraDerechaCustom, which
// forwards here. Neither looks up the room's limits again, unlike the plain pans.
void MoveCamera::MoverCamaraIzquierdaCustom(float vel) {
  ChecaLimitesCamaraBotones();
  MoveBy(vel * engine::Time::deltaTime());
}

void MoveCamera::MoverCamaraDerechaCustom(float vel) {
  MoverCamaraIzquierdaCustom(vel);
}

// Lasts until ChecaPantalla finds a pair for the room, which the plain pans may do on every held
// frame.
void MoveCamera::LimiteCamara(float lim) {
  limiteCamDerecha = lim;
}

// Acts on the main camera rather than cam, and eases y toward -1.7; MoverCamaraArriba does the
// same toward 1.25.
void MoveCamera::MoverCamaraAbajo() {
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 at = camera->transform().position();
    at.y = Approach(at.y, -1.7f, SmoothFraction());
    camera->transform().SetPosition(at);
  }
}

void MoveCamera::MoverCamaraArriba() {
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 at = camera->transform().position();
    at.y = Approach(at.y, 1.25f, SmoothFraction());
    camera->transform().SetPosition(at);
  }
}

void MoveCamera::ZoomIN() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float fraction = SmoothFraction();
  camera->SetOrthographicSize(Approach(camera->orthographicSize(), kZoomedInSize, fraction));
  engine::Runtime* world = runtime();
  engine::GameObject* figure = world ? world->FindWithTag(kPetTag) : nullptr;
  // The size has already changed by here, so without a pet the view still zooms but does not
  // travel.
  if (!figure) return;
  const engine::Vector3 target = figure->transform().position();
  engine::Vector3 at = camera->transform().position();
  at.x = Approach(at.x, target.x, fraction);
  at.y = Approach(at.y, target.y, fraction);
  camera->transform().SetPosition(at);
}

void MoveCamera::ZoomOUT() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float fraction = SmoothFraction();
  camera->SetOrthographicSize(Approach(camera->orthographicSize(), kZoomedOutSize, fraction));
  engine::Vector3 at = camera->transform().position();
  // Only the height returns to 0; x stays where the zoom toward the pet left it.
  at.y = Approach(at.y, 0, fraction);
  camera->transform().SetPosition(at);
}

// Changes the size alone, so the camera keeps its place, unlike ZoomIN.
void MoveCamera::ZoomINInventory() {
  if (engine::Camera* camera = engine::Camera::main())
    camera->SetOrthographicSize(Approach(camera->orthographicSize(), kZoomedInSize, SmoothFraction()));
}

void MoveCamera::ZoomOUTInventory() {
  if (engine::Camera* camera = engine::Camera::main())
    camera->SetOrthographicSize(Approach(camera->orthographicSize(), kZoomedOutSize, SmoothFraction()));
}

void MoveCamera::LateUpdate() {
  // While a photo is being taken the clamp is off, and x and depth are left as they are.
  if (GameManager::Current().estaTomandoFoto) return;
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // std::clamp requires its upper bound not to be below the lower one. The max ensures this:
  // limits of 5 and 2 pin x to 5.
  const float x = std::clamp(transform().position().x, limiteCamIzquierda,
                             std::max(limiteCamIzquierda, limiteCamDerecha));
  camera->transform().SetPosition({x, camera->transform().position().y, kCameraDepth});
}

}  // namespace game
