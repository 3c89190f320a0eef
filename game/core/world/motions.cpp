/*
 * Moves scene objects frame by frame or pushes them once. The bobbing kinds share one sine, Wave,
 * and differ in the axis they write and in whether they start from a fixed base or the current
 * position. The pushed pictures get their force in Start and leave on a timer. The dragged panel
 * depends on order: Start finds the rectangles, a press records the starting point, and every drag
 * is measured from that point.
 */
#include "game/core/world/motions.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

// ---- bobbing ----

void Bobbing::VisitFields(engine::FieldVisitor& visit) {
  // tempPos is not visited because each Update overwrites it.
  Behaviour::VisitFields(visit);
  visit("amplitud", amplitud);
  visit("velocidad", velocidad);
  visit("tempVal", tempVal);
  visit("altura", altura);
}

// Swings between -amplitud and +amplitud, with velocidad in radians per second: a velocidad of 2
// repeats about every 3.14 s. The shared engine clock keeps objects of equal velocidad in step.
float Bobbing::Wave() const {
  return amplitud * std::sin(velocidad * engine::Time::time());
}

void Flotacion::Update() {
  engine::Vector3 p = transform().position();
  tempPos = p.y = tempVal + Wave() + altura;
  transform().SetPosition(p);
}

void FlotacionItem::Update() {
  engine::Vector3 p = transform().position();
  tempPos = p.y = p.y + Wave();
  transform().SetPosition(p);
}

void FlotacionX::Start() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void FlotacionX::Update() {
  // Without a RectTransform on the object, Start leaves rect empty and nothing moves.
  if (!rect) return;
  engine::Transform& t = rect->transform();
  engine::Vector3 p = t.position();
  tempPos = p.x = tempVal + Wave() + altura;
  t.SetPosition(p);
}

void FlotacionY::Start() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void FlotacionY::Update() {
  if (!rect) return;
  engine::Transform& t = rect->transform();
  engine::Vector3 p = t.position();
  tempPos = p.y = altura + tempVal + Wave();
  t.SetPosition(p);
}

// ---- pushed pictures ----

void AddForceUIImage::Start() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    if (Direccion == "izquierda")
      body->AddForce({-Fuerza, 0});
    else if (Direccion == "derecha")
      body->AddForce({Fuerza, 0});
    else if (Direccion == "arriba")
      body->AddForce({0, Fuerza});
  }
  // Captured by value, so changing Direccion during the wait does not alter which pictures are
  // removed. An unknown direction gets no push but is still hidden.
  const bool arriba = Direccion == "arriba";
  Invoke(
      [this, arriba] {
        if (arriba) engine::Destroy(gameObject());
        gameObject().SetActive(false);
      },
      1.3f);
}

void AddForceUIImage::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("Direccion", Direccion);
  visit("Fuerza", Fuerza);
}

void AnadeFuerzaToque::Start() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    // Forces move only dynamic bodies, so the type is switched before the push.
    body->SetBodyType(engine::RigidbodyType2D::kDynamic);
    body->AddForce({0, 1000});
    body->SetGravityScale(1.5f);
  }
  engine::Destroy(gameObject(), 1.5f);
}

// ---- pointer and spin ----

void TrialFollowMouse::Update() {
  if (!engine::Input::GetMouseButton(0)) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  transform().SetPosition(camera->ScreenPointToRay(pointer.xy()).GetPoint(Distance));
}

void TrialFollowMouse::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("Distance", Distance);
}

void RectTransformRotation::Update() {
  const float degrees = static_cast<float>(velocidad) * engine::Time::deltaTime();
  // Multiplying on the right turns the element about its own z axis. With velocidad 90 and a frame
  // of 1/60 s, this adds 1.5 degrees.
  transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler({0, 0, degrees}));
}

void RectTransformRotation::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("velocidad", velocidad);
}

// ---- dragged panel ----

void DragTitleBar::Start() {
  engine::GameObject* content = dragContent.Get();
  panelRectTransform = content ? content->GetComponent<engine::RectTransform>() : nullptr;
  engine::Transform* parent = content ? content->transform().parent() : nullptr;
  parentRectTransform = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void DragTitleBar::OnPointerDown(const engine::PointerEventData& data) {
  // Either reference is empty when the content, its parent or a RectTransform is missing; dragging
  // then does nothing.
  if (!panelRectTransform || !parentRectTransform) return;
  originalPanelLocalPosition = panelRectTransform->transform().localPosition();
  engine::ScreenPointToLocalPointInRectangle(*parentRectTransform, data.position,
                                             static_cast<const engine::Camera*>(data.pressCamera),
                                             originalLocalPointerPosition);
}

void DragTitleBar::OnDrag(const engine::PointerEventData& data) {
  if (!panelRectTransform || !parentRectTransform) return;
  engine::Vector2 now;
  if (!engine::ScreenPointToLocalPointInRectangle(*parentRectTransform, data.position,
                                                  static_cast<const engine::Camera*>(data.pressCamera), now))
    return;
  // The offset is taken from the press, not from the last frame, so rounding does not pile up.
  // Pressed at (10, 20) and now at (40, 15), a panel that began at (100, 50) goes to (130, 45); z
  // is kept.
  const engine::Vector2 moved = now - originalLocalPointerPosition;
  engine::Vector3 p = originalPanelLocalPosition;
  p.x += moved.x;
  p.y += moved.y;
  panelRectTransform->transform().SetLocalPosition(p);
}

}  // namespace game
