/*
 * Swaps the faces of two meeting pets while a hug, dance or kiss state plays. Entering the state
 * puts the meeting face on, each update renews as much of it as the behaviour's rules ask, and
 * both playing past the end and leaving the state hand the remembered pictures back. The figure's
 * tag decides which component holds those pictures and what else is released. The player's pet
 * also clears the shared estaSaludandoVisita flag, which the walkers in pet_walking.cpp check
 * before they wander.
 */
#include "game/online/meeting/meeting_states.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/online/meeting/pet_walking.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_face.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/look/pet_look_readers.h"

namespace game {
namespace {

using engine::Animator;
using engine::AnimatorStateInfo;
using Rules = MeetingFaceRules;

constexpr engine::Vector3 kMeetingEyeScale{1.543222f, 1.537157f, 1};
// Differs from the meeting scale only in height, 1.501 against 1.537; the called pet's left eye
// gets it when its state is left.
constexpr engine::Vector3 kRestingLeftEyeScale{1.543222f, 1.500678f, 1};

enum class Pet { kPlayers, kVisited, kCalled, kOther };

Pet Which(const engine::GameObject& figure) {
  if (figure.CompareTag("Mascota")) return Pet::kPlayers;
  if (figure.CompareTag("MascotaForanea")) return Pet::kVisited;
  if (figure.CompareTag("PetFriend")) return Pet::kCalled;
  return Pet::kOther;
}

// The face pictures the figure's look reader remembered: left eye, right eye, mouth.
struct OwnFace {
  std::shared_ptr<engine::Sprite> left, right, mouth;
};

// A figure with another tag, or one lacking its component, yields three null pictures, and
// GiveOwnFace passes them on to the renderers as they are.
OwnFace Remembered(const engine::GameObject& figure) {
  switch (Which(figure)) {
    case Pet::kPlayers:
      if (const auto* d = figure.GetComponent<PetAnimationsManager>())
        return {d->spriteOjoActual, d->spriteOjoActual2, d->spriteBocaActual};
      break;
    case Pet::kVisited:
      if (const auto* m = figure.GetComponent<MascotaForanea>())
        return {m->spriteOjoActual, m->spriteOjoActual2, m->spriteBocaActual};
      break;
    case Pet::kCalled:
      if (const auto* f = figure.GetComponent<LeerFriend>())
        return {f->spriteOjoActual, f->spriteOjoActual2, f->spriteBocaActual};
      break;
    case Pet::kOther:
      break;
  }
  return {};
}

void SetMouth(const engine::GameObject& figure, const std::shared_ptr<engine::Sprite>& picture) {
  if (auto* mouth = FaceRenderer(figure, "PetMouth")) mouth->SetSprite(picture);
}

// The hug passes false for withMouth because it never changes the mouth, so there is none to put
// back.
void GiveOwnFace(const engine::GameObject& figure, bool withMouth) {
  const OwnFace face = Remembered(figure);
  if (auto* r = FaceRenderer(figure, "PetEyeLeft")) r->SetSprite(face.left);
  if (auto* r = FaceRenderer(figure, "PetEyeRight")) r->SetSprite(face.right);
  if (withMouth) SetMouth(figure, face.mouth);
}

void ScaleEye(const engine::GameObject& figure, const char* eye, engine::Vector3 scale) {
  if (engine::Transform* found = figure.transform().Find(std::string("PetFace/") + eye))
    found->SetLocalScale(scale);
}

engine::GameObject* Tagged(const char* tag) {
  engine::Runtime* world = engine::Runtime::Current();
  return world ? world->FindWithTag(tag) : nullptr;
}

void EyesAtRestAndOpen(const engine::GameObject& figure) {
  PlaceEyesAtRest(figure);
  SetEyeFollow(figure, true);
  SetEyelashes(figure, true);
}

// The other pet goes back to idle through "MovingBody".
void SendBackToIdle(Animator& animator, const Rules& rules) {
  // The meeting trigger is cleared before the idle one is set, so a request still waiting cannot
  // pull the pet back into the meeting.
  animator.ResetTrigger(rules.otherTrigger);
  animator.SetTrigger(pet_anim::kMovingBody);
}

// The visited or the called pet as the meeting lets it go, whether it ends or is left: back to idle
// with its own face, and its lashes (the visited pet's only where its meeting says so).
void LetGuestGo(Animator& animator, const Rules& rules, Pet which) {
  const engine::GameObject& pet = animator.gameObject();
  SendBackToIdle(animator, rules);
  GiveOwnFace(pet, rules.mouthRestored);
  if (which == Pet::kCalled || rules.visitedLashesOnFinish) SetEyelashes(pet, true);
}

// Null stands for a key that is absent or not a string, which lets ReadFields tell "not given"
// from a picture to use.
std::shared_ptr<engine::Sprite> Picture(const nlohmann::json& fields, const char* key) {
  const auto found = fields.find(key);
  if (found == fields.end() || !found->is_string()) return nullptr;
  return engine::Pictures::LoadSprite(found->get<std::string>());
}

}  // namespace

// A picture that is not given leaves the current one in place. The hug has no meeting mouth, so
// its empty MouthField is never looked up.
void MeetingStateBehaviour::ReadFields(const nlohmann::json& fields) {
  if (auto eye = Picture(fields, "OjoFeliz")) OjoFeliz = std::move(eye);
  if (std::shared_ptr<engine::Sprite>* mouth = MeetingMouth())
    if (auto picture = Picture(fields, MouthField())) *mouth = std::move(picture);
}

void MeetingStateBehaviour::HappyFace(Animator& animator) {
  const engine::GameObject& pet = animator.gameObject();
  // Eye following and lashes go off together with the swap to the happy eye; EyesAtRestAndOpen
  // turns both on again.
  SetEyeFollow(pet, false);
  SetEyelashes(pet, false);
  if (auto* r = FaceRenderer(pet, "PetEyeRight")) r->SetSprite(OjoFeliz);
  if (auto* r = FaceRenderer(pet, "PetEyeLeft")) r->SetSprite(OjoFeliz);
}

void MeetingStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  engine::GameObject& pet = animator.gameObject();
  animator.SetLayerWeight(pet_anim::kSad, 0);
  HappyFace(animator);
  if (std::shared_ptr<engine::Sprite>* mouth = MeetingMouth()) SetMouth(pet, *mouth);
  const Pet which = Which(pet);
  // The flag lives in the behaviour and is not cleared here, so a second meeting through the same
  // behaviour does not mirror the pet back.
  if (which == Pet::kVisited && !sentidoMascota) {
    TurnFigure(pet);
    sentidoMascota = true;
  }
  if (which == Pet::kCalled && !sentidoMascota) {
    if (engine::GameObject* called = Tagged("PetFriend")) {
      engine::Vector3 scale = called->transform().localScale();
      // The x scale comes from the pet running the state, negated. When the tagged figure is that
      // same pet this mirrors it: 0.79 becomes -0.79.
      scale.x = -pet.transform().localScale().x;
      called->transform().SetLocalScale(scale);
    }
    sentidoMascota = true;
  }
}

void MeetingStateBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
  // The eye scales are set on the tagged figures, whichever pet is running this state, and a
  // figure that is not in the scene is skipped.
  if (engine::GameObject* players = Tagged("Mascota")) {
    ScaleEye(*players, "PetEyeRight", kMeetingEyeScale);
    ScaleEye(*players, "PetEyeLeft", kMeetingEyeScale);
    ScaleEye(*players, "PetEyeRight", kMeetingEyeScale);
  }
  if (engine::GameObject* called = Tagged("PetFriend")) ScaleEye(*called, "PetEyeLeft", kMeetingEyeScale);
  animator.SetLayerWeight(pet_anim::kSad, 0);
  // The dance renews eyes and mouth on each update, the kiss only its mouth, and the hug nothing.
  if (rules_.reapplied == Rules::EachFrame::kWholeFace) HappyFace(animator);
  if (rules_.reapplied != Rules::EachFrame::kNothing)
    if (std::shared_ptr<engine::Sprite>* mouth = MeetingMouth()) SetMouth(animator.gameObject(), *mouth);
  // Past 1 the state has played through once. Finish then runs on every further update, after the
  // renewal above, so the own face is what remains at the end of the frame. Anything added to
  // Finish must bear being repeated.
  if (state.normalizedTime > 1) Finish(animator);
}

void MeetingStateBehaviour::Finish(Animator& animator) {
  const engine::GameObject& pet = animator.gameObject();
  switch (const Pet which = Which(pet)) {
    case Pet::kPlayers:
      GiveOwnFace(pet, rules_.mouthRestored);
      EyesAtRestAndOpen(pet);
      // Clearing the flag lets the other pet's Update go past its early return, possibly before
      // MeetingStep's own wait is over.
      GameManager::Current().estaSaludandoVisita = false;
      // The hug leaves the face layer alone here and gets it back only in OnStateExit.
      if (rules_.playerFaceLayerOnFinish) animator.SetLayerWeight(pet_anim::kFace, 1);
      break;
    case Pet::kVisited:
    case Pet::kCalled:
      LetGuestGo(animator, rules_, which);
      break;
    case Pet::kOther:
      break;
  }
}

// Repeats the release done by Finish, because a state can be left before it has played through and
// Finish would then never have run.
void MeetingStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  const engine::GameObject& pet = animator.gameObject();
  switch (Which(pet)) {
    case Pet::kPlayers:
      GiveOwnFace(pet, rules_.mouthRestored);
      GameManager::Current().estaSaludandoVisita = false;
      // Only the hug's row sets this. Without a runtime, a ScriptManager or its controller, the
      // step is skipped.
      if (rules_.playerTouchableOnLeave) {
        engine::Runtime* world = engine::Runtime::Current();
        auto* registry = world ? world->FindObjectOfType<ScriptManager>() : nullptr;
        if (InteractuablePetController* controller = registry ? registry->interactPet.Get() : nullptr)
          controller->puedeInteractuar = true;
      }
      if (rules_.calledLeftEyeOnPlayerLeave)
        if (engine::GameObject* called = Tagged("PetFriend"))
          ScaleEye(*called, "PetEyeLeft", kMeetingEyeScale);
      animator.SetLayerWeight(pet_anim::kFace, 1);
      break;
    case Pet::kVisited:
      LetGuestGo(animator, rules_, Pet::kVisited);
      break;
    case Pet::kCalled:
      LetGuestGo(animator, rules_, Pet::kCalled);
      ScaleEye(pet, "PetEyeRight", kMeetingEyeScale);
      ScaleEye(pet, "PetEyeLeft", kRestingLeftEyeScale);
      break;
    case Pet::kOther:
      break;
  }
  // Runs for every tag, so the visited pet's lashes come back here after a dance, whose rules keep
  // LetGuestGo from restoring them.
  EyesAtRestAndOpen(pet);
}

void RegisterMeetingStateBehaviours() {
  auto& registry = engine::StateBehaviourRegistry::Global();
  registry.Register<GreetVisitingBehaviour>("GreetVisitingBehaviour");
  registry.Register<JumpingVisitingBehaviour>("JumpingVisitingBehaviour");
  registry.Register<KissVisitingBehaviour>("KissVisitingBehaviour");
}

}  // namespace game
