// What the inventory does to the pet and the screen around the modes: cancelling the pet's actions, the
// greeting check, the colliders of the clothes it wears, the not-allowed panel and the rising need icons.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GetGifts;
class ScriptManager;

class InventoryPetServices : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Pet;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> itemsInRoom;
  engine::Ref<engine::Image> iconoHambreMas, iconoHigieneMas, iconoSaludMas;
  engine::Ref<engine::GameObject> panelProhibidoEnJardin;
  engine::Ref<engine::Text> tituloErrorProhibidoEnJardin, descErrorProhibidoEnJardin;
  engine::Ref<GetGifts> getGifts;

  // Finds what the scene did not set: the pet (tag "Mascota"), the registry and the room items.
  void Start() override;

  // Stops whatever the pet is doing and takes its touch controller away (a mode is opening).
  void AnulaAccionesMascota();
  // A greeting that has not played yet is replaced and counted as done.
  void VerificaEstaSaludando();
  void DesactivaCollidersRopa() { SwitchWornColliders(false); }
  void ActivaCollidersRopa() { SwitchWornColliders(true); }

  void EstadoPanelProhibidoEnJardin(bool estado) { ShowNotAllowed(estado, "label_not_allowed"); }
  void EstadoPanelProhibidoItem(bool estado, std::string_view label) { ShowNotAllowed(estado, label); }
  // The title key of the room-full refusal: too many animated items, or too many items.
  static std::string_view RoomFullLabel();

  void InstanciaIconoSubiendoHambre() { PlaceRisingIcon(iconoHambreMas.Get()); }
  void InstanciaIconoSubiendoHigiene() { PlaceRisingIcon(iconoHigieneMas.Get()); }
  void InstanciaIconoSubiendoSalud() { PlaceRisingIcon(iconoSaludMas.Get()); }

  // The nine wearing slots under the pet figure, in the order the switches go through them.
  static constexpr std::string_view kWearingSlots[] = {
      "PetHead/PetHat",     "PetTop/PetTailCloth", "PetHead/PetGlasses",
      "PetHead/PetMask",    "PetHead/PetWig",      "PetTop/PetPantsCloth",
      "PetTop/PetTopCloth", "PetTop/PetWings",     "PetTop/PetShoes"};
  // Over this many animated items a full room names them in its refusal.
  static constexpr int kAnimatedItemsLimit = 30;

 private:
  void SwitchWornColliders(bool on);
  void ShowNotAllowed(bool estado, std::string_view title);
  void PlaceRisingIcon(engine::Image* icon);
  void ReleaseFoodInMouth(engine::GameObject& pet);
  void ReleaseRidingSeat(engine::GameObject& pet);
};

}  // namespace game
