// The controller's set-up, its per-frame order, free walking, the touch reaction, wandering, the room
// limits and the camera follow. Item taps and the cancel operations are in pet_item_taps.cpp.
#include "game/pet/life/interactuable_pet_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_services.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_house.h"

namespace game {
namespace {

bool Tapped() {
  return engine::Input::GetMouseButtonDown(0);
}

// A scene without an event system counts as having nothing selected.
bool UiSelected() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events && events->currentSelectedGameObject();
}

// Without a main camera every tap falls on the world's origin.
engine::Vector3 TouchWorld() {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3{};
}

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
  const engine::Vector3 d = to - from;
  const float length = d.Length();
  // Lands exactly on the target once it is within one step, so the pet never overshoots. From (0,
  // 0) to (3, 4) the length is 5: a step of 1 gives (0.6, 0.8), a step of 5 or more gives (3, 4).
  // The zero test keeps the division valid.
  return length <= step || length == 0 ? to : from + d * (step / length);
}

}  // namespace

engine::GameObject* TapHit() {
  const engine::Vector3 p = TouchWorld();
  // A ray with no direction tests just the tapped point, so the result is the collider under the
  // finger, or null for empty space.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({p.x, p.y}, {0, 0});
  return hit ? &hit.collider->gameObject() : nullptr;
}

void InteractuablePetController::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("IACaminado", IACaminado);
  visit("canAutoControlIA", canAutoControlIA);
  visit("puedeInteractuarFriend", puedeInteractuarFriend);
  visit("enMinijuego", enMinijuego);
}

float InteractuablePetController::PetX() const {
  return transform().position().x;
}

void InteractuablePetController::Start() {
  StartCoroutine(Inicia());
}

engine::Task InteractuablePetController::Inicia() {
  // Waits one frame so that the other objects of the scene have had their own start before they
  // are looked up.
  co_await engine::NextFrame();
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  // The driver on the pet itself is preferred; the search through the whole scene is the fallback.
  petAnimatorManager = DriverOf(Pet());
  if (!petAnimatorManager && runtime())
    petAnimatorManager = runtime()->FindObjectOfType<PetAnimationsManager>();
  if (auto* screen = engine::FindService<InventoryScreen>(*this)) screen->DesactivaCollidersRopa();
  velocidad = 3;
  if (PetAnimationsManager* driver = petAnimatorManager.Get())
    if (auto* machine = driver->MascotaAnimator.Get()) machine->SetFloat(pet_anim::kWalkSpeed, 1);
  // For a new entry the gate stays shut here, so taps, wandering and free walking wait until
  // puedeInteractuar is set elsewhere.
  if (!GameManager::Current().nuevoIngreso) StartCoroutine(EsperaParaInteractuar());
}

engine::Task InteractuablePetController::EsperaParaInteractuar() {
  co_await engine::WaitForSeconds(0.3f);
  puedeInteractuar = true;
}

// One pause after the latest tap: a tap restarts it, so an earlier tap never resumes wandering early.
engine::Task InteractuablePetController::AnalizaInteraccionUsuario() {
  co_await engine::WaitForSeconds(kWanderPause);
  canAutoControlIA = true;
}

void InteractuablePetController::RestartWanderPause() {
  canAutoControlIA = false;
  // The earlier pause must end before its replacement is stored; otherwise it would run on and
  // switch wandering back on too soon after this tap.
  StopCoroutine(pause_);
  pause_ = StartCoroutine(AnalizaInteraccionUsuario());
}

