/*
 * Chooses the pet's body animation once a frame by setting triggers and layer weights on its state
 * machine. Update first handles the flies, an open panel and hovering, then tries idling, eating
 * and walking or flying in that order, and the first of idling and eating to apply ends the frame.
 * The choice rests on this driver's own state flags, which the controller also writes, on
 * GameManager's state and on the controller's tapped-item flags. Start has the face pictures
 * remembered so that RestoreFaceAfterPanel can put them back later.
 */
#include "game/pet/life/pet_animations_manager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/scene_services.h"
#include "engine/render/picture_library.h"
#include "engine/time/time_state.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_face.h"
#include "game/pet/life/pet_house.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/wearables/dressing_tools.h"

namespace game {
namespace {

using namespace pet_anim;

void Reset(engine::Animator& machine, std::initializer_list<const char*> triggers) {
  for (const char* t : triggers) machine.ResetTrigger(t);
}

// A picture of the pet parts by name; a name with no picture keeps the one there was.
engine::FieldParse PartPictureField(std::shared_ptr<engine::Sprite>& member) {
  return engine::SetField<std::string>([&member](const std::string& name) {
    if (auto picture = engine::Pictures::LoadSprite("Pet Parts/" + name)) member = std::move(picture);
  });
}

}  // namespace

// Climbs to the topmost parent and looks only there: a toy in the pet's hands leads up through
// PetHandsObject and PetTop to the pet. Null when that root has no driver.
PetAnimationsManager* DriverOf(const engine::GameObject& object) {
  const engine::Transform* t = &object.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject().GetComponent<PetAnimationsManager>();
}

void PetAnimationsManager::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("amplitud", amplitud);
  visit("velocidad", velocidad);
  visit("OjoFeliz", PartPictureField(OjoFeliz));
  visit("OjoCerrado", PartPictureField(OjoCerrado));
  visit("BocaComiendo", PartPictureField(BocaComiendo));
  visit("bocaTriste", PartPictureField(bocaTriste));
}

void PetAnimationsManager::Awake() {
  if (!Mascota) Mascota = &gameObject();
  if (!MascotaAnimator) MascotaAnimator = gameObject().GetComponent<engine::Animator>();
}

void PetAnimationsManager::Start() {
  if (engine::Runtime* world = runtime()) {
    scriptManager = world->FindObjectOfType<ScriptManager>();
    interactuablePet = gameObject().GetComponent<InteractuablePetController>();
    if (!interactuablePet) interactuablePet = world->FindObjectOfType<InteractuablePetController>();
  }
  // The height Hover swings around, taken once, so the pet has to stand at its resting height when
  // Start runs.
  tempVal = transform().position().y;
  if (engine::GameObject* pet = Mascota.Get())
    if (engine::Transform* wings = pet->transform().Find("PetTop/PetWings")) petWings = &wings->gameObject();
  StartCoroutine(ObtenPartesCorporalesActuales());
}

engine::Task PetAnimationsManager::ObtenPartesCorporalesActuales() {
  co_await engine::WaitForSeconds(0.2f);
  const engine::GameObject* pet = Mascota.Get();
  if (!pet) co_return;
  if (auto* r = FaceRenderer(*pet, "PetMouth")) spriteBocaActual = r->sprite();
  if (auto* r = FaceRenderer(*pet, "PetEyeLeft")) spriteOjoActual = r->sprite();
  if (auto* r = FaceRenderer(*pet, "PetEyeRight")) spriteOjoActual2 = r->sprite();
}

// The 3 s wait runs even when the greeting is skipped, so interaction and the room index button
// come back after the same delay either way. yaSaludo is only read here; while it is false
// IdleStep stands aside and doesn't ask for kMovingBody over the greeting.
engine::Task PetAnimationsManager::SaludarAlJugador() {
  if (auto* screen = engine::FindService<InventoryScreen>(*this)) screen->ShowRoomIndexButton(false);
  if (!GameManager::Current().yaSaludo) {
    if (engine::Animator* machine = Machine()) {
      Reset(*machine, {kMovingBody, kWalkingPet, kWalkingPetLeft});
      machine->SetTrigger(kPetGreeting);
    }
    if (const engine::GameObject* pet = Mascota.Get()) {
      if (auto* r = FaceRenderer(*pet, "PetEyeLeft")) spriteOjoActual = r->sprite();
      if (auto* r = FaceRenderer(*pet, "PetEyeRight")) spriteOjoActual2 = r->sprite();
    }
  }
  co_await engine::WaitForSeconds(3);
  InteractuablePetController* controller =
      scriptManager && scriptManager->interactPet ? scriptManager->interactPet.Get() : interactuablePet.Get();
  if (controller) controller->puedeInteractuar = true;
  if (auto* screen = engine::FindService<InventoryScreen>(*this)) screen->ShowRoomIndexButton(true);
}

