// Small behaviours of garments and of the house: clothes that glow while the room is dark, clothes that
// change their look on fixed dates, the hand-accessory remover and the hide-pet button.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"

namespace engine {
class Animator;
}

namespace game {

class ScriptManager;

// Plays `animacionmodificado` while the room's darkness object is shown, `animacionnormal` while hidden.
class GlowClothes : public engine::Behaviour {
 public:
  static constexpr float kFirstCheck = 0.01f;
  static constexpr float kCheckEvery = 0.03f;
  std::string animacionmodificado, animacionnormal;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::Animator> itemAnimator;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void CheckLight();
};

// Ten dated looks, the look before the first date and the final look from `diaFinal` on.
class EvolvingItemClothes : public engine::Behaviour {
 public:
  static constexpr int kDates = 10;
  static constexpr float kFirstCheck = 1;
  static constexpr float kCheckEvery = 60;
  std::array<std::string, kDates> dia;        // dia1 .. dia10, "MM/dd/yyyy"
  std::array<std::string, kDates> animacion;  // animacion1 .. animacion10
  std::string diaFinal, animacionFinal, animoriginal;
  engine::Ref<engine::Animator> itemAnimator;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void CheckDate();
};

// One second after it starts, the hand accessory the player's pet holds is no longer drawn.
class HandAccessoryRemover : public engine::Behaviour {
 public:
  static constexpr float kDelay = 1;
  engine::Ref<engine::GameObject> Mascota;
  void Start() override;
  void HideHeldAccessory();
};

// The hide-pet button (the image "HidePet" under the object tagged "Canvas").
class SpecialChanges : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Pet;
  std::shared_ptr<engine::Sprite> HidePet, ShowPet;

  void OcultaPet();
  void MuestraPetInventario();

 private:
  void ButtonShows(const std::shared_ptr<engine::Sprite>& picture);
};

void RegisterSmallClothing(engine::ComponentRegistry& registry);

}  // namespace game