// Input comes before movement, so a walk chosen by a tap or by wandering takes its first step in
// the same frame. permitidoCaminar gates only the free walking at the end, not the item walks or
// the steps above it.
void InteractuablePetController::Update() {
  if (enMinijuego) return;
  const GameManager& gm = GameManager::Current();
  if (puedeInteractuar) {
    if (!gm.estaSaludandoVisita && IACaminado && canAutoControlIA) AnalizaInteligenciaArtificialMascota();
    HandleTaps();
  }
  if (clickeoObjetoDelante) WalkToTarget(true);
  if (clickeoObjetoAtras) WalkToTarget(false);
  // The flags only say that a walk is on; MovementStep takes its direction from petPos.
  if (caminandoIzquierda) MovementStep();
  if (caminandoDerecha) MovementStep();
  if (!permitidoCaminar) return;
  if (!estaCaminando) {
    StopFreeWalking();
  } else {
    FreeWalk();
  }
  // Ends a walk within 1.3 of the tapped x. FreeWalk starts one only from 1.5 away, so a new walk
  // is not cut off in the frame it begins.
  if (mousePosX > PetX() - 1.3f && mousePosX < PetX() + 1.3f) StopFreeWalking();
}

void InteractuablePetController::HandleTaps() {
  if (!Tapped()) return;
  const GameManager& gm = GameManager::Current();
  // Read once for the whole tap, while the walking and toy flags below are read again, so they are
  // seen as InstantTaps left them.
  const bool free = !UiSelected() && !gm.interactuandoUI;
  if (tocoJuguete && free) TappedWhileBusy(TapHit());
  if (free) {
    RestartWanderPause();
    // Marks any wander as over, so that a new target can be drawn once the pause has passed.
    yaSeDetuvoDelCaminado = true;
    InstantTaps(TapHit());
  }
  if (!clickeoObjetoAtras && !clickeoObjetoDelante && !tocoJuguete && free && !gm.estaSaludandoVisita) {
    TouchReaction(TapHit());
    WalkToItemTaps(TapHit());
  }
}

void InteractuablePetController::TouchReaction(engine::GameObject* hit) {
  // Runs before the hit is examined, so a tap on empty space resets the tint too.
  TintTarget(0);
  if (!hit) return;
  const GameManager& gm = GameManager::Current();
  // The pet's body reacts only when nothing else occupies it; a hit on layer 9 reacts without
  // these conditions.
  const bool body = hit->layer() == 10 && hit->CompareTag("Mascota") && !gm.estaBanando && !gm.enMinijuego &&
                    !gm.estaSentado && !gm.esta_Comiendo && !gm.esta_Durmiendo && !gm.primeraVezJugando;
  if (hit->layer() != 9 && !body) return;
  PetAnimationsManager* driver = petAnimatorManager.Get();
  engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr;
  if (!machine) return;
  // A trigger stays set until a transition uses it, so one left waiting could play over the touch
  // reaction or right after it.
  for (const char* t : {pet_anim::kWalkingPet, pet_anim::kWalkingPetLeft, pet_anim::kSleeping,
                        pet_anim::kTakingShower, pet_anim::kMovingBody})
    machine->ResetTrigger(t);
  machine->SetTrigger(pet_anim::kTouchedPet);
}

void InteractuablePetController::FreeWalk() {
  const GameManager& gm = GameManager::Current();
  if (!puedeInteractuar || puedeInteractuarFriend || !Tapped() || UiSelected() || clickeoObjetoDelante ||
      clickeoObjetoAtras || gm.interactuandoUI)
    return;
  petPos = TouchWorld();
  mousePosX = petPos.x;
  // The target takes the pet's own height, so a tap high on the screen moves it sideways only.
  petPos.y = transform().position().y;
  PetAnimationsManager* driver = petAnimatorManager.Get();
  const auto walk = [&](bool right) {
    caminandoIzquierda = !right, caminandoDerecha = right;
    if (driver) driver->estaCaminandoIzquierda = !right, driver->estaCaminandoDerecha = right;
  };
  // Taps closer than 1.5 start no walk: with the pet at x 2, a tap at 3 does nothing, one at 3.5
  // walks right and one at 0.5 walks left.
  if (mousePosX <= PetX() - 1.5f && !gm.estaSaludandoVisita) walk(false);
  if (mousePosX >= PetX() + 1.5f && !gm.estaSaludandoVisita) walk(true);
}

// The direction is held here and in the driver, so both copies are cleared together; otherwise the
// animation could go on walking while the pet stands.
void InteractuablePetController::StopFreeWalking() {
  caminandoIzquierda = caminandoDerecha = false;
  if (PetAnimationsManager* driver = petAnimatorManager.Get())
    driver->estaCaminandoIzquierda = driver->estaCaminandoDerecha = false;
}

