/*
 * Changes the look of furniture by hour, date or tap, and plays a sound on certain collisions. The
 * three clock items find their animator in Start and launch a repeating check, which reads the
 * clock afresh and passes the result to the animator. ClickToAnimate has no timer and moves only
 * when its item kind's action calls it; CaidaObjeto waits for the physics callback. The two
 * functions at the end make the components and the tap action known to the rest of the game.
 */
#include "game/house/rooms/timed_furniture.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/local_clock.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/house/rooms/room_item_checks.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animations_manager.h"

namespace game {
namespace {

// Both trigger names must match the parameters of the items' animators. In the hourly item,
// StateModified stands for odd hours and StateNormal for even ones.
constexpr const char* kStateModified = "StateModified";
constexpr const char* kStateNormal = "StateNormal";

// Subtracting the day's midnight leaves the time of day, which is rounded down to whole hours:
// 17:45 gives 17. The result runs from 0 to 23.
int HourNow() {
  const engine::text::LocalTime now = engine::LocalClock::LocalNow();
  const auto day = std::chrono::floor<std::chrono::days>(now);
  return static_cast<int>(std::chrono::floor<std::chrono::hours>(now - day).count());
}

// A missing animator or an empty state name does nothing, so callers pass optional template fields
// without testing them.
void Play(engine::Animator* machine, const std::string& state) {
  if (machine && !state.empty()) machine->Play(state);
}

}  // namespace

bool IsDaytime(int hour) {
  return hour >= 8 && hour < 20;
}

// ---- day and night ----

void ItemDayNight::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("animacionnoche", animacionnoche);
  visit("animaciondia", animaciondia);
}

void ItemDayNight::Start() {
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  // Checked at once, so the item does not show the wrong look until the first timed check.
  CheckState();
  StartCoroutine(CheckRepeatedly(kFirstCheck, kCheckEvery, [this] { CheckState(); }));
}

void ItemDayNight::CheckState() {
  hourNow = HourNow();
  engine::Animator* machine = itemAnimator.Get();
  const bool day = IsDaytime(hourNow);
  Play(machine, day ? animaciondia : animacionnoche);
  // Clears the trigger of the opposite look. At 10 it plays animaciondia and clears StateModified;
  // at 22 it plays animacionnoche and clears StateNormal.
  if (machine) machine->ResetTrigger(day ? kStateModified : kStateNormal);
}

// ---- hourly ----

void ItemStateHourly::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("hourNow", hourNow);
}

void ItemStateHourly::Start() {
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  // The clock replaces whatever hour the template gave.
  hourNow = HourNow();
  if (engine::Animator* machine = itemAnimator.Get())
    machine->SetTrigger(hourNow % 2 ? kStateModified : kStateNormal);
  // The first wait is a full interval, as the state has just been set above.
  StartCoroutine(CheckRepeatedly(kCheckEvery, kCheckEvery, [this] { CheckState(); }));
}

void ItemStateHourly::CheckState() {
  hourNow = HourNow();
  engine::Animator* machine = itemAnimator.Get();
  if (!machine) return;
  const bool odd = hourNow % 2 != 0;
  // The opposite trigger is cleared first, so one left unused from the previous hour cannot turn
  // the item back. At 15 StateNormal is cleared and StateModified set; at 16 it is the reverse.
  machine->ResetTrigger(odd ? kStateNormal : kStateModified);
  machine->SetTrigger(odd ? kStateModified : kStateNormal);
}

// ---- advent calendar ----

void CalendarAdvent::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  for (int d = 0; d < kDoors; ++d) {
    // The array counts from 0 and the field names from 1: index 0 reads animacion1 and dia1, index
    // 24 reads animacion25 and dia25.
    const std::string n = std::to_string(d + 1);
    visit("animacion" + n, animacion[d]);
    visit("dia" + n, dia[d]);
  }
  visit("animacionFinal", animacionFinal);
  visit("animoriginal", animoriginal);
  visit("diaFinal", diaFinal);
}

void CalendarAdvent::Start() {
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  StartCoroutine(CheckRepeatedly(kFirstCheck, kCheckEvery, [this] { GetTimeCalendar(); }));
}

