// The pet controller: taps on the floor walk the pet there, a tap on the pet makes it react, a tap on a
// room item walks it to the item and switches the item on, and left alone it wanders through the room.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/time/task.h"
#include "game/core/state/run_random.h"

namespace game {

class ObjetoInfo;
class PetAnimationsManager;
class ScriptManager;

class InteractuablePetController : public engine::Behaviour {
 public:
  static constexpr float kWanderPause = 15;

  engine::Ref<ScriptManager> scriptManager;
  engine::Vector3 petPos;
  bool caminandoIzquierda = false;
  bool caminandoDerecha = false;
  float velocidad = 3;
  engine::Ref<PetAnimationsManager> petAnimatorManager;
  float mousePosX = 0;
  engine::Vector2 foodTarget;
  engine::Ref<engine::GameObject> target;
  bool clickeoObjetoDelante = false;
  bool clickeoObjetoAtras = false;
  bool estaCaminando = true;
  bool permitidoCaminar = true;
  bool tocoComida = false;
  bool tocoJuguete = false;
  bool puedeInteractuar = false;
  bool puedeInteractuarFriend = false;
  engine::Ref<engine::GameObject> petShadow;
  float posicionRandomACaminar = 0;
  bool yaSeDetuvoDelCaminado = true;
  std::shared_ptr<engine::PhysicsMaterial2D> bouncyMaterial;
  engine::Ref<engine::GameObject> coinInstance;
  bool IACaminado = true;
  bool canAutoControlIA = true;
  bool enMinijuego = false;
  // A whole number from `low` to `high`, both included; tests replace it.
  RandomRange randomRange = RunRandomRange();

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  engine::Task Inicia();
  engine::Task EsperaParaInteractuar();
  engine::Task AnalizaInteraccionUsuario();
  void AnalizaInteligenciaArtificialMascota();
  void CaminaInteligentemente();
  void CamaraSigueMascota();
  void SueltaJugueteManos();
  void AnulaAccionesMascota();

 private:
  engine::GameObject& Pet() const { return gameObject(); }
  float PetX() const;
  void HandleTaps();
  void TappedWhileBusy(engine::GameObject* hit);
  void InstantTaps(engine::GameObject* hit);
  void OfferPlushMaker(const ObjetoInfo& info);
  void TouchReaction(engine::GameObject* hit);
  void WalkToItemTaps(engine::GameObject* hit);
  void ChooseSide(engine::GameObject& item);
  void WalkToTarget(bool right);
  void Arrive();
  void MovementStep();
  void FreeWalk();
  void StopFreeWalking();
  void RestartWanderPause();
  void ReleaseSeatedLayers();
  void ReleaseSeat();
  void ReleaseBathtub();
  void ReleaseFood(bool back);
  void ReleaseBed(bool bedOff);
  void TintTarget(float fraction);

  engine::TaskHandle pause_;
};

// What a tap hits: the first collider under the touch point, as the main camera sees it.
engine::GameObject* TapHit();

}  // namespace game
