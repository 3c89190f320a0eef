// The fruit catcher's scene: a pet-only house scene with five spawn points above the pet, the start
// panel, the running counters, the result panel and the way back to the minigame lobby.
#include "game/minigames/fruit/fruit_catcher_scene.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/scenes/house_scenes.h"
#include "game/minigames/fruit/fruits_collector_mg.h"

namespace game {
namespace {

using ui::Place;

constexpr int kFruitCatcherRoom = 130;
// The names run from Fruit0 to Fruit5, and FruitSpawnForDraw picks templates up to 5, so this
// count and that table must change together.
constexpr int kFruitTemplates = 6;
constexpr float kSpawnHeight = 5.8f;

// The text is looked up once, while the scene is being built, and handed on as a plain string.
std::string Label(std::string_view key) {
  return CurrentLanguage::Table().getString(std::string(key));
}

// The five points stand one unit apart, from x = -2 for index 0 to x = 2 for index 4. Their order
// in spawners matters, because FruitSpawnForDraw chooses a point by its index.
void BuildSpawners(engine::Scene& scene, FruitsCollectorMG& game) {
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& point = scene.CreateObject("FruitSpawner" + std::to_string(i));
    point.transform().SetPosition({-2.0f + 1.0f * static_cast<float>(i), kSpawnHeight, 0});
    game.spawners.emplace_back(&point);
  }
  // Only names are listed here; the collector loads the templates in its Start. The position in
  // the list is the template number that the spawn table uses.
  for (int i = 0; i < kFruitTemplates; ++i)
    game.frutas.push_back("Minigames/Fruit/Fruit" + std::to_string(i));
}

// The collector shows this panel in its Start and hides it when a round begins.
void BuildStartPanel(engine::Transform& canvas, FruitsCollectorMG& game) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelFruitCatcher", Place::At(0.5f, 0.5f, 860, 900), "UI/Panel");
  ui::MakeText(panel.transform(), "TituloFruitCatcher", Place::At(0.5f, 1, 760, 140, 0, -110),
               Label("label_fruit_catcher"), 64)
      .SetRaycastTarget(false);
  ui::MakeImage(panel.transform(), "FruitPicture", Place::At(0.5f, 0.5f, 260, 260, 0, 90),
                "Minigames/Fruit/Fruit1")
      .SetRaycastTarget(false);
  engine::Text& how =
      ui::MakeText(panel.transform(), "DescFruitCatcher", Place::At(0.5f, 0.5f, 740, 220, 0, -150),
                   Label("label_description_fc"), 40);
  // Like the title and the picture, the description takes no taps; the button is the part that
  // answers.
  how.SetRaycastTarget(false);
  ui::ButtonParts play =
      ui::MakeButton(panel.transform(), "PlayFruitCatcher", Place::At(0.5f, 0, 420, 140, 0, 120),
                     Label("label_play_balloon_popper"), "UI/ButtonGreen", 52);
  // The listener keeps a Ref and asks it at the moment of the tap, so a tap does nothing once the
  // collector is gone.
  engine::Ref<FruitsCollectorMG> ref = &game;
  play.button.onClick().AddListener([ref] {
    if (FruitsCollectorMG* g = ref.Get()) g->IniciarFruitCollector();
  });
  game.panelJuego = &panel;
}

// EndGame shows this panel and writes the final score into it, and a new round hides it again.
void BuildResultPanel(engine::Transform& canvas, FruitsCollectorMG& game) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelResultadoFruta", Place::At(0.5f, 0.5f, 860, 820), "UI/Panel");
  ui::MakeText(panel.transform(), "TituloResultado", Place::At(0.5f, 1, 760, 140, 0, -110),
               Label("label_time_over"), 60)
      .SetRaycastTarget(false);
  ui::MakeText(panel.transform(), "DescScoreFruta", Place::At(0.5f, 0.5f, 700, 90, 0, 110),
               Label("label_score_fc"), 46)
      .SetRaycastTarget(false);
  engine::Text& score =
      ui::MakeText(panel.transform(), "ScoreResultado", Place::At(0.5f, 0.5f, 400, 150, 0, -10), "0", 110);
  score.SetRaycastTarget(false);
  ui::ButtonParts again =
      ui::MakeButton(panel.transform(), "PlayAgainFruit", Place::At(0.5f, 0, 360, 130, -190, 110),
                     Label("label_play_balloon_popper"), "UI/ButtonGreen", 48);
  engine::Ref<FruitsCollectorMG> ref = &game;
  // Playing again calls the same method as the first start, which sets score and time back, so
  // nothing needs resetting here.
  again.button.onClick().AddListener([ref] {
    if (FruitsCollectorMG* g = ref.Get()) g->IniciarFruitCollector();
  });
  ui::ButtonParts exit =
      ui::MakeButton(panel.transform(), "ExitFruit", Place::At(0.5f, 0, 360, 130, 190, 110),
                     Label("label_minigame_exit"), "UI/ButtonBlue", 48);
  // No object of the scene is captured, so this listener has nothing that could go stale.
  exit.button.onClick().AddListener([] { GoToScene(scenes::kMinigamesRoom); });
  game.panelResultado = &panel;
  // The "0" it was made with stands until EndGame writes the round's score.
  game.resultadoScoreText = &score;
}

