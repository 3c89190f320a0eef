// The balloon popper's scene: a pet-only house scene with two spawn points on each side, the bursts and
// confetti, the counters and lives, the countdown signs and the start, pause and game-over panels.
#include "game/minigames/balloons/balloon_scene.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/scenes/house_scenes.h"
#include "game/minigames/balloons/balloon_game.h"
#include "game/minigames/balloons/balloon_parts.h"

namespace game {
namespace {

using ui::Place;

// Passed to the house scene as its room number; it is distinct from the dig areas' 140 to 144.
constexpr int kBalloonRoom = 131;

// Creates the four spawn points and the template names that the game needs before it can make a
// balloon or a pop-up.
void BuildSpawners(engine::Scene& scene, BalloonGame& game) {
  const float heights[] = {0.9f, 2.7f};
  for (int side = 0; side < 2; ++side)
    for (float y : heights) {
      const float x = side == 0 ? -3.6f : 3.6f;
      engine::GameObject& point = scene.CreateObject(side == 0 ? "SpawnerIzq" : "SpawnerDer");
      // The right-hand points sit half a unit lower, at 0.4 and 2.2 against 0.9 and 2.7 on the
      // left, so balloons from opposite sides start at different heights.
      point.transform().SetPosition({x, side == 0 ? y : y - 0.5f, 0});
      (side == 0 ? game.spawnersIzq : game.spawnersDer).emplace_back(&point);
    }
  // The list is refilled from empty so that a position always equals the number in the name: entry
  // 7 is Globo7. The loop includes 25, which gives 26 names. Globo0 takes position 0, and dropping
  // it would shift all the others by one.
  game.globos.clear();
  for (int i = 0; i <= 25; ++i) game.globos.push_back("Minigames/Balloon/Globo" + std::to_string(i));
  game.coinMinigame = "Minigames/Balloon/CoinPopup";
  game.xpMinigame = "Minigames/Balloon/XPPopup";
}

void BuildBursts(engine::Scene& scene, BalloonGame& game) {
  // Each row pairs the colour word used in the object and picture names with the address of the
  // field it fills, so a new colour needs a row here and a field in BalloonGame.
  const std::pair<const char*, engine::Ref<engine::GameObject>*> bursts[] = {
      {"Red", &game.explosionRoja},  {"Blue", &game.explosionAzul},    {"Green", &game.explosionVerde},
      {"Pink", &game.explosionRosa}, {"Teal", &game.explosionAzulada}, {"Gold", &game.explosionDorada}};
  for (const auto& [colour, field] : bursts) {
    engine::GameObject& burst = scene.CreateObject(std::string("Explosion") + colour);
    auto& picture = burst.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(engine::Pictures::LoadSprite(std::string("Minigames/Balloon/Burst") + colour));
    // Bursts use order 40 and the confetti below 42, so confetti draws over a burst.
    picture.SetSortingOrder(40);
    burst.AddComponent<ExplosionGlobo>();
    burst.transform().SetLocalScale({1.6f, 1.6f, 1});
    // Left hidden with its behaviour already attached. Activating it later runs
    // ExplosionGlobo::OnEnable, which times the hiding.
    burst.SetActive(false);
    *field = &burst;
  }
  // One colour for each confetti system; the loop below indexes this table with 0 to 3, so both
  // must keep the same length.
  const engine::Color colours[] = {
      engine::Color::FromBytes(246, 165, 192), engine::Color::FromBytes(255, 216, 107),
      engine::Color::FromBytes(143, 209, 139), engine::Color::FromBytes(127, 179, 245)};
  for (int i = 0; i < 4; ++i) {
    auto& object = scene.CreateObject("ConfettiGlobos" + std::to_string(i + 1));
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    // With play-on-awake and looping both off, a system stays quiet until it is played and then
    // emits once. 60 pieces a second for 0.3 s gives about 18 pieces, the last of them gone about
    // 1.5 s after the start.
    confetti.playOnAwake = false;
    confetti.looping = false;
    confetti.duration = 0.3f;
    confetti.startLifetime = 1.2f;
    confetti.startSpeed = 4;
    confetti.startSize = 0.14f;
    confetti.gravityModifier = 0.4f;
    confetti.rateOverTime = 60;
    confetti.spreadAngle = 70;
    confetti.startColor = colours[i];
    // In world space, pieces already in the air keep their course when the emitter is moved to
    // another place.
    confetti.simulationSpace = engine::ParticleSystem::Space::kWorld;
    confetti.sprite = engine::Pictures::LoadSprite("Minigames/Confetti");
    confetti.SetSortingOrder(42);
    game.particulasConfetti.emplace_back(&confetti);
  }
}

// Makes an empty text that ignores taps, so a caption lying over a button or the play field does
// not swallow the touch. The caller keeps the returned reference to fill in the words later.
engine::Text& Caption(engine::Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size);
  text.SetRaycastTarget(false);
  return text;
}

// Like Caption, but for decoration pictures: the tap goes through to whatever lies below. An image
// that must react to taps therefore can't be made with this helper.
engine::Image& Picture(engine::Transform& parent, std::string name, const Place& place,
                       std::string_view sprite) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  image.SetRaycastTarget(false);
  return image;
}