void CalendarAdvent::GetTimeCalendar() {
  fecha2 = LocalToday();
  // All dates are read before any look changes: one bad text changes nothing this time.
  std::array<std::chrono::sys_days, kDoors> doors;
  for (int d = 0; d < kDoors; ++d) {
    const auto date = ParseCalendarDate(dia[d]);
    // Leaving here does not stop the repeating check, so the dates are parsed again next time.
    if (!date) return;
    doors[d] = *date;
  }
  const auto last = ParseCalendarDate(diaFinal);
  if (!last) return;
  engine::Animator* machine = itemAnimator.Get();
  // A day that matches no door plays nothing here and leaves the current look. If two doors share
  // a date, both play and the higher number comes last.
  for (int d = 0; d < kDoors; ++d)
    if (fecha2 == doors[d]) Play(machine, animacion[d]);
  // Also true for an item first placed after the final date. When that date is a door's date too,
  // the final look is played after the door's.
  if (fecha2 >= *last) {
    Play(machine, animacionFinal);
    engine::Destroy(*this);
  }
  // Only the first door is compared, so dia1 has to hold the earliest date.
  if (fecha2 < doors[0]) Play(machine, animoriginal);
}

// ---- tap animation ----

void ClickToAnimate::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("AnimacionPrincipal", AnimacionPrincipal);
  visit("Animacion2", Animacion2);
}

void ClickToAnimate::Start() {
  // Looks for the first child of the second child; the counts are tested first so that GetChild is
  // not asked for a missing index.
  engine::Transform* part = transform().childCount() > 1 ? transform().GetChild(1) : nullptr;
  part = part && part->childCount() > 0 ? part->GetChild(0) : nullptr;
  // Templates without the nested part animate the item itself.
  itemAnimator = part ? part->gameObject().GetComponent<engine::Animator>() : nullptr;
  // Also reached when the nested part exists but has no animator.
  if (!itemAnimator) itemAnimator = gameObject().GetComponent<engine::Animator>();
  manager = engine::FindObjectOfType<PetAnimationsManager>();
  scriptManager = engine::FindObjectOfType<ScriptManager>();
}

void ClickToAnimate::CambiaAnimacion() {
  // Without a pet in the scene the push is skipped and the item still changes.
  if (engine::GameObject* pet = runtime()->FindWithTag("Mascota"))
    if (auto* body = pet->GetComponent<engine::Rigidbody2D>()) body->AddForce({0, kPetPush});
  // Activado starts false, so the first tap plays Animacion2, the second AnimacionPrincipal, and
  // so on in turn.
  Play(itemAnimator.Get(), Activado ? AnimacionPrincipal : Animacion2);
  Activado = !Activado;
}

// ---- landing sound ----

void CaidaObjeto::Start() {
  scriptManager = engine::FindObjectOfType<ScriptManager>();
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  // Zero is the upward speed that OnCollisionEnter2D compares with.
  velocidadAceleracion = {0, 0};
}

void CaidaObjeto::OnCollisionEnter2D(const engine::Collision2D&) {
  engine::Rigidbody2D* body = rb.Get();
  if (GameManager::Current().estaArrastrando || !body) return;
  // An upward speed of 0.5 goes on to the sound; 0 or -3 stays silent.
  if (!(body->velocity().y > velocidadAceleracion.y)) return;
  ScriptManager* registry = scriptManager.Get();
  // The registry's sound object is preferred, and the search runs only when the registry or its
  // reference is missing.
  Sonidos* sounds = registry && registry->sonidos ? registry->sonidos.Get() : Sonidos::Find();
  if (sounds) sounds->ReproduceSonidoCaidaObjeto();
}

void RegisterTimedFurnitureComponents(engine::ComponentRegistry& registry) {
  registry.Register<ItemDayNight>("ItemDayNight");
  registry.Register<ItemStateHourly>("ItemStateHourly");
  registry.Register<CalendarAdvent>("CalendarAdvent");
  registry.Register<ClickToAnimate>("ClickToAnimate");
  registry.Register<CaidaObjeto>("CaidaObjeto");
}

void RegisterTimedFurnitureKinds() {
  RegisterItemKindUnlessSet(
      "ClickToAnimate",
      {.find = [](const engine::GameObject& o) -> engine::Behaviour* {
         // Returns null for an object without the component. The cast in the action relies on
         // being given the behaviour found here.
         return o.GetComponent<ClickToAnimate>();
       },
       .act = [](engine::Behaviour& b) { static_cast<ClickToAnimate&>(b).CambiaAnimacion(); }});
}

}  // namespace game
