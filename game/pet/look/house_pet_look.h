// The pet look share of a house scene's data manager: draws the player's pet from the own save tree
// when the scene starts (CargaPartesCorporales), re-reads the mouth 0.2 s later and applies the face
// layout (ChecaAnatomia); dresses it (CargaRopa) and copies a captured outfit back (RopaAGuardar).
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "game/core/house/outfit_copy.h"
#include "game/core/state/save_data.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/outfit_restore.h"

namespace game {

class LeerMascota;
class PetParts;

class HousePetLook : public engine::Behaviour {
 public:
  // The own save tree and the record read from it, as the scene's start loaded them.
  std::shared_ptr<const nlohmann::json> itemData;
  SAVEDATA Progreso;
  bool Anatomy2 = false;   // copied from the record when the scene starts
  bool SLMUKOjos = false;  // stored value
  bool SLMUKBoca = false;  // written only by ChecaAnatomia
  bool SLMUKNariz = false;
  bool enHabitacionLocal = false;  // scene setting: one of the player's own rooms

  // Reads the save text into the tree and the record; false (and a log line) for an unreadable save,
  // which keeps the record's new-record values.
  bool LoadSave(std::string_view saveJson);

  void CargaPartesCorporales();
  void ReleerBoca();
  void ChecaAnatomia();
  // Dresses the pet figure from the save's outfit (every room restore, after ChecaAnatomia).
  void CargaRopa();
  // Copies the outfit of the last room capture into the save record.
  void RopaAGuardar(const CapturedOutfit& roomSaving) { game::RopaAGuardar(roomSaving, Progreso); }

 private:
  LeerMascota* Reader() const;
};

}  // namespace game
