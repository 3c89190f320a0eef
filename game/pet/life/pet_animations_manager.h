// The pet's animation driver: once a frame it decides which body animation the state machine is asked
// for (idle, walking, eating, hovering and flying with wings), cancels running animations when an
// inventory panel opens, shows flies around a dirty pet, remembers the face pictures animations swap,
// and greets the player after a fresh entry.
#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"

namespace game {

class InteractuablePetController;
class ScriptManager;

class PetAnimationsManager : public engine::Behaviour {
 public:
  engine::Ref<ScriptManager> scriptManager;
  float amplitud = 0.15f;
  float velocidad = 2.5f;
  float tempVal = 0;
  float altura = 0;
  engine::Vector2 tempPos;
  engine::Ref<engine::Animator> MascotaAnimator;
  engine::Ref<engine::GameObject> Mascota;
  engine::Ref<InteractuablePetController> interactuablePet;

  bool estaComiendo = false;
  bool estaVolando = false;
  bool estaBanandose = false;
  bool estaDurmiendo = false;
  bool estaCaminandoIzquierda = false;
  bool estaCaminandoDerecha = false;
  bool tieneObjetoEnManoWL = false;
  bool tieneObjetoEnManoWR = false;
  bool yaComio = false;

  std::shared_ptr<engine::Sprite> spriteBocaActual;
  std::shared_ptr<engine::Sprite> spriteOjoActual;
  std::shared_ptr<engine::Sprite> spriteOjoActual2;
  std::shared_ptr<engine::Sprite> BocaComiendo;
  std::shared_ptr<engine::Sprite> OjoFeliz;
  std::shared_ptr<engine::Sprite> OjoCerrado;
  std::shared_ptr<engine::Sprite> bocaTriste;

  engine::Ref<engine::ParticleSystem> moscasParti;
  engine::Ref<engine::ParticleSystem> burbujasBanera;
  engine::Ref<engine::ParticleSystem> z_Durmiendo;

  engine::Ref<engine::GameObject> petWings;
  bool sentidoMascota = false;

  // The greeting of the player after a fresh entry: the caller starts it on this driver.
  engine::Task SaludarAlJugador();
  // Remembers the face pictures 0.2 s after the scene starts.
  engine::Task ObtenPartesCorporalesActuales();

  // Pictures by name from the pet part pictures: "OjoFeliz", "OjoCerrado", "BocaComiendo", "bocaTriste";
  // "amplitud", "velocidad".
  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Hovering on the spot with wings (engine time drives the sine).
  void Hover();
  bool WearsWings() const;

 private:
  engine::Animator* Machine() const { return MascotaAnimator.Get(); }
  void Flies();
  void CancelOnPanel();
  void RestoreFaceAfterPanel(engine::Animator& machine);
  bool IdleStep();
  bool EatingStep();
  void WalkOrFly();
  void Walk(bool right);
  void Fly(bool right);
  void SetController(bool on);
};

// The driver on a pet figure, or on the figure owning `object`.
PetAnimationsManager* DriverOf(const engine::GameObject& object);

}  // namespace game
