// The little room creature that walks and asks for food, and the companion creature that keeps near
// the pet.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Rigidbody2D;
namespace text {
class RandomSource;
}
}  // namespace engine

namespace game {

class Petling : public engine::Behaviour {
 public:
  int salud = 0;
  int limiteXizquierdo = 0, limiteXderecho = 0;
  int velocidad = 0;
  engine::Ref<engine::GameObject> dialogoHambre;
  bool movingRight = true, movingLeft = false;
  engine::Ref<engine::Rigidbody2D> rigidBody;
  // Where the decisions draw from; the game-wide source unless a test gives its own.
  engine::text::RandomSource* random = nullptr;

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;

  // r from 0 to 3: keep walking as before, walk right, walk left, stand.
  void EventoDesicion();
  void Salto();
  void Salta(float fuerzax, float fuerzay, bool x, bool y);
  // A food touching the creature: half its hunger value, rounded toward zero.
  void AlimentaCon(int valorHambre) { salud += valorHambre / 2; }

 private:
  void Paso(float direccion);
  void MuestraBurbuja();
};

// Follows the pet figure at (2, 2) from it.
class CreatureBehaviour : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mascota;
  void Update() override;
};

}  // namespace game
