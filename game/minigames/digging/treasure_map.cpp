/*
 * Drives the treasure map screen: its buttons load a dig area or return to the city, and a window
 * explains digging. On start it applies the music switch and enables three area buttons from flags
 * in `GameManager`. A separate component swaps in the night pictures.
 */
#include "game/minigames/digging/treasure_map.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/night_rule.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"

namespace game {

void TreasureMapController::Start() {
  // The scene's own sound manager is preferred; the search is only a fallback when that reference
  // is empty.
  if (Sonidos* sound = sonidos.Get() ? sonidos.Get() : Sonidos::Find())
    if (engine::AudioSource* music = sound->bocinaSonido.Get()) music->SetEnabled(Lenguajes::sonido());
  const GameManager& game = GameManager::Current();
  if (engine::Button* b = desierto.Get()) b->SetInteractable(game.desierto);
  if (engine::Button* b = oceano.Get()) b->SetInteractable(game.oceano);
  if (engine::Button* b = nubes.Get()) b->SetInteractable(game.nubes);
}

void TreasureMapController::GoToLostForest() {
  runtime()->LoadScene(scenes::kLostForest);
}

void TreasureMapController::GoToLostVolcano() {
  runtime()->LoadScene(scenes::kVolcano);
}

void TreasureMapController::GoToEgypt() {
  runtime()->LoadScene(scenes::kAncientEgypt);
}

void TreasureMapController::GoToOcean() {
  runtime()->LoadScene(scenes::kDeepOcean);
}

void TreasureMapController::GoToCloudLand() {
  runtime()->LoadScene(scenes::kCloudLand);
}

void TreasureMapController::GoToCity() {
  // Cleared before the city loads, because the shovel areas set this shared flag when they open.
  GameManager::Current().enMinijuego = false;
  // The city registers under its package name, and under "City" before a package named it.
  const std::string city = ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
  runtime()->LoadScene(city);
}

// The text is set on closing as well as opening, and a missing window does not prevent that.
void TreasureMapController::EstadoVentanaInfo(bool _estado) {
  if (engine::GameObject* window = ventanaInfo.Get()) window->SetActive(_estado);
  engine::Text* text = textoInfoDig.Get();
  if (!text) return;
  const bool arabic = CurrentLanguage::Get() == "Arabic";
  ui::InicializarTextoMultilinea(*text, arabic, false, !arabic);
  text->SetText(CurrentLanguage::Table().getString("label_dig_info1"));
}

void TreasureMapTimeController::Start() {
  // The hour is tested once, at start, so a map left open past the change keeps its look until it
  // is loaded again. By day the pictures stay as the scene set them.
  if (!EsDeNocheAhora()) return;
  for (const NightPicture& picture : pictures)
    if (engine::Image* image = picture.picture.Get()) image->SetSprite(picture.night);
}

}  // namespace game