bool PetAnimationsManager::WearsWings() const {
  const engine::GameObject* wings = petWings.Get();
  // Exactly one child counts as worn wings; an empty or a doubled holder doesn't.
  return wings && wings->transform().childCount() == 1;
}

void PetAnimationsManager::SetController(bool on) {
  if (InteractuablePetController* controller = interactuablePet.Get()) controller->SetEnabled(on);
}

void PetAnimationsManager::Update() {
  engine::Animator* machine = Machine();
  // CancelOnPanel and the steps below dereference Machine() without a check and rely on this
  // return.
  if (!machine || !machine->controller()) return;
  Flies();
  CancelOnPanel();
  const GameManager& gm = GameManager::Current();
  const bool dragging = ArrastrandoRopa(gameObject());
  if (WearsWings() && !dragging && !estaComiendo && !estaCaminandoIzquierda && !estaCaminandoDerecha &&
      !estaBanandose && !estaDurmiendo && !gm.enMinijuego && !gm.estaSaludandoVisita && !gm.estaSentado)
    Hover();
  if (IdleStep()) return;
  if (EatingStep()) return;
  WalkOrFly();
}

// The threshold is strict: at 14 the flies play, at 15 they stop. Play is called only on a stopped
// system, so a running swarm isn't asked to start again each frame. Without house data the flies
// stop.
void PetAnimationsManager::Flies() {
  engine::ParticleSystem* flies = moscasParti.Get();
  if (!flies) return;
  const DataInicialization* data = HouseData(*this);
  if (data && data->higiene < 15) {
    if (!flies->isPlaying()) flies->Play();
  } else {
    flies->Stop();
  }
}

// Repeats on each frame that a panel is open and the pet isn't seated; weights and pictures are
// set to fixed values, so a repeat gives the same result. A meal in progress keeps its eating
// face.
void PetAnimationsManager::CancelOnPanel() {
  if (GameManager::Current().estaSentado || !ModePanelOpen(*this)) return;
  engine::Animator& machine = *Machine();
  engine::Log::Info("Cancelando silla voladora");
  Reset(machine, {kWalkingPet, kWalkingPetLeft, kTouchedPet, kHappyPetInChair});
  machine.SetTrigger(kMovingBody);
  machine.SetLayerWeight(kBody, 1), machine.SetLayerWeight(kFace, 1);
  machine.SetLayerWeight(kFlyLeft, 0), machine.SetLayerWeight(kFlyRight, 0);
  if (!GameManager::Current().esta_Comiendo) RestoreFaceAfterPanel(machine);
}

// The tag of the machine's own figure decides where the pictures come from: the pet's from this
// driver, a MascotaForanea's from that component, while a PetFriend gets only its trigger and
// eyelashes back.
void PetAnimationsManager::RestoreFaceAfterPanel(engine::Animator& machine) {
  const engine::GameObject& figure = machine.gameObject();
  if (figure.CompareTag("Mascota")) {
    if (auto* r = FaceRenderer(figure, "PetEyeLeft")) r->SetSprite(spriteOjoActual);
    if (auto* r = FaceRenderer(figure, "PetEyeRight")) r->SetSprite(spriteOjoActual2);
    if (auto* r = FaceRenderer(figure, "PetMouth")) r->SetSprite(spriteBocaActual);
    PlaceEyesAtRest(figure);
    SetEyeFollow(figure, true);
    SetEyelashes(figure, true);
    // Cleared so that IdleStep, which runs later in the same Update, is no longer held back by it.
    GameManager::Current().estaSaludandoVisita = false;
    machine.SetLayerWeight(kFace, 1);
  } else if (figure.CompareTag("MascotaForanea")) {
    machine.ResetTrigger("JumpingPetN");
    machine.SetTrigger(kMovingBody);
    if (const auto* kept = figure.GetComponent<MascotaForanea>()) {
      if (auto* r = FaceRenderer(figure, "PetEyeLeft")) r->SetSprite(kept->spriteOjoActual);
      if (auto* r = FaceRenderer(figure, "PetEyeRight")) r->SetSprite(kept->spriteOjoActual2);
      if (auto* r = FaceRenderer(figure, "PetMouth")) r->SetSprite(kept->spriteBocaActual);
    }
  } else if (figure.CompareTag("PetFriend")) {
    machine.ResetTrigger("HugPetN");
    machine.SetTrigger(kMovingBody);
    SetEyelashes(figure, true);
  }
}

