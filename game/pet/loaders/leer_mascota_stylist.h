// The stylist scene's own pet loader: it reads the stored save by itself, draws and dresses the stylist
// figure (tag "Mascota") with the stylist's ranges, starts the colour picker, locks the make-up groups
// the player has no kit for, shows the balances, and saves the restyled record for its price in coins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/state/save_data.h"
#include "game/pet/look/pet_look_reader.h"

namespace game {

class StylistScreen;

// The city scene both ways out of the stylist load directly, without the loading scene.
std::string StylistCityScene();

class LeerMascotaStylist : public engine::Behaviour {
 public:
  LeerMascotaStylist();

  // The save as read: the record the restyle edits and the same save as a tree.
  SAVEDATA Progreso;
  std::shared_ptr<const nlohmann::json> itemData;
  std::string jsonString;
  std::string jsonStringDesencriptado;
  // False when the stored save could not be read: the scene then leaves for the title and never saves.
  bool saveRead = false;

  // The figure's renderers and lists (cuerpo, ceja) as the one pet reader draws them.
  PetLookReader reader;

  // Scene settings.
  engine::Ref<engine::Text> monedasBalance, bcBalance;
  engine::Ref<engine::Text> nombreMascotaVacioText, monedasInsuficientesText, textoConfirmarCambiosMascota;
  std::vector<engine::Ref<engine::Button>> HalloweenFeatures, RainbowFeatures, SweetFeatures;
  int MakeUpHalloween = 0, MakeUpRainbow = 0, MakeUpSweet = 0;
  std::shared_ptr<engine::Sprite> lockIcon;

  // Whether the shown mouth, eyes and nose belong to the newer part set; SLMUKOjos is what the save
  // stores, also written by the stylist's eye setter.
  bool SLMUKBoca = false, SLMUKOjos = false, SLMUKNariz = false;

  // The start sequence.
  void Start() override;
  // The balances, every frame.
  void Update() override;

  // Reads the stored save into the record and the tree; false (logged) when it cannot be read.
  bool CargarMascota();
  void LeeColor();
  void LeeCabeza() { reader.LeeCabeza(); }
  void LeerOrejas() { reader.LeerOrejas(); }
  engine::Task LeeOjos();
  void LeerBoca() { reader.LeerBoca(); }
  void LeerCejas() { reader.LeerCejas(); }
  void LeePatron() { reader.LeePatron(); }
  void LeeNariz() { reader.LeeNariz(); }
  engine::Task CargaRopa();
  void ChecaAnatomia();
  void AsignarColorCuerpo(engine::Color colour) { reader.AsignarColorCuerpo(colour); }
  void AsignarColorCeja(engine::Color colour) { reader.AsignarColorCeja(colour); }

  // The make-up kits: found in the bag, then in rooms 1 to 27.
  bool CHMUK() const { return SavedItemInBag(MakeUpHalloween); }
  bool CHMUKRAINBOW() const { return SavedItemInBag(MakeUpRainbow); }
  bool CHMUKSWEET() const { return SavedItemInBag(MakeUpSweet); }
  bool CHMUKRoom() const { return SavedItemInRooms(MakeUpHalloween); }
  bool CHMUKRoomRainbow() const { return SavedItemInRooms(MakeUpRainbow); }
  bool CHMUKRoomSweet() const { return SavedItemInRooms(MakeUpSweet); }

  // The save button, its balance check, and the confirm button with the paid save.
  void PreparaGuardadoMascota();
  void ChecaBalance();
  void GuardaMascota();
  void PermisoParaEnviarMascota(const std::string& unused);

 private:
  StylistScreen* Screen() const;
  bool SavedItemInBag(int item) const;
  bool SavedItemInRooms(int item) const;
  void LockMakeUp();
  void TakeLookAsDrawn();
  bool saved_ = false;
};

}  // namespace game
