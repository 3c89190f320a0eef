// The visited pet's outfit and face layout, read from the visited player's save: the visited slot table
// on the one dresser, and the face layout with the newer-part flags it leaves.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/state/data_visitor_initialization.h"

namespace game {

// Dresses the figure tagged "MascotaForanea": a slot whose number is -1 (or the catalogue cannot build)
// stays empty, and so do Tail and AccesorioMano when the save lacks their keys.
void DressVisitedPet(engine::GameObject& figure, const nlohmann::json& visitedSave);

// Lays the face out by the save's "Anatomy2" and "SLMUKOjos" and the pictures it shows; a save with
// neither key leaves it and gives no flags.
VisitedFaceFlags LayVisitedFace(engine::GameObject& figure, const nlohmann::json& visitedSave);

// The visitor scene's drawing of the visited pet: its look reader's steps, the outfit and the face
// layout on the figure tagged "MascotaForanea"; a scene without that figure draws nothing.
class VisitedPetLoader : public engine::Behaviour, public VisitedPetDrawing {
 public:
  void Awake() override;
  void LeeMascotaForanea(std::shared_ptr<const nlohmann::json> visitedSave) override;
  void CargaRopa(const nlohmann::json& visitedSave) override;
  VisitedFaceFlags ChecaAnatomia(const nlohmann::json& visitedSave) override;

 private:
  engine::GameObject* Figure() const;
  std::shared_ptr<const nlohmann::json> readSave_;  // kept alive while the reader points into it
};

}  // namespace game
