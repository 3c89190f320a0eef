// The creature's walk, decisions and hunger bubble; the companion's follow.
#include "game/core/world/creatures.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/text/random_source.h"
#include "engine/time/time_state.h"
#include "game/core/state/run_random.h"

namespace game {

void Petling::Start() {
  rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
  // Decides once right away, so the first walk does not wait for the repeating call.
  EventoDesicion();
  InvokeRepeating([this] { EventoDesicion(); }, 5, 5);
  if (engine::Runtime* rt = runtime()) dialogoHambre = rt->FindWithTag("DialogoPetling");
}

void Petling::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("salud", salud);
  visit("limiteXizquierdo", limiteXizquierdo);
  visit("limiteXderecho", limiteXderecho);
  visit("velocidad", velocidad);
}

void Petling::EventoDesicion() {
  engine::text::RandomSource& source = random ? *random : RunRandom();
  // A draw of 0 reaches the default branch and leaves both flags alone, which is how the creature
  // keeps its current walk.
  switch (source.Int(0, 4)) {
    case 1:
      movingRight = true, movingLeft = false;
      break;
    case 2:
      movingRight = false, movingLeft = true;
      break;
    case 3:
      movingRight = movingLeft = false;
      break;
    default:
      break;
  }
}

// `direccion` is 1 for right and -1 for left. Scaling by the frame time keeps the pace independent
// of the frame rate: velocidad 3 over a 0.02 s frame moves 0.06 units.
void Petling::Paso(float direccion) {
  engine::Transform& t = transform();
  t.Translate(
      t.TransformDirection({direccion * static_cast<float>(velocidad) * engine::Time::deltaTime(), 0, 0}));
}

void Petling::Update() {
  if (engine::Rigidbody2D* body = rigidBody.Get()) {
    // Vertical speeds from 0 up to just below 1 count as standing on the ground, so small upward
    // jitter does not trigger the branch below.
    const float vy = body->velocity().y;
    // Once it falls or jumps its collider child goes, and this never brings it back.
    if (vy >= 1 || vy < 0) {
      if (engine::Transform* collider = transform().Find("Collider")) collider->gameObject().SetActive(false);
    }
  }
  const float x = transform().position().x;
  // The limits override the last decision: outside them the creature is turned back even if it was
  // told to stand. It steps here and again below with the new flags, so it returns at double pace.
  if (x < static_cast<float>(limiteXizquierdo)) {
    Paso(1);
    movingRight = true, movingLeft = false;
  } else if (x > static_cast<float>(limiteXderecho)) {
    Paso(-1);
    movingRight = false, movingLeft = true;
  }
  if (movingLeft && !movingRight)
    Paso(-1);
  else if (movingRight && !movingLeft)
    Paso(1);
  // Comes after the movement so that the bubble is placed from this frame's position.
  MuestraBurbuja();
}

void Petling::MuestraBurbuja() {
  engine::GameObject* burbuja = dialogoHambre.Get();
  if (!burbuja) return;
  // 20 is the first value that counts as fed: at 19 the bubble shows, at 20 it hides.
  if (salud >= 20) {
    burbuja->SetActive(false);
    return;
  }
  burbuja->SetActive(true);
  // Without a main camera the bubble is still shown but stays where it was. The anchor is 2 units
  // above the creature, converted from world to screen coordinates.
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 p = transform().position();
    burbuja->transform().SetPosition(camera->WorldToScreenPoint({p.x, p.y + 2, p.z}));
  }
}

// The jump goes the way the creature walks; while it stands, both flags are false and no force is
// added.
void Petling::Salto() {
  engine::Rigidbody2D* body = rigidBody.Get();
  if (!body) return;
  if (movingRight) body->AddForce({80, 250});
  if (movingLeft) body->AddForce({-80, 250});
}

void Petling::Salta(float fuerzax, float fuerzay, bool x, bool y) {
  engine::Rigidbody2D* body = rigidBody.Get();
  // `x` and `y` choose which parts of the force apply, and an axis left out gets 0. With neither
  // chosen the body is not touched.
  if (!body || (!x && !y)) return;
  body->AddForce({x ? fuerzax : 0, y ? fuerzay : 0});
}

void CreatureBehaviour::Update() {
  const engine::GameObject* pet = mascota.Get();
  if (!pet) return;
  const engine::Vector3 p = pet->transform().position();
  // The depth is fixed at 0 instead of copied from the pet. The position is set outright each
  // frame, so the companion keeps its offset without lag or smoothing.
  transform().SetPosition({p.x + 2, p.y + 2, 0});
}

}  // namespace game
