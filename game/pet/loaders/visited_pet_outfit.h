// The visited pet's outfit and face layout, read from the visited player's save: the visited slot table
// on the one dresser, and the face layout with the newer-part flags it leaves.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

namespace game {

// Dresses the figure tagged "MascotaForanea": a slot whose number is -1 (or the catalogue cannot build)
// stays empty, and so do Tail and AccesorioMano when the save lacks their keys.
void DressVisitedPet(engine::GameObject& figure, const nlohmann::json& visitedSave);

struct VisitedFaceFlags {
  bool SLMUKBoca = false;   // the mouth's picture is newer
  bool SLMUKNariz = false;  // the nose's picture is newer (or there is none)
};
// Lays the face out by the save's "Anatomy2" and "SLMUKOjos" and the pictures it shows; a save with
// neither key leaves it and gives no flags.
VisitedFaceFlags LayVisitedFace(engine::GameObject& figure, const nlohmann::json& visitedSave);

}  // namespace game
