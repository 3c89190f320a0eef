// Orthographic cameras: what part of the world fills the screen, and mapping between screen and world.
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

class RenderSystem;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  // The enabled camera on an active object tagged "MainCamera" with the lowest depth; none without one.
  static Camera* main();

  // Half the height of the view in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 0.0001f ? size : 0.0001f; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  // Cameras draw in depth order; the lowest clears the screen with its background colour.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Screen points are pixels with y from the bottom; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  // The same for a given screen size (render passes use the size of the frame they draw).
  Vector3 WorldToScreenPoint(Vector3 world, int width, int height) const;
  Vector3 ScreenToWorldPoint(Vector3 screen, int width, int height) const;
  float PixelsPerUnit(int screenHeight) const { return screenHeight / (2.0f * orthographicSize_); }

  bool isActive() const;
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  friend class RenderSystem;
  float orthographicSize_ = 5.0f;
  Color backgroundColor_ = Color::FromBytes(49, 77, 121);
  float depth_ = -1;
  RenderSystem* system_ = nullptr;
};

}  // namespace engine
