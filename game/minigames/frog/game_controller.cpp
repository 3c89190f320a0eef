/*
 * Runs the round: it counts score, flies and coins, switches the menus and keeps the saved
 * settings. The menus' active flags are the game's state: the back key, the application's pause
 * and the way out of the shop all decide by them, so menus must be shown and hidden in step. A
 * restart or a way home from a round goes through StartReset, whose coroutine resets the level and
 * the frog before the next menu appears. References to other objects are tested before use, as a
 * scene may leave some unset.
 */
#include "game/minigames/frog/game_controller.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/minigames/minigame_save_patch.h"

namespace game::frog {

// --- Utilities --------------------------------------------------------------------------------------

void Utilities::PlaySFX(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                        float volume, bool loop) {
  if (!source) return;
  // The sound switch belongs to the controller found through the source, so without a live
  // controller nothing plays.
  const GameController* controller = GameController::Live(*source);
  if (!controller || !controller->SFXOn) return;
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(loop);
  source->Play();
}

void Utilities::SetBool(std::string_view key, bool value) {
  GameServices::Prefs().SetInt(key, value ? 1 : 0);
}

bool Utilities::GetBool(std::string_view key) {
  return GameServices::Prefs().GetInt(key, 0) == 1;
}

// With a default of true, an absent key gives true, a stored 0 gives false, and a stored 5 gives
// false as well, since only 1 counts as true.
bool Utilities::GetBool(std::string_view key, bool defaultValue) {
  constexpr int kOther = -1;  // neither 0 nor 1: a value of another type reads as absent
  const int stored = GameServices::Prefs().GetInt(key, kOther);
  return stored == kOther ? defaultValue : stored == 1;
}

int Utilities::GetCount(std::string_view key) {
  const int stored = GameServices::Prefs().GetInt(key, 0);
  // A negative stored number reads as 0, so counting does not start below zero.
  return stored < 0 ? 0 : stored;
}

// --- GameController ---------------------------------------------------------------------------------

GameController* GameController::Live(const engine::Component& from) {
  return engine::FindService<GameController>(from);
}

// Looks at the menu's own switch and not at its parents'; an unset menu counts as hidden.
bool GameController::Shown(const engine::Ref<engine::GameObject>& menu) {
  return menu && menu->activeSelf();
}

void GameController::Show(const engine::Ref<engine::GameObject>& menu, bool shown) {
  if (engine::GameObject* m = menu.Get()) m->SetActive(shown);
}

void GameController::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("coinReward", coinReward);
}

void GameController::Awake() {
  // Only this scene's own controller counts: one left in an ended scene is gone with it.
  engine::ServiceTable* table = engine::detail::TableOf(*this);
  GameController* live = table ? table->Find<GameController>() : nullptr;
  if (live && live != this) {
    // The object may live on for a while after Destroy is called, so the flag keeps Start and
    // Update from acting for a controller that was turned away. The level and reskin managers on
    // the same object go with it.
    removed_ = true;
    runtime()->Destroy(gameObject());
    return;
  }
  // From here on Live finds this controller, which PlaySFX depends on.
  engine::OfferService<GameController>(*this);
  SetExecutionOrder(-200);  // the walls and the sound stand before the level and the frog start
}

void GameController::Start() {
  if (removed_) return;
  RefreshCoins();
  PlaceWalls();
  // SFXOn has to be read before UpdateSoundState applies it to the buttons and sources. With
  // nothing saved, the sound starts on.
  SFXOn = Utilities::GetBool(kSoundKey, true);
  UpdateSoundState();
  bestScore = Utilities::GetCount(kBestScoreKey);
  fliesCounter = Utilities::GetCount(kFliesKey);
  engine::Input::SetMultiTouchEnabled(true);  // a second finger must be seen to be refused
}

void GameController::PlaceWalls() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Half the view's height times width over height is half its width. With a size of 6.4 and an
  // aspect of 0.5 that is 3.2, so the walls stand at 3.2 plus the margin on either side of x 0.
  const float halfWidth = camera->orthographicSize() * engine::Screen::aspect() + kWallMargin;
  for (auto [wall, x] : {std::pair{rightWall.Get(), halfWidth}, std::pair{leftWall.Get(), -halfWidth}}) {
    if (!wall) continue;
    const engine::Vector3 p = wall->transform().position();
    wall->transform().SetPosition({x, p.y, p.z});
  }
}