// The icons and numbers are children of the band, so moving the band moves the whole row.
void BuildCounters(engine::Transform& canvas, FruitsCollectorMG& game) {
  engine::Image& band =
      ui::MakeImage(canvas, "FruitCounters", Place::At(0.5f, 1, 620, 120, 0, -330), "UI/ButtonYellow");
  band.SetRaycastTarget(false);
  ui::MakeImage(band.transform(), "ClockIcon", Place::At(0, 0.5f, 80, 80, 70, 0), "Minigames/Clock")
      .SetRaycastTarget(false);
  // The "60" is just the text before the first round; ShowCounters overwrites it on each frame of
  // play.
  game.tiempoText =
      &ui::MakeText(band.transform(), "TiempoFruta", Place::At(0, 0.5f, 160, 100, 200, 0), "60", 56);
  ui::MakeImage(band.transform(), "ScoreIcon", Place::At(1, 0.5f, 80, 80, -250, 0), "Minigames/Fruit/Fruit0")
      .SetRaycastTarget(false);
  game.scoreText =
      &ui::MakeText(band.transform(), "ScoreFruta", Place::At(1, 0.5f, 160, 100, -120, 0), "0", 56);
  game.tiempoText->SetRaycastTarget(false);
  game.scoreText->SetRaycastTarget(false);
}

// The collector switches this button off while a round runs and on again in EndGame, so leaving
// this way is possible between rounds.
void BuildWayOut(engine::Transform& canvas, FruitsCollectorMG& game) {
  engine::Image& back =
      ui::MakeImage(canvas, "GoOutsideButton", Place::At(1, 1, 140, 140, -110, -560), "UI/ButtonRound");
  ui::MakeImage(back.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "UI/ArrowLeft")
      .SetRaycastTarget(false);
  // The button is added to the image by hand because it carries an icon in place of a label.
  auto& button = back.gameObject().AddComponent<engine::Button>();
  button.onClick().AddListener([] { GoToScene(scenes::kMinigamesRoom); });
  game.goOutsideButton = &button;
}

}  // namespace

void BuildFruitCatcherScene(engine::Scene& scene) {
  // Being static, the description is built on the first call and outlives the scene made from it.
  static const HouseScene house{std::string(scenes::kFruitCatcher),
                                kFruitCatcherRoom,
                                {HouseKind::kPetOnly, "Backgrounds/FruitCatcher"},
                                "House/WallpaperPet",
                                "House/FloorPet",
                                false};
  // The house comes first, since the canvas looked up below has to exist by then.
  BuildHouseScene(scene, house);
  engine::GameObject& managers = scene.CreateObject("FruitCatcherManager");
  auto& game = managers.AddComponent<FruitsCollectorMG>();
  BuildSpawners(scene, game);
  engine::GameObject* canvas = scene.runtime().FindWithTag("Canvas");
  // Without a canvas the collector's references to panels, texts and the button stay empty; it
  // checks each of them before use.
  if (!canvas) return;
  // What is made later lies on top, so the panels cover the counters where they meet.
  BuildCounters(canvas->transform(), game);
  BuildStartPanel(canvas->transform(), game);
  BuildResultPanel(canvas->transform(), game);
  BuildWayOut(canvas->transform(), game);  // over the panels, whose frames reach under it
}

}  // namespace game
