// The stylist's second face layout: bought once for 5 star coins, then switched on and off. Each switch
// moves the face parts that are not of the newer part set (and the brows always) to the layout's places,
// behind a puff of smoke.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/pet/look/face_layout.h"

namespace game {

class LeerMascotaStylist;

// Which groups a switch moves, by what the shown face holds of the newer part set.
struct LayoutMoves {
  bool eyes = false, mouth = false, nose = false, brows = true;
  constexpr bool operator==(const LayoutMoves&) const = default;
};
// Turning the layout on leaves the nose where it is when only the eyes are newer (a first-set nose has
// the same place in both layouts); turning it off places it.
LayoutMoves MovesOf(const FaceClassification& newer, bool turningOn);

class PetAnatomyChanger : public engine::Behaviour {
 public:
  // The ten face parts of the figure tagged "Mascota", found when the screen starts.
  engine::Ref<engine::GameObject> CentroOjoIzq, CentroOjoDer, PetEyeRight, PetMouth, PetNose, PetEyeLeft,
      PetEyelashLeft, PetEyelashRight, PetEyebrowIzq, PetEyebrowDer;
  engine::Ref<LeerMascotaStylist> LMS;
  // Scene settings: the switch with its two pictures (second layout on; first layout on), the buy panel.
  engine::Ref<engine::Button> Face1;
  std::shared_ptr<engine::Sprite> Face1Desactivado, Face1Activado;
  engine::Ref<engine::GameObject> PanelCompraAnatomy;
  engine::Ref<engine::Text> Desc;
  // What the shown face held at the last press.
  bool SLMUKOjos = false, SLMUKNariz = false, SLMUKBoca = false;

  void Start() override;
  void CompraAnatomy();
  void Cambiar();
  engine::Task ChangeAnatomy();

 private:
  void ShowSwitch(bool secondLayout);
  engine::GameObject* CanvasChild(const char* name) const;
  engine::GameObject* Smoke() const;
};

}  // namespace game
