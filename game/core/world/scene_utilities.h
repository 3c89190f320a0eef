// Small components scenes attach to their objects: fades, timed removals and hidings, hold buttons,
// loading-screen looks, drawing-order settings, the frame rate, the blocking-overlay flag and markers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/time/task.h"
#include "engine/ui/ui_event.h"
#include "game/core/scenes/fading.h"

namespace engine {
class Image;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

// x back and forth over [0, length]: x, then length * 2 - x, and so on.
float PingPong(float x, float length);

class FadeImage : public engine::Behaviour {
 public:
  engine::Color fadeColor{0, 0, 0, 0};
  engine::Ref<engine::Image> imagen;
  float velocidad = 1;
  float espera5seg = 0.5f;  // half a second, whatever the name says
  void Start() override;
  void Update() override;

 private:
  engine::Task Espera();
};

// A sprite that waits three seconds and then fades out in ten steps; the object stays.
class disappearAfter : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Task Desvanece();
};

class Destroy5seconds : public engine::Behaviour {
 public:
  void Start() override;
};
class Destroy10seconds : public engine::Behaviour {
 public:
  void Start() override;
};
// Removes nothing: scenes carry it without effect.
class Destroy15seconds : public engine::Behaviour {};

class DesactivarOBJ : public engine::Behaviour {
 public:
  float tiempo = 0;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;

 private:
  engine::Task Desactivar();
};

class DeactivateObject : public engine::Behaviour {
 public:
  void Deactivate();
};

// Kills every particle of its emitter that falls below a height, ten times a second.
class DestroyParticlesBelow : public engine::Behaviour {
 public:
  float destroyBelow = 0;
  engine::Ref<engine::ParticleSystem> m_System;
  std::vector<engine::Particle> m_Particles;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Limpia();
};

// Calls OnHold once every frame the button is held.
class UI_HoldButton : public engine::Behaviour {
 public:
  engine::UiEvent<> OnHold;
  bool IsHolding = false;
  unsigned PointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
  void OnPointerDown(const engine::PointerEventData&) override { IsHolding = true; }
  void OnPointerUp(const engine::PointerEventData&) override { IsHolding = false; }
  void Update() override;
};

// Calls OnHold each time the button has been held for another ScrollCooldown seconds.
class UI_HoldButtonCooldown : public engine::Behaviour {
 public:
  float ScrollCooldown = 0.5f;
  engine::UiEvent<> OnHold;
  bool IsHolding = false;
  float deltaCooldown = 0;
  unsigned PointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
  void OnPointerDown(const engine::PointerEventData&) override { IsHolding = true; }
  void OnPointerUp(const engine::PointerEventData&) override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// The pink or the blue look of a loading screen, pink two times in three.
class RandomLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> FondoRosa, FondoAzul, PetRosa, PetAzul, Texto;
  void Start() override;
};

struct AspectCheck {
  static int gcd(int a, int b);
  static bool isFourThreeAspect();
  static bool isSixteenNineAspect();
};

// The runner icon along a loading bar, stopping 20 units short of its end.
class LoadingIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> barraCarga, bunnyIconCarga;
  float posXBunny = 0;
  void Update() override;
};

// Closes the trophy notice near the end of its animation.
class NotificationBoxBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class DisableBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class SetLayerForBackground : public engine::Behaviour {
 public:
  int sortingOrder = 0;
  engine::Ref<engine::SpriteRenderer> sprite;
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

class SetParticleSortingLayer : public engine::Behaviour {
 public:
  std::string sortingLayerName;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

class FrameRate : public engine::Behaviour {
 public:
  void Awake() override;
};

// On the dimming overlays behind panels: while shown, taps on the pet and the room are ignored.
class ImagenBloqueadora : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Markers placed in scenes; they do nothing.
class Arreglador : public engine::Behaviour {};
class iPhoneXCompat : public engine::Behaviour {};
class iPhoneXPetCreator : public engine::Behaviour {};
class iPhoneXPetStylist : public engine::Behaviour {};
class iPhoneXShops : public engine::Behaviour {};
class iPhoneXTreasureMap : public engine::Behaviour {};

void RegisterSceneUtilities(engine::ComponentRegistry& registry);

}  // namespace game