void GameController::RefreshCoins() {
  if (engine::Text* label = textoCoins.Get()) label->SetText(std::to_string(DataInicialization::coins()));
}

void GameController::UpdateSoundState() {
  for (const auto& image : {uiGame.imgBtnSound, uiGame.imgBtnSoundPauseMenu, uiGame.imgBtnSoundGameOverMenu})
    if (engine::Image* i = image.Get()) i->SetSprite(SFXOn ? uiGame.spriteSoundOn : uiGame.spriteSoundOff);
  for (const auto& source :
       {audioGame.generalAudioSource, audioGame.frogAudioSource, audioGame.musicaudioSource})
    if (engine::AudioSource* s = source.Get()) s->SetEnabled(SFXOn);
  // From the second call on the flag is true, so each switch also clicks; when the sound has just
  // gone off, PlaySFX keeps quiet by itself.
  if (playSfXInSoundStateMethod) PlayButtonSound();
  playSfXInSoundStateMethod = true;
}

void GameController::ChangeSoundState() {
  SFXOn = !SFXOn;
  Utilities::SetBool(kSoundKey, SFXOn);
  UpdateSoundState();
}

void GameController::PlayButtonSound() {
  Utilities::PlaySFX(audioGame.generalAudioSource.Get(), audioGame.buttonSFX, 0.5f, false);
}

// Called by the play button, and by ResetValues when a restart skips the main menu.
void GameController::StartGame() {
  RefreshCoins();
  Show(uiGame.menuMain, false);
  if (engine::Text* flies = uiGame.txtFlies.Get()) flies->SetText(std::to_string(fliesCounter));
  Show(uiGame.menuGame, true);
  if (PlayerControl* frog = playerControlScript.Get()) frog->EnableCharacter();
}

void GameController::IncreaseScore() {
  // coins() hands out a reference, so this changes the shared total in place; the coins patch is
  // applied later, in Guardar.
  DataInicialization::coins() += coinReward;
  RefreshCoins();
  Show(textoCoinSuma, true);
  score += 1;
  if (engine::Text* label = uiGame.txtScore.Get()) label->SetText(std::to_string(score));
}

// Changes only the count in memory. GameOver stores it, while GoHomeFromPauseMenu drops it by
// reading the stored one again: with 10 stored and 3 caught, a lost round stores 13 and leaving
// from the pause menu goes back to 10.
void GameController::IncreaseFlies(int fliesToAdd) {
  fliesCounter += fliesToAdd;
  if (engine::Text* label = uiGame.txtFlies.Get()) label->SetText(std::to_string(fliesCounter));
  Utilities::PlaySFX(audioGame.generalAudioSource.Get(), audioGame.flySFX, 0.7f, false);
}

void GameController::GameOver() {
  if (CameraShake* shake = cameraShake.Get()) {
    shake->shakeDuration = 0.5f;
    shake->SetEnabled(true);
  }
  Show(uiGame.menuGame, false);
  if (engine::Text* label = uiGame.txtScoreGameOver.Get()) label->SetText(std::to_string(score));
  // The record is raised before its label is written below, so a new best shows at once. An equal
  // score needs no write.
  if (score > bestScore) {
    bestScore = score;
    GameServices::Prefs().SetInt(kBestScoreKey, bestScore);
  }
  if (engine::Text* label = uiGame.txtBestScoreGameOver.Get())
    label->SetText("BEST " + std::to_string(bestScore));
  Show(uiGame.menuGameOver, true);
  GameServices::Prefs().SetInt(kFliesKey, fliesCounter);
}

void GameController::PauseGame() {
  PlayButtonSound();
  Show(uiGame.menuPause, true);
  // Game time stands still from here, and with it effects such as HideAfter. A way out of the
  // pause menu has to set the scale back to 1, as ResumeGame and GoHomeFromPauseMenu do.
  engine::Time::SetTimeScale(0);
}

void GameController::ResumeGame() {
  PlayButtonSound();
  Show(uiGame.menuPause, false);
  engine::Time::SetTimeScale(1);
}

void GameController::OnApplicationPause(bool paused) {
  // Without the last test, a round already paused would be paused again and click once more.
  if (paused && Shown(uiGame.menuGame) && !Shown(uiGame.menuPause)) PauseGame();
}

