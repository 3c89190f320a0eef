// A glowing item: in the dark it greys every other room item and keeps itself, the other glowing items
// and the clothes the pet wears at full colour; in the light everything gets its colour back.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"

namespace engine {
class Animator;
}

namespace game {

class InventoryModes;
class ScriptManager;

class GlowInTheDark final : public engine::Behaviour {
 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  // One look at the darkness object; nothing without one.
  void CheckState();

  std::string animacionmodificado;
  std::string animacionnormal;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> Mascota;
  std::string tagMascota = "Mascota";
  engine::Ref<engine::Animator> itemAnimator;
  engine::Ref<InventoryModes> inventario;
  engine::Ref<engine::GameObject> Item;
  engine::Ref<engine::GameObject> itemsInRoom;
  engine::Color colorItemDesactivado{0.3490566f, 0.3490566f, 0.3490566f, 1};
  engine::Color colorItemActivado{1, 1, 1, 1};

 private:
  void WhitenWornClothes();
  bool PanelOpen() const;
  void Darken(engine::GameObject& luz);
  void Lighten(engine::GameObject& luz);
  void Play(const std::string& state);
};

void RegisterGlowInTheDark(engine::ComponentRegistry& registry);

}  // namespace game
