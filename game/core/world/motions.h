// Motions of scene objects: four bobbing kinds, pushed and self-removing pictures, a pointer
// follower, a spinning interface element and a panel dragged by its title bar.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace game {

struct Bobbing : engine::Behaviour {
  float amplitud = 0, velocidad = 0, tempVal = 0, altura = 0;
  float tempPos = 0;
  void VisitFields(engine::FieldVisitor& visit) override;

 protected:
  float Wave() const;
};

// World y := tempVal + wave + altura.
class Flotacion : public Bobbing {
 public:
  void Update() override;
};

// World y := current y + wave, so the offsets add up frame after frame (the bob of pet seats).
class FlotacionItem : public Bobbing {
 public:
  void Update() override;
};

// An interface element's world x := tempVal + wave + altura.
class FlotacionX : public Bobbing {
 public:
  engine::Ref<engine::RectTransform> rect;
  void Start() override;
  void Update() override;
};

// An interface element's world y := altura + tempVal + wave.
class FlotacionY : public Bobbing {
 public:
  engine::Ref<engine::RectTransform> rect;
  void Start() override;
  void Update() override;
};

// A flying coin picture: pushed once at start, hidden 1.3 s later (and removed when it flew up).
class AddForceUIImage : public engine::Behaviour {
 public:
  std::string Direccion;
  float Fuerza = 0;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// Tossed up on a tap and gone 1.5 s later.
class AnadeFuerzaToque : public engine::Behaviour {
 public:
  void Start() override;
};

class TrialFollowMouse : public engine::Behaviour {
 public:
  float Distance = 10;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

class RectTransformRotation : public engine::Behaviour {
 public:
  int velocidad = 0;  // degrees per second
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// The panel follows the pointer from where its bar was pressed; it may leave its parent's rectangle.
class DragTitleBar : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dragContent;
  engine::Ref<engine::RectTransform> panelRectTransform, parentRectTransform;
  engine::Vector2 originalLocalPointerPosition;
  engine::Vector3 originalPanelLocalPosition;
  void Start() override;
  unsigned PointerEvents() const override { return engine::kPointerDown | engine::kDrag; }
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
};

}  // namespace game