// True ends the frame's choice. Each flag that stands for another activity vetoes idling, as does
// a tapped item the pet has yet to reach.
bool PetAnimationsManager::IdleStep() {
  const GameManager& gm = GameManager::Current();
  const InteractuablePetController* controller = interactuablePet.Get();
  const bool walkingToItem =
      controller && (controller->clickeoObjetoDelante || controller->clickeoObjetoAtras);
  if (ArrastrandoRopa(gameObject()) || estaComiendo || estaCaminandoIzquierda || estaCaminandoDerecha ||
      !gm.yaSaludo || walkingToItem || estaBanandose || estaDurmiendo || gm.estaSaludandoVisita ||
      gm.enMinijuego)
    return false;
  engine::Animator& machine = *Machine();
  Reset(machine, {kWalkingPet, kWalkingPetLeft, kTouchedPet, kHappyPetInChair, kEatingPet});
  machine.SetTrigger(kMovingBody);
  machine.SetLayerWeight(kFlyLeft, 0), machine.SetLayerWeight(kFlyRight, 0);
  // The way back on for the controller after EatingStep or AnulaAccionesMascota switched it off,
  // held back until the panel closes.
  if (controller && !controller->enabled() && !ModePanelOpen(*this)) SetController(true);
  return true;
}

// Needs both estaComiendo and exactly one object in the mouth holder. The controller is off during
// the meal; IdleStep turns it on again afterwards.
bool PetAnimationsManager::EatingStep() {
  const engine::GameObject* pet = Mascota.Get();
  const engine::Transform* mouth = pet ? pet->transform().Find("PetTop/PetFood") : nullptr;
  if (!mouth || mouth->childCount() != 1 || !estaComiendo || estaCaminandoIzquierda || estaCaminandoDerecha ||
      estaBanandose || estaDurmiendo || GameManager::Current().estaSaludandoVisita)
    return false;
  engine::Animator& machine = *Machine();
  machine.SetTrigger(kEatingPet);
  Reset(machine, {kMovingBody, kFlyingPet, kTouchedPet, kHappyPetInChair});
  if (auto* r = FaceRenderer(*pet, "PetMouth")) r->SetSprite(BocaComiendo);
  ShowEyes(*pet, OjoFeliz);
  SetController(false);
  return true;
}

void PetAnimationsManager::WalkOrFly() {
  const GameManager& gm = GameManager::Current();
  const InteractuablePetController* c = interactuablePet.Get();
  const bool free = !estaBanandose && !estaDurmiendo && !estaVolando && !gm.estaSaludandoVisita;
  // Right wins when both sides apply, as after a tap on an item exactly at the pet's x, because
  // only `right` is passed on.
  const bool right = free && (estaCaminandoDerecha || (c && c->clickeoObjetoDelante));
  const bool left = free && (estaCaminandoIzquierda || (c && c->clickeoObjetoAtras));
  if (!right && !left) return;
  if (!WearsWings() || gm.enMinijuego)
    Walk(right);
  else
    Fly(right);
}

void PetAnimationsManager::Walk(bool right) {
  engine::Animator& machine = *Machine();
  sentidoMascota = false;
  machine.SetLayerWeight(kFlyLeft, 0), machine.SetLayerWeight(kFlyRight, 0);
  Reset(machine, {kHappyPetInChair, kTouchedPet, kMovingBody, right ? kWalkingPetLeft : kWalkingPet});
  machine.SetTrigger(right ? kWalkingPet : kWalkingPetLeft);
}

void PetAnimationsManager::Fly(bool right) {
  engine::Animator& machine = *Machine();
  engine::GameObject& figure = Mascota ? *Mascota : gameObject();
  engine::Vector3 scale = figure.transform().localScale();
  if (right) {
    sentidoMascota = false;
    machine.SetLayerWeight(kFlyRight, 1), machine.SetLayerWeight(kFlyLeft, 0);
    scale.x = std::abs(scale.x);
    figure.transform().SetLocalScale(scale);
  } else {
    machine.SetLayerWeight(kFlyLeft, 1), machine.SetLayerWeight(kFlyRight, 0);
    // Facing right takes the absolute value, which can be repeated without effect, but the left
    // turn negates x, so sentidoMascota lets it happen once: 1 becomes -1 on the first frame and
    // stays there.
    if (!sentidoMascota) {
      scale.x = -scale.x;
      figure.transform().SetLocalScale(scale);
      sentidoMascota = true;
    }
  }
  Hover();
  Reset(machine, {kHappyPetInChair, kTouchedPet, kMovingBody, kWalkingPetLeft, kWalkingPet});
}

void PetAnimationsManager::Hover() {
  engine::GameObject& figure = Mascota ? *Mascota : gameObject();
  // Worked out from the clock and not added up, so calling it twice in a frame is harmless. With
  // 0.15 and 2.5 the pet swings 0.15 either side of tempVal, once in about 2.5 s (2 pi / 2.5).
  tempPos.y = tempVal + amplitud * std::sin(velocidad * engine::Time::time());
  figure.transform().SetPosition({figure.transform().position().x, tempPos.y, 0});
}

}  // namespace game
