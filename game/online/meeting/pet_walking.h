// The walk of the other pet in a meeting room: the called friend's pet in an own room (ManagerFriend) and
// the visited pet in a visited home (AnimationManagerMascotaForanea, the wander-only twin). Both wander to
// random points, walking, or hovering when they wear wings; the called pet also turns to face the player's
// pet and walks up to it to play the action chosen on the called-pet action panel.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/run_random.h"

namespace game {

class AccionesVisitaHome;
class ScriptManager;

// What a figure's facing is compared with: the figures' horizontal scale faces right when positive.
inline constexpr float kFacingScale = 0.7911432f;

// Mirrors the figure: its horizontal scale negated, the vertical kept.
void TurnFigure(engine::GameObject& figure);
// The figure's wing anchor ("PetTop/PetWings"); none when the figure lacks it.
engine::GameObject* WingAnchor(const engine::GameObject& figure);

// The wandering both pets share: the 1-in-99 draw of a new target, the walking animation with the wings'
// hover, and the move at 3 units per second.
class PetWanderer : public engine::Behaviour {
 public:
  static constexpr float kWanderSpeed = 3;

  float amplitud = 0.2f;
  float velocidad = 3;
  float tempVal = 0;
  float altura = -1.46f;
  engine::Vector2 tempPos;
  bool estaCaminandoIzquierda = false;
  bool estaCaminandoDerecha = false;
  bool caminandoIzquierda = false;
  bool caminandoDerecha = false;
  float posicionRandomACaminar = 0;
  bool yaSeDetuvoDelCaminado = true;
  engine::Ref<engine::GameObject> petWings;
  bool sentidoMascota = false;
  // The wander draw, a whole number from low to high; a test fixes it.
  RandomRange draw = RunRandomRange();

  void VisitFields(engine::FieldVisitor& visit) override;

 protected:
  virtual engine::Animator* Machine() const = 0;
  virtual engine::Vector3& WanderTarget() = 0;
  // The new target's x; false keeps the last one.
  virtual bool DrawTargetX(float& x) = 0;

  void FindFigureParts();
  // The draw and the stop within 1 unit of the target; `meetingRuns` holds the draw back.
  void WanderDecision(bool meetingRuns);
  void WalkingAnimation();
  void Hover();
  void Movement();
  bool Walks() const { return estaCaminandoDerecha || estaCaminandoIzquierda; }
  // The room on show; -1 outside the house scenes.
  int Room() const;

 private:
  void NewTarget();
};

// The called friend's pet, on the "PetFriend" figure.
class ManagerFriend : public PetWanderer {
 public:
  static constexpr float kApproachLeftOffset = 10, kApproachRightOffset = 2, kBesideOffset = 2;
  static constexpr float kMeetingDelay = 0.15f, kMeetingLength = 5;

  engine::Ref<engine::Animator> friendAnimator;
  engine::Vector3 petFriendPos;
  bool AbrazandoVecino = false;
  bool PetFriendX = false;
  bool MascotaAdelante = false;
  bool MascotaAtras = false;
  engine::Ref<AccionesVisitaHome> accionesVisitaHome;
  engine::Ref<ScriptManager> scriptManager;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  // The called pet goes (sent away or the scene ends): what an approach or a meeting held of the
  // player's pet is given back.
  void OnDestroy() override;

  engine::Task EsperaParaAbrazar();
  engine::Task EsperaParaBesar();
  engine::Task EsperaParaBailar();
  engine::Task EsperaParaPelear();

 protected:
  engine::Animator* Machine() const override { return friendAnimator.Get(); }
  engine::Vector3& WanderTarget() override { return petFriendPos; }
  bool DrawTargetX(float& x) override;

 private:
  struct Meeting;
  void Facing(float ownX);
  void TrackSides();
  void Approach(float ownX);
  void HoldPlayersPet();
  void Arrive();
  engine::Task MeetingStep(const Meeting& meeting);
  engine::Task MeetingOf(int index);
  bool AnyPending() const;

  bool heldPlayersPet_ = false;
};

// The visited pet's walk, on the "MascotaForanea" figure: it wanders only, paused during a meeting.
class AnimationManagerMascotaForanea : public PetWanderer {
 public:
  engine::Ref<engine::Animator> mascotaForaneaAnimator;
  engine::Vector3 petForaneoPos;

  AnimationManagerMascotaForanea() { velocidad = 3.5f; }
  void Start() override;
  void Update() override;

 protected:
  engine::Animator* Machine() const override { return mascotaForaneaAnimator.Get(); }
  engine::Vector3& WanderTarget() override { return petForaneoPos; }
  bool DrawTargetX(float& x) override;
};

}  // namespace game