// Connects a button to a BalloonGame method. The listener holds a Ref instead of a plain reference
// and checks it at each tap, so a tap after the game component is gone does nothing. The button is
// returned so that a caller can store it in the same statement.
template <class Call>
engine::Button& OnTap(engine::Button& button, BalloonGame& game, Call call) {
  engine::Ref<BalloonGame> ref = &game;
  button.onClick().AddListener([ref, call] {
    if (BalloonGame* g = ref.Get()) (g->*call)();
  });
  return button;
}

void BuildCounters(engine::Transform& canvas, BalloonGame& game) {
  engine::Image& band =
      Picture(canvas, "BalloonCounters", Place::At(0.5f, 1, 640, 120, 0, -560), "UI/ButtonYellow");
  Picture(band.transform(), "ClockIcon", Place::At(0, 0.5f, 80, 80, 60, 0), "Minigames/Clock");
  game.tiempoText = &Caption(band.transform(), "TiempoGlobos", Place::At(0, 0.5f, 140, 100, 170, 0), 56);
  Picture(band.transform(), "PoppedIcon", Place::At(0.5f, 0.5f, 70, 86, 40, 0),
          "Minigames/Balloon/BalloonRed");
  game.globosReventadosText =
      &Caption(band.transform(), "GlobosReventadosText", Place::At(0.5f, 0.5f, 140, 100, 140, 0), 56);
  // The icons stand at x = -110, 0 and 110, so vida1 is the left one and vida3 the right one.
  engine::Ref<engine::GameObject>* lives[] = {&game.vida1, &game.vida2, &game.vida3};
  for (int i = 0; i < 3; ++i)
    *lives[i] = &Picture(canvas, "Vida" + std::to_string(i + 1),
                         Place::At(0.5f, 1, 90, 90, -110.0f + 110.0f * i, -690), "Minigames/Balloon/Life")
                     .gameObject();
  // The pictures and the fields below run in parallel and must keep the same order, or the
  // countdown would show the wrong sign for a step.
  const char* signs[] = {"Count3", "Count2", "Count1", "CountGo"};
  engine::Ref<engine::GameObject>* fields[] = {&game.cuentaRegresiva3, &game.cuentaRegresiva2,
                                               &game.cuentaRegresiva1, &game.cuentaRegresivaGo};
  for (int i = 0; i < 4; ++i) {
    engine::Image& sign =
        Picture(canvas, std::string("CuentaRegresiva") + signs[i], Place::At(0.5f, 0.5f, 360, 360, 0, 200),
                std::string("Minigames/Balloon/") + signs[i]);
    // Hidden from the start, since all four signs occupy the same place in the middle of the
    // screen.
    sign.gameObject().SetActive(false);
    *fields[i] = &sign.gameObject();
  }
  // Built with MakeImage and not with Picture, because Picture switches off the raycast target and
  // the button added here has to receive taps.
  engine::Image& pause =
      ui::MakeImage(canvas, "BotonPausa", Place::At(1, 1, 130, 130, -110, -560), "UI/ButtonRound");
  Picture(pause.transform(), "Icon", Place::At(0.5f, 0.5f, 70, 70), "Minigames/Balloon/Pause");
  game.botonPausa = &OnTap(pause.gameObject().AddComponent<engine::Button>(), game, &BalloonGame::PausaJuego);
  // Hidden until the game activates it through botonPausa.
  pause.gameObject().SetActive(false);
}