void GameController::StartReset() {
  // A reset that is still waiting is stopped first, so two quick presses lead to one reset, and
  // the last press decides playImmediately.
  StopCoroutine("ResetValues");
  StartCoroutine("ResetValues", ResetValues());
}

engine::Task GameController::ResetValues() {
  RefreshCoins();
  Show(uiGame.screenFade, true);
  // The old round stays as it is during the wait; the steps after it run without a further pause,
  // so no half-reset round is seen.
  co_await engine::WaitForSeconds(kResetWait);
  score = 0;
  if (engine::Text* label = uiGame.txtScore.Get()) label->SetText("0");
  if (LevelManager* level = levelManager.Get()) level->Restart();
  if (PlayerControl* frog = playerControlScript.Get()) frog->Restart(false);
  Show(uiGame.menuGameOver, false);
  Show(uiGame.menuPause, false);
  Show(uiGame.menuShop, false);
  if (playImmediately)
    StartGame();
  else
    Show(uiGame.menuMain, true);
}

void GameController::Guardar() {
  MinigameSavePatch step;
  step.Apply(CoinsPatch{});
}

void GameController::RestartGame() {
  Guardar();
  PlayButtonSound();
  RefreshCoins();
  playImmediately = true;
  StartReset();
}

void GameController::GoHomeFromGameOver() {
  Guardar();
  PlayButtonSound();
  playImmediately = false;
  StartReset();
}

void GameController::GoHomeFromPauseMenu() {
  Guardar();
  PlayButtonSound();
  Show(uiGame.menuGame, false);
  if (PlayerControl* frog = playerControlScript.Get()) frog->DisableCharacter();
  // Time must run again before the reset starts, because its wait and its fade both count game
  // time.
  engine::Time::SetTimeScale(1);
  fliesCounter = Utilities::GetCount(kFliesKey);
  playImmediately = false;
  StartReset();
}

void GameController::GoHomeFromShop() {
  // A game-over menu below the shop means the ended round still stands, so going home needs the
  // full reset. A shop opened from the main menu just gives way to it.
  if (Shown(uiGame.menuGameOver)) {
    GoHomeFromGameOver();
    return;
  }
  PlayButtonSound();
  Show(uiGame.menuShop, false);
  Show(uiGame.menuMain, true);
}

void GameController::OpenShopMenu() {
  PlayButtonSound();
  Show(uiGame.menuShop, true);
  Show(uiGame.menuMain, false);
  if (engine::Text* label = uiGame.txtFliesShop.Get()) label->SetText(std::to_string(fliesCounter));
}

void GameController::OpenCredits() {
  PlayButtonSound();
  Show(uiGame.menuCredits, true);
  Show(uiGame.menuMain, false);
}

void GameController::CloseCredits() {
  PlayButtonSound();
  Show(uiGame.menuCredits, false);
  Show(uiGame.menuMain, true);
}

void GameController::GoToCity() {
  GameManager& game = GameManager::Current();
  game.estaSaludandoVisita = false;
  game.yaSaludo = true;
  game.enMinijuego = false;
  // The city registers under its package name, and under "City" before a package named it.
  const std::string city = ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
  runtime()->LoadScene(city, engine::LoadSceneMode::kSingle);
}

void GameController::Update() {
  if (removed_ || !engine::Input::backKeyDown()) return;
  // The order of the tests matters because menus overlap. The shop can lie over the game-over
  // menu, so that pair is tested before the shop alone: back then goes home, while back on the
  // game-over menu by itself restarts. The run display stays active below the pause menu, so back
  // there resumes.
  if (Shown(uiGame.menuCredits)) {
    CloseCredits();
  } else if (Shown(uiGame.menuGameOver)) {
    if (Shown(uiGame.menuShop))
      GoHomeFromGameOver();
    else
      RestartGame();
  } else if (Shown(uiGame.menuShop)) {
    PlayButtonSound();
    Show(uiGame.menuShop, false);
    Show(uiGame.menuMain, true);
  } else if (Shown(uiGame.menuGame)) {
    if (Shown(uiGame.menuPause))
      ResumeGame();
    else
      PauseGame();
  }
}

}  // namespace game::frog
