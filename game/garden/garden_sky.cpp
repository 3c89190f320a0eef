/*
 * Drives the garden's clock and drifting clouds, both stepped once per Update. TIEMPO splits the
 * local time into its number fields and writes ClockText to the text found in Start. Nube looks
 * for the wrap marker to its left, moves, and jumps back to the right if the marker was met.
 */
#include "game/garden/garden_sky.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/local_clock.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"

namespace game {

std::string ClockText(engine::text::LocalTime now) {
  using namespace std::chrono;
  // Subtracting the start of the day leaves the time since midnight: 32707 seconds becomes 9, 5
  // and 7.
  const hh_mm_ss<seconds> time{now - floor<days>(now)};
  return std::to_string(time.hours().count()) + ":" + std::to_string(time.minutes().count()) + ":" +
         std::to_string(time.seconds().count());
}

void TIEMPO::Start() {
  tiempoRestanteText = runtime()->FindWithTag(kClockTextTag);
}

void TIEMPO::Update() {
  using namespace std::chrono;
  const engine::text::LocalTime now = engine::LocalClock::LocalNow();
  const hh_mm_ss<seconds> time{now - floor<days>(now)};
  tiempoHR = static_cast<double>(time.hours().count());
  tiempoMIN = static_cast<double>(time.minutes().count());
  tiempoSEG = static_cast<double>(time.seconds().count());
  engine::GameObject* shown = tiempoRestanteText.Get();
  if (auto* text = shown ? shown->GetComponent<engine::Text>() : nullptr) text->SetText(ClockText(now));
}

void Nube::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("velocidad", velocidad);
}

void Nube::Update() {
  const engine::Vector3 at = transform().position();
  // The ray passes through trigger areas: the garden's wall takes drops over the whole sky.
  const bool triggers = engine::Physics2D::queriesHitTriggers();
  // This setting is shared by all physics queries, so the old value is put back right after the
  // cast. The wrap marker must stay a non-trigger collider or this ray would miss it.
  engine::Physics2D::SetQueriesHitTriggers(false);
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, {-1, 0}, kRayLength);
  engine::Physics2D::SetQueriesHitTriggers(triggers);
  // At 2.5 a cloud covers 0.4 units a second. Zero or less leaves it still, which also avoids
  // dividing by zero.
  if (velocidad > 0) transform().Translate({-engine::Time::deltaTime() / velocidad, 0, 0});
  if (!hit || !hit.collider->CompareTag(kCloudWrapTag)) return;
  engine::Log::Info("Colisioné con el trigger");
  transform().SetLocalPosition({kWrapX, transform().localPosition().y, 0});
}

}  // namespace game
