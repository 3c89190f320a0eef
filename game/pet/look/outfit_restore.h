// Dressing the player's pet from the save (the ten outfit slots) and copying a captured outfit back
// into the save record.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "game/core/state/save_data.h"

namespace game {

// The built-in content text of a custom shirt ("configPetShirt"), hat ("configPetHat") or wig
// ("configPetWig") when the stored one is null or empty.
std::string CustomOutfitText(std::string_view key, const nlohmann::json* stored);

// Paints a worn custom shirt, hat or wig from its content text: the room editor's painter, offered by
// the house scene (in a scene without it custom pieces keep their template look).
class CustomPiecePainter {
 public:
  static constexpr std::string_view kServiceName = "custom piece painter";
  virtual ~CustomPiecePainter() = default;
  // False when the piece is no custom item.
  virtual bool PaintPiece(engine::GameObject& piece, const std::string& text) = 0;
};

struct OutfitFlags {
  bool Anatomy2 = false;
  bool SLMUKOjos = false;
};

// Dresses `figure` from the own save tree; keys Tail and AccesorioMano missing set the record's slot to
// -1. An item the catalogue cannot build is skipped with a log line.
void DressPetFromSave(engine::GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                      SAVEDATA& progreso);

}  // namespace game
