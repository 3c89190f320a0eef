// A scene's pet on show: the part catalogue, the player's figure and its reader, drawn from a save
// text given to a stage; the house scenes and the creator take the preview part and draw it themselves.
#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace game {

class HousePetLook;
class LeerMascota;
class PetParts;

// Adds the catalogue, the figure "Mascota" at (x, y) and its reader to the scene, and a HousePetLook
// that draws the pet from `saveJson` (the JSON of a save record) when the scene starts.
HousePetLook& MakePetStage(engine::Scene& scene, std::string saveJson, float x = 0, float y = -0.6f);

// The same, drawn from the stored save ("SaveData") when the scene starts, and living.
HousePetLook& MakeSavedPet(engine::Scene& scene, float x, float y);

// The scene's part catalogue, filled, with the pictures the scenes supply (mouths 1 to 22, noses 21
// and 22).
PetParts& MakePartCatalogue(engine::Scene& scene);

// Only the catalogue, the figure "Mascota" at (x, y) and its reader: for a screen that draws the pet
// from values of its own (the creator's choices).
LeerMascota& MakePetPreview(engine::Scene& scene, float x, float y, float scale = 1);

// The room backdrop as a world picture behind the pet.
void MakeRoomBackdrop(engine::Scene& scene, const char* picture);

}  // namespace game
