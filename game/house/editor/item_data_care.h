// The petting hand and the soap of the pet-care panel: dragged over the pet, each pointer movement
// raises the pet's love (hand) or hygiene (soap) by 0.1 up to 100, plays its reaction and sound, and
// pays one experience point every 34 such steps. Dropped on the bar's register or gift box it is refused.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

// One care step on a need: the need after it, and whether it paid an experience point.
struct CareStep {
  float need;
  float contador;
  bool paysPoint;
};
// The hand keeps a need at or past 100 as it is; the soap brings it back to exactly 100.
CareStep CareStepOn(float need, float contador, bool soap);

class ItemDataCare : public engine::Behaviour {
 public:
  float width = 160, height = 160;
  std::string tipoDeItem;  // "manita" or "jabon"
  engine::Ref<engine::ParticleSystem> parti_burbujas, parti_corazon;
  engine::Ref<engine::GameObject> botonCancel;
  engine::Ref<engine::Animator> PetAnimator;
  engine::Ref<engine::GameObject> Parent;
  float contador = 1;
  std::shared_ptr<engine::Sprite> picture;  // shown in the refusal panel

  void Start() override;
  unsigned PointerEvents() const override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

  void Acariciar() { Step(false); }
  void Banar() { Step(true); }

 private:
  void Step(bool soap);
  void MoveTo(engine::Vector2 pointer, float scale);
};

}  // namespace game