// Builds the panel with the rules and the play button. The three balloon pictures stand for a
// coin, an experience and a bad balloon; all the text is empty and reached through the fields set
// here.
void BuildStartPanel(engine::Transform& canvas, BalloonGame& game) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelInicioGlobos", Place::At(0.5f, 0.5f, 860, 980));
  game.tituloMinijuego =
      &Caption(panel.transform(), "TituloMinijuego", Place::At(0.5f, 1, 760, 130, 0, -100), 62);
  Picture(panel.transform(), "GloboBueno", Place::At(0.5f, 0.5f, 150, 190, -150, 180),
          "Minigames/Balloon/BalloonGoldcoin");
  Picture(panel.transform(), "GloboXP", Place::At(0.5f, 0.5f, 150, 190, 0, 200),
          "Minigames/Balloon/BalloonBluestar");
  Picture(panel.transform(), "GloboMalo", Place::At(0.5f, 0.5f, 150, 190, 150, 180),
          "Minigames/Balloon/BalloonBad");
  game.instruccionTapText =
      &Caption(panel.transform(), "InstruccionTapText", Place::At(0.5f, 0.5f, 740, 150, 0, -20), 40);
  game.avoidText = &Caption(panel.transform(), "AvoidText", Place::At(0.5f, 0.5f, 740, 150, 0, -170), 40);
  ui::ButtonParts play = ui::MakeButton(panel.transform(), "PlayBalloons",
                                        Place::At(0.5f, 0, 420, 140, 0, 120), "", "UI/ButtonGreen", 52);
  // The play button is wired to InicializaJuego and not to IniciaJuego, which is a separate
  // method.
  OnTap(play.button, game, &BalloonGame::InicializaJuego);
  game.playButtonText = &play.label;
  game.panelInicioGlobos = &panel;
}

// Builds the pause panel. Its exit button calls SalirDelJuego, the same method as the leave button
// on the game-over panel, so that method has to cope with being called from both states.
void BuildPausePanel(engine::Transform& canvas, BalloonGame& game) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelPausa", Place::At(0.5f, 0.5f, 760, 640));
  game.gamePausedText =
      &Caption(panel.transform(), "GamePausedText", Place::At(0.5f, 1, 680, 130, 0, -110), 64);
  ui::ButtonParts resume = ui::MakeButton(panel.transform(), "ContinueButton",
                                          Place::At(0.5f, 0.5f, 440, 130, 0, 0), "", "UI/ButtonGreen", 48);
  OnTap(resume.button, game, &BalloonGame::ContinuaJuego);
  game.continueText = &resume.label;
  ui::ButtonParts exit = ui::MakeButton(panel.transform(), "ExitButton", Place::At(0.5f, 0, 440, 130, 0, 110),
                                        "", "UI/ButtonBlue", 48);
  OnTap(exit.button, game, &BalloonGame::SalirDelJuego);
  game.exitText = &exit.label;
  game.panelPausa = &panel;
}

