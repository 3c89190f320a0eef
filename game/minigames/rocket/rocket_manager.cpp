/*
 * Runs the rocket game from two flags, startGame and deadPlayer: each frame Update picks the
 * splash, the playing step or the game over step from them, and one-time flags keep the ship and
 * the jingles from repeating. Sound holds the music and effect switches, stores them as
 * preferences and plays the clips; Manager reaches it through a reference and carries on silently
 * without it. The buttons, the back key and the replay each apply a coins patch to the save before
 * they load a scene.
 */
#include "game/minigames/rocket/rocket_manager.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/one_shot_audio.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/rocket/rocket_fields.h"

namespace game::rocket {
namespace {

constexpr int kOn = 1, kOff = 2;

void Show(const engine::Ref<engine::GameObject>& panel, bool visible) {
  if (engine::GameObject* p = panel.Get()) p->SetActive(visible);
}

void Write(const engine::Ref<engine::Text>& label, std::int32_t value) {
  if (engine::Text* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace

// --- Sound ------------------------------------------------------------------------------------------

void Sound::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("audioBackground", ClipField(audioBackground));
  const std::pair<const char*, std::shared_ptr<engine::AudioClip>*> clips[] = {
      {"coin1", &coin1},           {"coin2", &coin2},        {"coin3", &coin3},     {"coin4", &coin4},
      {"dead1", &dead1},           {"dead2", &dead2},        {"dead3", &dead3},     {"click1", &click1},
      {"click2", &click2},         {"click3", &click3},      {"jumper1", &jumper1}, {"jumper2", &jumper2},
      {"startgame1", &startgame1}, {"gameover1", &gameover1}};
  // Each clip is registered under its member's name, so a new clip needs a row in this table to be
  // loaded from the scene.
  for (const auto& [key, clip] : clips) visit(key, ClipField(*clip));
}

void Sound::Awake() {
  SetExecutionOrder(-150);  // the switches are read before the controller shows them
}

void Sound::Start() {
  // Only 2 is off: an unset key, another number or a value of another type reads as on.
  _musicPlay = GameServices::Prefs().GetInt(kMusicPlayKey, kOn) != kOff;
  _soundPlay = GameServices::Prefs().GetInt(kSoundPlayKey, kOn) != kOff;
}

engine::AudioSource* Sound::musicPlayer() const {
  return gameObject().GetComponent<engine::AudioSource>();
}

void Sound::SetMusicPlay(bool on) {
  _musicPlay = on;
  // The switch is kept and stored even when the object has no audio source; only the playing part
  // is skipped.
  if (engine::AudioSource* music = musicPlayer()) {
    if (on)
      music->Play();
    else
      music->Stop();
  }
  GameServices::Prefs().SetInt(kMusicPlayKey, on ? kOn : kOff);
}

void Sound::SetSoundPlay(bool on) {
  _soundPlay = on;
  GameServices::Prefs().SetInt(kSoundPlayKey, on ? kOn : kOff);
}

void Sound::ExecuteSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!_soundPlay || !clip) return;
  engine::Vector3 at;
  if (const engine::Camera* camera = engine::Camera::main()) at = camera->transform().position();
  const float length = at.Length();
  // The sound's point is the camera position scaled to length 1, so a camera at (0, 0, -10) gives
  // (0, 0, -1). A camera at the origin is left undivided, as its length is 0.
  if (length > 0) at = at / length;
  engine::PlayClipAtPoint(*runtime(), clip, at, kEffectVolume);
}

void Sound::ExecuteSoundBackground(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* music = musicPlayer();
  if (!music) return;
  music->Stop();
  // The clip is set even while the music is off, so a later SetMusicPlay(true) has it ready to
  // play.
  music->SetClip(clip);
  if (_musicPlay && clip) music->Play();
}

// --- Manager ----------------------------------------------------------------------------------------

Manager* Manager::Find() {
  engine::Runtime* runtime = engine::Runtime::Current();
  // Looks the scripts object up by name on each call, so callers need no reference of their own;
  // it gives null when there is no current runtime or no such object.
  engine::GameObject* scripts = runtime ? runtime->Find(kScriptsObject) : nullptr;
  return scripts ? scripts->GetComponent<Manager>() : nullptr;
}

void Manager::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("healtCount", healtCount);
  visit("player", TemplateField(player));
  visit("startPoint", PointField(startPoint));
  visit("coinInstanciar", TemplateField(coinInstanciar));
  visit("botonSonidoDesactivado", engine::Pictures::SpriteField(botonSonidoDesactivado));
  visit("botonSonidoActivado", engine::Pictures::SpriteField(botonSonidoActivado));
  visit("rocket", TemplateField(rocket));
  visit("speed", speed);
}

