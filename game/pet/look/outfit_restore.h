// Dressing the player's pet from the save (the ten outfit slots) and copying a captured outfit back
// into the save record.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "game/core/state/save_data.h"

namespace game {

// The outfit a room capture read off the pet figure.
struct OutfitCapture {
  int _Mascara = -1, _Top = -1, _Pants = -1, _Lentes = -1, _Sombrero = -1, _Tail = -1, _Alas = -1,
      _Zapatos = -1, _Peluca = -1, _AccesorioMano = -1;
  engine::Vector2 _petPos;
  std::string _configPetWig, _configPetShirt, _configPetHat;
};

// The built-in content text of a custom shirt ("configPetShirt"), hat ("configPetHat") or wig
// ("configPetWig") when the stored one is null or empty.
std::string CustomOutfitText(std::string_view key, const nlohmann::json* stored);

struct OutfitFlags {
  bool Anatomy2 = false;
  bool SLMUKOjos = false;
};

// Dresses `figure` from the own save tree; keys Tail and AccesorioMano missing set the record's slot to
// -1. An item the catalogue cannot build is skipped with a log line.
void DressPetFromSave(engine::GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                      SAVEDATA& progreso);

void CopyOutfitToSave(const OutfitCapture& captured, SAVEDATA& progreso);

}  // namespace game
