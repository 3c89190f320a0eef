// The portrait of the pet info window: the own pet, or the visited pet in a visited home, drawn flat
// from the look values of its save, 0.02 s after the window starts and after each show.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class DataInicialization;
class ItemDB;
class PetParts;

class UIPetInfoPetReader : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> petHeadUI, petEarsUI, petEyeLeftUI, petEyeRightUI, petEyelashLeft,
      petEyelashRight;
  engine::Ref<engine::Image> petEyebrowUI, petMouthUI, petNoseUI, petFaceFillUI, genderUI;
  std::shared_ptr<engine::Sprite> generoM, generoF;
  std::vector<engine::Ref<engine::Image>> cabeza;
  engine::Ref<engine::Image> petGlassesUI, petHatUI, petMaskUI;
  // 0 head, 1 ears, 2 eyes, 3 body colour, 4 brows, 5 gender, 6 empty, 7 nose, 8 mouth, 9 pattern;
  // 10 to 12 glasses, hat and mask for the accessory steps.
  std::vector<std::string> siluetaMascota = std::vector<std::string>(13);
  bool esMascotaForanea = false;
  // The scene's own positions of the eyelash images of eye style 22.
  engine::Vector2 eyeLash22PosL, eyeLash22PosR;

  engine::Ref<PetParts> petParts;
  engine::Ref<ItemDB> database;
  engine::Ref<DataInicialization> dataInit;

  void Start() override;
  void OnEnable() override;

  // Schedules the drawing step: 0.02 s, then the look from the tree, then every part.
  void AsignaPartesFaciales();
  void AsignaCabeza();
  void AsignaOrejas();
  void AsignaOjos();
  void AsignaCejas();
  void DefineColorCabeza();
  void AsignarColor(engine::Color colour);
  void AsignaBoca();
  void AsignaNariz();
  void AsignaColorGenero();
  void AsignaPatron();
  void AsignaLentes();
  void AsignaSombrero();
  void AsignaMascara();

  // A placement of the component's own table ("eye13PosL", "mouth17Pos"); none when it has none.
  std::optional<engine::Vector2> Placement(std::string_view name) const;

 private:
  void FillPlacementTable();
  void DrawNow();
  // The save tree this window shows: the visited one or the own one; none when there is none.
  const nlohmann::json* Tree() const;
  void ReadLook(const nlohmann::json* tree);
  const std::string& Entry(std::size_t index) const;
  void Simple(engine::Image* image, std::size_t entry, const char* kind,
              std::initializer_list<std::pair<int, int>> drawn, int fallback);
  void ShowAccessory(engine::Image* image, std::size_t entry);

  std::map<std::string, engine::Vector2, std::less<>> placements_;
};

// The text a portrait compares for a save value: integers in decimal, bools "True" or "False", texts as
// they are; none for a missing key or a value of another kind.
std::optional<std::string> PortraitValueText(const nlohmann::json* tree, std::string_view key);

}  // namespace game