void Manager::Awake() {
  // Sound sits on the same object. Its order of -150 comes before the -100 set below, so its
  // switches are loaded by the time Start picks the button picture.
  sound = gameObject().GetComponent<Sound>();
  SetExecutionOrder(-100);  // the run state stands before the ship and the hazards read it
}

void Manager::Start() {
  ShowSoundButton();
}

// The "on" picture only while both switches are on, as the button turns both on from any other state.
void Manager::ShowSoundButton() {
  if (engine::Image* button = botonSonidoStart.Get())
    button->SetSprite(musicPlay() && soundPlay() ? botonSonidoActivado : botonSonidoDesactivado);
}

std::int32_t Manager::StoredHighScore() {
  return GameServices::Prefs().GetInt(kHighScoreKey, 0);
}

void Manager::ShowSplash(bool visible) {
  Show(panelStart, visible);
}

void Manager::ShowMainUI(bool visible) {
  Show(panelMainUI, visible);
}

void Manager::ShowGameover(bool visible) {
  Show(panelGameOver, visible);
  // The two labels are written on each call, also when the panel is being hidden, so they are
  // already filled when it appears.
  Write(scoreGameoverTxt, score);
  Write(highscoreGameOverTxt, StoredHighScore());
}

void Manager::WritePlayTexts() {
  Write(pointsTxt, score);
  Write(livesTxt, healtCount);
  Write(coinTxt, DataInicialization::coins());
}

// Update calls this on each frame after the death. The panels are set every time, while the sound
// and the play texts below the flag run once.
void Manager::GameOverStep() {
  ShowGameover(true);
  ShowMainUI(false);
  ShowSplash(false);
  if (soundGameOver) return;
  soundGameOver = true;
  if (Sound* s = sound.Get()) s->SoundGameOver1();
  WritePlayTexts();
  Write(highScoreTxt, StoredHighScore());
}

void Manager::PlayingStep() {
  ShowMainUI(true);
  ShowSplash(false);
  ShowGameover(false);
  // Pause clears startGame but not this flag, so resuming comes back to the ship already made
  // instead of making a second one.
  if (!createdPlayer) {
    createdPlayer = true;
    // The flag is set whether or not there is a template, so a missing one is not tried again on
    // later frames.
    if (player) liveShip = &runtime()->Instantiate(player->root(), startPoint, engine::Quaternion{});
    Write(highScoreTxt, StoredHighScore());
    busyGame = true;
  }
  if (!soundStartGame) {
    soundStartGame = true;
    if (Sound* s = sound.Get()) s->SoundStartGame1();
  }
}

// A panel or text the scene lacks is skipped on its own, so the rest of the step still runs.
void Manager::Update() {
  // Neither flag shows the splash, both show game over, and startGame alone is play. With
  // deadPlayer alone no branch runs and the panels stay as they are.
  if (!startGame && !deadPlayer) {
    ShowSplash(true);
    ShowGameover(false);
    ShowMainUI(false);
  } else if (startGame && deadPlayer) {
    GameOverStep();
  } else if (startGame) {
    PlayingStep();
  }
  // This comes after the panel step, so a record reached in this frame shows on the game over
  // panel one frame later, when ShowGameover reads the stored value again. An equal score writes
  // nothing.
  if (score > StoredHighScore()) GameServices::Prefs().SetInt(kHighScoreKey, score);
  // The back key leaves for the city with the run's coins saved, from any state.
  if (engine::Input::backKeyDown()) GoToCity();
}

void Manager::FixedUpdate() {
  // A changed score is what triggers the rewrite, so the labels are not rebuilt on every physics
  // step.
  if (!startGame || deadPlayer || score == scoreOld) return;
  scoreOld = score;
  WritePlayTexts();
}

void Manager::StartGame() {
  startGame = true;
  // Undoes the 0 that Pause may have left; a scale of 1 or more is kept.
  if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(1);
}

