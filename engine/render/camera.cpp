// Orthographic projection (the camera looks along +z and ignores its rotation, as 2D games use it).
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

// Leaves system_ out, so a copy starts with it null and belongs to no render system until its own
// OnRegister runs.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize_(other.orthographicSize_),
      backgroundColor_(other.backgroundColor_),
      depth_(other.depth_) {}

Camera::~Camera() {
  if (system_) system_->RemoveCamera(*this);
}

// Null as well when there is no current runtime or it has no RenderSystem.
Camera* Camera::main() {
  Runtime* rt = Runtime::Current();
  auto* system = rt ? rt->GetSystem<RenderSystem>() : nullptr;
  return system ? system->mainCamera() : nullptr;
}

float Camera::aspect() const {
  return Screen::aspect();
}
int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToScreenPoint(world, Screen::width(), Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ScreenToWorldPoint(screen, Screen::width(), Screen::height());
}

// With an orthographic size of 5 and a height of 1000, k is 1000 / 10 = 100. On an 800 wide screen
// with the eye at (2, 0), world (3, 1) lands at (500, 600).
Vector3 Camera::WorldToScreenPoint(Vector3 world, int width, int height) const {
  const Vector3 eye = transform().position();
  const float k = PixelsPerUnit(height);
  return {(world.x - eye.x) * k + width * 0.5f, (world.y - eye.y) * k + height * 0.5f, world.z - eye.z};
}

// Inverse of WorldToScreenPoint: the same k serves both axes, and the eye's z is added back to the
// screen z.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen, int width, int height) const {
  const Vector3 eye = transform().position();
  const float k = PixelsPerUnit(height);
  return {(screen.x - width * 0.5f) / k + eye.x, (screen.y - height * 0.5f) / k + eye.y, eye.z + screen.z};
}

// Every ray runs along +z, since an orthographic view has no vanishing point; only the origin, at
// the camera's own z, depends on the pixel.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return {ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)), {0, 0, 1}};
}

bool Camera::isActive() const {
  return enabled() && !IsRemoved() && object_ && object_->activeInHierarchy();
}

void Camera::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  // Read through the setter so that its lower limit of 0.0001 also holds for loaded values, which
  // keeps PixelsPerUnit from dividing by zero.
  visit("orthographicSize", SetField<float>([this](float size) { SetOrthographicSize(size); }));
  visit("depth", depth_);
  visit("backgroundColor", backgroundColor_);
}

void Camera::OnRegister() {
  Runtime* rt = runtime();
  if (auto* system = rt ? rt->GetSystem<RenderSystem>() : nullptr) system->AddCamera(*this);
}

void Camera::OnUnregister() {
  if (system_) system_->RemoveCamera(*this);
}

}  // namespace engine
