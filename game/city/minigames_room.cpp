// The minigame lobby of the city: a tile per game and the way back to the map.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city/city_navigation.h"
#include "game/city/city_scene.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/ui_kit.h"

namespace game {

// Builds the lobby from back to front: camera, canvas, backdrop and title band, then a button for
// each entry of MinigameTiles(), and last the button back to the city. Only the tiles and the back
// picture carry a Button. The backdrop, band, plates, icon and texts give up their raycast target,
// so a tap on a plate or the arrow is not caught by the decoration.
void BuildMinigamesRoom(engine::Scene& scene) {
  using ui::Place;
  ui::MakeCamera(scene, engine::Color::FromBytes(255, 232, 200));
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  ui::MakeImage(root, "Fondo", Place::At(0.5f, 0.5f, 3414, 1920), "Backgrounds/Minigames")
      .SetRaycastTarget(false);
  engine::Image& band =
      ui::MakeImage(root, "TitleBand", Place::At(0.5f, 1, 900, 150, 0, -200), "UI/ButtonYellow");
  band.SetRaycastTarget(false);
  ui::MakeText(band.transform(), "MinigamesTitle", Place::Fill(),
               CurrentLanguage::Table().getString("label_minigames_title"), 60)
      .SetRaycastTarget(false);
  const std::span<const MinigameTile> games = MinigameTiles();
  for (std::size_t i = 0; i < std::size(games); ++i) {
    const auto& [operation, picture, nameKey] = games[i];
    // Even indexes go to the left column and odd ones to the right, and the integer division i / 2
    // gives the row. Index 3 has x = 230 and row 1, so y = -450 - 280 = -730.
    const float x = i % 2 ? 230.0f : -230.0f, y = -450.0f - 280.0f * static_cast<float>(i / 2);
    engine::Image& tile =
        ui::MakeImage(root, std::string(operation), Place::At(0.5f, 1, 420, 240, x, y), picture);
    // The listener runs long after this loop, so it captures its own string instead of the tile's
    // view.
    const std::string name(operation);
    tile.gameObject().AddComponent<engine::Button>().onClick().AddListener([name] {
      // A name without a city destination leaves the tap without effect.
      if (const CityDestination* destination = FindCityDestination(name))
        LeaveBy(*destination, NextScene::Find());
    });
    // The pictures alone do not say which game is which.
    engine::Image& plate =
        ui::MakeImage(tile.transform(), "NamePlate", Place::At(0.5f, 0, 400, 64, 0, 40), "UI/ButtonYellow");
    plate.SetRaycastTarget(false);
    ui::MakeText(plate.transform(), "Name", Place::Fill(), CurrentLanguage::Table().getString(nameKey), 36)
        .SetRaycastTarget(false);
  }
  engine::Image& back =
      ui::MakeImage(root, "BackToCity", Place::At(0.5f, 0, 160, 160, 0, 160), "UI/ButtonRound");
  ui::MakeImage(back.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "UI/ArrowLeft")
      .SetRaycastTarget(false);
  back.gameObject().AddComponent<engine::Button>().onClick().AddListener([] { GoToScene(CitySceneName()); });
}

}  // namespace game