void Manager::Pause() {
  SoundClick3();
  // Acts as a toggle: a running game goes to 0, and a second call while at 0 goes back to 1.
  // Either way startGame is cleared, so the splash stays up until StartGame is called.
  engine::Time::SetTimeScale(engine::Time::timeScale() > 0 ? 0 : 1);
  ShowSplash(true);
  startGame = false;
}

void Manager::Jump() {
  engine::Log::Info("saltando");
  busyGame = false;
}

void Manager::Shot() {
  SoundClick3();
  // The ship of this run, kept apart from the template so a shot never stops the ship being made.
  engine::GameObject* ship = runtime()->FindWithTag("Player");
  liveShip = ship;
  if (!ship || !rocket) return;
  engine::GameObject& shot =
      runtime()->Instantiate(rocket->root(), ship->transform().position(), engine::Quaternion{});
  // Only a shot with a rigid body is set moving, along x at the scene's speed value.
  if (auto* body = shot.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({speed, 0});
}

void Manager::SetSound() {
  SoundClick3();
  busyGame = true;
  // Taken once before the setters run, because SetMusicPlay already changes one of the two
  // switches it is made from. With music on and sound off it is false, so both are turned on.
  const bool bothOn = musicPlay() && soundPlay();
  SetMusicPlay(!bothOn);
  SetSoundPlay(!bothOn);
  ShowSoundButton();
}

bool Manager::Guardar() {
  return saveStep.Apply(CoinsPatch{});
}

void Manager::ReloadLevel() {
  Guardar();  // a save that does not read is logged and kept; the replay still comes
  runtime()->LoadScene(scenes::kRocketSpaceGame);
}

void Manager::GoToCity() {
  // The time scale outlives the scene, so a game left while paused would hand a stopped clock to
  // the city.
  engine::Time::SetTimeScale(1);
  SaveAndGoToCity();
}

bool Manager::musicPlay() const {
  const Sound* s = sound.Get();
  // A missing Sound reads as off, so the button then shows the "off" picture.
  return s && s->musicPlay();
}

void Manager::SetMusicPlay(bool on) {
  if (Sound* s = sound.Get()) s->SetMusicPlay(on);
}

bool Manager::soundPlay() const {
  const Sound* s = sound.Get();
  return s && s->soundPlay();
}

void Manager::SetSoundPlay(bool on) {
  if (Sound* s = sound.Get()) s->SetSoundPlay(on);
}

void Manager::Forward(void (Sound::*operation)()) {
  // Taking the operation as a member pointer lets one null check serve all the calls that are
  // passed on to Sound.
  if (Sound* s = sound.Get()) (s->*operation)();
}

// --- The ways out -----------------------------------------------------------------------------------

void SaveAndGoToCity() {
  MinigameSavePatch step;
  // The result is not looked at: a save that fails is logged by the step, and the player still
  // leaves for the city.
  step.Apply(CoinsPatch{});
  GameManager& game = GameManager::Current();
  game.estaSaludandoVisita = false;
  game.yaSaludo = true;
  game.enMinijuego = false;
  // The city registers under its package name, and under "City" before a package named it.
  const std::string city = ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
  // Without a current runtime the flags above are still set, but no scene is loaded.
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->LoadScene(city);
}

void OnScreenButtons::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("HomeButtonTexture", engine::Pictures::SpriteField(HomeButtonTexture.normal));
  visit("RestartButtonTexture", engine::Pictures::SpriteField(RestartButtonTexture.normal));
}

void OnScreenButtons::Awake() {
  engine::ImmediateGui::Of(*runtime());  // in place before the first press
}

void OnScreenButtons::LateUpdate() {
  engine::ImmediateGui& gui = engine::ImmediateGui::Of(*runtime());
  // Read on each frame so the buttons follow a change of screen size: at height 720 both start at
  // 650 and their 70 pixels end at 720.
  const float height = static_cast<float>(engine::Screen::height());
  if (gui.Button({8, height - 70, 75, 70}, HomeButtonTexture)) {
    engine::Time::SetTimeScale(1);
    SaveAndGoToCity();
  }
  if (gui.Button({75, height - 70, 79, 70}, RestartButtonTexture)) {
    MinigameSavePatch step;
    step.Apply(CoinsPatch{});
    engine::Time::SetTimeScale(1);
    // Reloads whichever scene is active by its build index, where ReloadLevel names the rocket
    // scene.
    runtime()->LoadScene(runtime()->ActiveScene().buildIndex());
  }
}

}  // namespace game::rocket
