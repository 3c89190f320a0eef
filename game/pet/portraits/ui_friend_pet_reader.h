// The portrait of a friend slot: the friend's pet drawn once, in the slot's first frame, from the look
// texts of its friend entry, on a background that tells the gender and with a coin mark until the
// friend's home has been visited.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ItemDB;
class PetParts;

inline constexpr std::size_t kFriendLookTexts = 15;

class UIFriendPetReader : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> petEyeRightUI, petEyeLeftUI, petMouthUI, petNoseUI, petEyebrowUI, petEyebrowUIR;
  engine::Ref<engine::Image> petEyelashLeft, petEyelashRight, petEyelashLeftUP, petEyelashRightUP;
  engine::Ref<engine::Image> petHeadUI, petEarsUI, petFaceFillUI, genderUI;
  engine::Ref<ItemDB> database;
  engine::Ref<engine::Image> petGlassesUI, petHatUI, petMaskUI;
  // 0 head, 1 ears, 2 eyes, 3 body colour, 4 brows, 5 gender, 6 eyelashes, 7 nose, 8 mouth, 9 pattern,
  // 10 visited flag, 13 brow colour.
  std::vector<std::string> siluetaMascota = std::vector<std::string>(kFriendLookTexts);
  engine::Ref<engine::GameObject> coinImg;
  std::vector<engine::Ref<engine::Image>> cabeza, cejas;
  std::shared_ptr<engine::Sprite> generoM, generoF;
  engine::Ref<engine::Image> mutualidad;
  std::shared_ptr<engine::Sprite> spriteHembra, spriteVaron, spriteR;
  engine::Ref<PetParts> petParts;
  engine::Ref<engine::GameObject> maniquiImg;  // shown for a player without a pet

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void InicializaBoton();
  void AsignaCabeza();
  void AsignaOrejas();
  void AsignaOjos();
  void AsignaCejas();
  void DefineColorCabeza();
  void AsignaBoca();
  void AsignaNariz();
  void AsignaColorGenero();
  void AsignaPatron();
  void AsignarColor(engine::Color colour);
  void AsignarColorCeja(engine::Color colour);
  // Outfit pictures from entries 10 to 12; nothing draws them (entry 10 is the visited flag).
  void AsignaLentes();
  void AsignaSombrero();
  void AsignaMascara();

 private:
  const std::string& Entry(std::size_t index) const;
  void ShowOutfit(engine::Image* image, std::size_t entry);
};

}  // namespace game