void BuildGameOverPanel(engine::Transform& canvas, BalloonGame& game) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelGameOver", Place::At(0.5f, 0.5f, 860, 1080));
  // The time picture is only the starting value. The two sprites loaded below are kept in the
  // game, so the picture can be changed for the real reason without loading anything at that
  // moment.
  game.razonPerdida = &Picture(panel.transform(), "RazonPerdida", Place::At(0.5f, 1, 220, 220, 0, -150),
                               "Minigames/Balloon/ReasonTime");
  game.razonPerdidaTiempoSprite = engine::Pictures::LoadSprite("Minigames/Balloon/ReasonTime");
  game.razonPerdidaVidasSprite = engine::Pictures::LoadSprite("Minigames/Balloon/ReasonLives");
  game.descRazonPerdidaText =
      &Caption(panel.transform(), "DescRazonPerdidaText", Place::At(0.5f, 1, 760, 100, 0, -310), 54);
  // The rows, values and labels tables run in parallel: index 0 is coins, 1 experience and 2
  // popped balloons. Reordering one without the others would put a number beside the wrong icon.
  const std::pair<const char*, const char*> rows[] = {
      {"Coins", "UI/Coin"}, {"XP", "UI/Star"}, {"Balls", "Minigames/Balloon/BalloonRed"}};
  engine::Ref<engine::Text>* values[] = {&game.coinsCollectedText, &game.xpCollectedText,
                                         &game.ballPoppoedText};
  engine::Ref<engine::Text>* labels[] = {&game.desccoinsCollectedText, &game.descxpCollectedText,
                                         &game.descballPoppedText};
  for (int i = 0; i < 3; ++i) {
    // The three rows come out at y = 90, -30 and -150.
    const float y = 90.0f - 120.0f * i;
    Picture(panel.transform(), std::string("Icono") + rows[i].first, Place::At(0.5f, 0.5f, 80, 80, -300, y),
            rows[i].second);
    *labels[i] = &Caption(panel.transform(), std::string("Desc") + rows[i].first,
                          Place::At(0.5f, 0.5f, 400, 90, -50, y), 42);
    *values[i] = &Caption(panel.transform(), std::string(rows[i].first) + "Collected",
                          Place::At(0.5f, 0.5f, 160, 90, 270, y), 52);
  }
  ui::ButtonParts again = ui::MakeButton(panel.transform(), "PlayAgainBalloons",
                                         Place::At(0.5f, 0, 360, 130, -190, 110), "", "UI/ButtonGreen", 48);
  OnTap(again.button, game, &BalloonGame::ReiniciarJuego);
  again.label.SetText("");
  // The button carries only this icon. Its raycast target is off, so a tap on the icon still
  // reaches the button underneath.
  ui::MakeImage(again.button.transform(), "Icon", Place::At(0.5f, 0.5f, 80, 80), "UI/ArrowRight")
      .SetRaycastTarget(false);
  ui::ButtonParts leave = ui::MakeButton(panel.transform(), "LeaveBalloons",
                                         Place::At(0.5f, 0, 360, 130, 190, 110), "", "UI/ButtonBlue", 48);
  OnTap(leave.button, game, &BalloonGame::SalirDelJuego);
  ui::MakeImage(leave.button.transform(), "Icon", Place::At(0.5f, 0.5f, 80, 80), "UI/City")
      .SetRaycastTarget(false);
  game.panelGameOver = &panel;
}

}  // namespace

// Builds the house scene first, then adds the game component, the world objects and the canvas
// parts. The order matters: the camera and the canvas are looked up in what the house scene has
// made, and the builders write into the game component.
void BuildBalloonScene(engine::Scene& scene) {
  // Static, so the description is made once and remains valid after this function returns.
  static const HouseScene house{std::string(scenes::kBalloonMinigame),
                                kBalloonRoom,
                                {HouseKind::kPetOnly, "Backgrounds/Balloon"},
                                "House/WallpaperPet",
                                "House/FloorPet",
                                false};
  BuildHouseScene(scene, house);
  engine::GameObject& managers = scene.CreateObject("BalloonGameManager");
  auto& game = managers.AddComponent<BalloonGame>();
  game.bocina = &managers.AddComponent<engine::AudioSource>();
  game.musicaFeliz = engine::AudioClip::Load("Sounds/musicaFeliz");
  // A scene without a camera is accepted; it just gets no shake component.
  if (auto* camera = scene.runtime().FindObjectOfType<engine::Camera>())
    camera->gameObject().AddComponent<CameraShake2>();
  BuildSpawners(scene, game);
  BuildBursts(scene, game);
  engine::GameObject* canvas = scene.runtime().FindWithTag("Canvas");
  // Without a canvas the spawn points and bursts still exist, but all the panel, text and button
  // fields of the game stay empty.
  if (!canvas) return;
  BuildCounters(canvas->transform(), game);
  BuildStartPanel(canvas->transform(), game);
  BuildPausePanel(canvas->transform(), game);
  BuildGameOverPanel(canvas->transform(), game);
  // Covers the whole canvas with alpha 0. Its raycast target is left as MakeImage sets it, unlike
  // the decoration pictures, and it is made after the panels. It starts inactive.
  engine::Image& block =
      ui::MakeImage(canvas->transform(), "ImgBloqueoBaneo", Place::Fill(), {}, engine::Color(0, 0, 0, 0));
  block.gameObject().SetActive(false);
  game.imgBloqueoBaneo = &block.gameObject();
}

}  // namespace game