void InteractuablePetController::MovementStep() {
  const GameManager& gm = GameManager::Current();
  // Holds the pet in place but leaves the walking flags as they are, so the walk can go on
  // afterwards.
  if (gm.estaBanando || gm.estaSentado || gm.esta_Comiendo || gm.esta_Durmiendo) return;
  if (PetAnimationsManager* driver = petAnimatorManager.Get())
    if (auto* machine = driver->MascotaAnimator.Get())
      machine->SetFloat(pet_anim::kWalkSpeed, gm.estaTriste ? 0.6f : 1);
  // Speed is in units per second, scaled by the frame time: at 60 frames a second a step is 0.05,
  // or about 0.033 for a sad pet, whose walking animation slows as well.
  velocidad = gm.estaTriste ? 2 : 3;
  engine::Vector3 from = transform().position();
  // Depth is flattened at both ends so that none of the step is spent on it.
  from.z = 0;
  const engine::Vector3 to =
      MoveTowards(from, {petPos.x, petPos.y, 0}, velocidad * engine::Time::deltaTime());
  transform().SetPosition(to);
  petPos.y = to.y;
}

void InteractuablePetController::AnalizaInteligenciaArtificialMascota() {
  // One value in 99 starts a wander, about every 1.7 seconds at 60 frames a second. The number is
  // drawn even while a wander is under way, but is then ignored.
  if (randomRange(1, 99) == 50 && yaSeDetuvoDelCaminado) {
    CaminaInteligentemente();
    yaSeDetuvoDelCaminado = false;
  }
  // Arrival means within 1 of the target, since the position seldom equals it exactly. The flag
  // keeps a finished wander from stopping later walks near the same spot.
  if (posicionRandomACaminar > PetX() - 1 && posicionRandomACaminar < PetX() + 1 && !yaSeDetuvoDelCaminado) {
    StopFreeWalking();
    yaSeDetuvoDelCaminado = true;
  }
}

void InteractuablePetController::CaminaInteligentemente() {
  // The room number picks the span of targets: 1 to 9 in rooms above 15, -5 to 25 in the others.
  const int x = RoomOnShowOf(*this) > 15 ? randomRange(1, 9) : randomRange(-5, 25);
  posicionRandomACaminar = static_cast<float>(x);
  petPos = {static_cast<float>(x), -1.34f, -0.9f};
  petPos.y = transform().position().y;
  PetAnimationsManager* driver = petAnimatorManager.Get();
  const auto walk = [&](bool right) {
    caminandoIzquierda = !right, caminandoDerecha = right;
    if (driver) driver->estaCaminandoIzquierda = !right, driver->estaCaminandoDerecha = right;
  };
  // Both comparisons are strict, so a target equal to the pet's x starts no walk.
  if (static_cast<float>(x) < PetX()) walk(false);
  if (static_cast<float>(x) > PetX()) walk(true);
}

void InteractuablePetController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  OnCollisionStay2D(collision);
}

void InteractuablePetController::OnCollisionStay2D(const engine::Collision2D& collision) {
  // Contact with a limit repeats while it lasts, so the walking test keeps a pet standing against
  // it from having its actions cancelled over and over.
  if (collision.gameObject && collision.gameObject->CompareTag("LimiteRoom") &&
      (caminandoDerecha || caminandoIzquierda))
    AnulaAccionesMascota();
}

void InteractuablePetController::CamaraSigueMascota() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Transform& t = camera->transform();
  const engine::Vector3 from = t.position();
  const float k = 5 * engine::Time::deltaTime();
  // Moves the camera by a share of the remaining distance, so it slows as it nears the pet. At 60
  // frames a second the share is about 0.083: with the camera at 0 and the pet at 6 it moves 0.5.
  // Height and depth stay as they are.
  t.SetPosition({from.x + (PetX() - from.x) * k, from.y, from.z});
}

}  // namespace game
