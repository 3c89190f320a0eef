// The balloon popper's small parts: the drifting balloon, the burst, the coin pop-up and the camera
// shake.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

// On every balloon template: its kind and amounts; drifts sideways and goes 7 s after it is made.
class GloboMinijuego : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 5;
  static constexpr float kLifetime = 7;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;

  bool esMalo = false;
  bool esDeCoin = false;
  bool esDeXP = false;
  std::int32_t cantidadDeCoin = 0;
  std::int32_t cantidadXP = 0;
  std::string sentido = "derecha";  // or "izquierda"
  std::string color;                // the burst: "rojo", "azul", "verde", "rosa", "azulada", "dorado"
};

// On each colour burst: hides itself a moment after it shows.
class ExplosionGlobo : public engine::Behaviour {
 public:
  static constexpr float kShown = 0.06f;
  void OnEnable() override;
};

// On the coin pop-up template: goes 3 s after it shows.
class CoinMinigameBalloon : public engine::Behaviour {
 public:
  static constexpr float kShown = 3;
  void VisitFields(engine::FieldVisitor& visit) override;
  void OnEnable() override;
  // Rises while it shows.
  void Update() override;
  float subida = 0.8f;
};

// On the camera: shakes it while the shake time lasts.
class CameraShake2 : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;

  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1.0f;
  engine::Vector3 originalPos;

 private:
  engine::Transform& Shaken();
};

}  // namespace game
