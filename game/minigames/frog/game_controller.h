// The frog game's one controller: its menus, the score and the best score, the flies, the coin reward
// into the main game's balance, the sound switch, the pause, the run's reset and the ways out.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class ObjectTemplate;
class Sprite;
class Text;
}  // namespace engine

namespace game::frog {

class CameraShake;
class LevelManager;
class PlayerControl;
class ReskinManager;

// The menus and labels of the scene.
struct UIGame {
  engine::Ref<engine::GameObject> menuMain, menuCredits, menuShop, menuGame, menuPause, menuGameOver,
      screenFade;
  engine::Ref<engine::Text> txtScore, txtFlies, txtScoreGameOver, txtBestScoreGameOver, txtFliesShop;
  engine::Ref<engine::Image> imgBtnSound, imgBtnSoundPauseMenu, imgBtnSoundGameOverMenu;
  std::shared_ptr<engine::Sprite> spriteSoundOn, spriteSoundOff;
};

// The speakers and the controller's own clips.
struct AudioGame {
  engine::Ref<engine::AudioSource> generalAudioSource, frogAudioSource, musicaudioSource;
  std::shared_ptr<engine::AudioClip> buttonSFX, noEnoughFliesSFX, flySFX;
};

// The frog game's preference keys.
inline constexpr std::string_view kBestScoreKey = "BestScore";
inline constexpr std::string_view kFliesKey = "Flies";
inline constexpr std::string_view kSoundKey = "SFXOn";
inline constexpr std::string_view kFrogSelectedKey = "FrogSelected";

class GameController : public engine::Behaviour {
 public:
  static constexpr std::string_view kServiceName = "frog game controller";
  static constexpr float kWallMargin = 0.155f;
  static constexpr float kResetWait = 0.4f;

  // The live controller of the component's scene; none when the scene has none.
  static GameController* Live(const engine::Component& from);

  engine::Ref<engine::Text> textoCoins;
  int coinReward = 1;
  engine::Ref<engine::GameObject> coinAInstanciar, textoCoinSuma;
  std::shared_ptr<const engine::ObjectTemplate> coinTemplate;  // what `coinAInstanciar` belongs to
  engine::Ref<LevelManager> levelManager;
  engine::Ref<ReskinManager> reskinManager;
  engine::Ref<CameraShake> cameraShake;
  engine::Ref<engine::GameObject> leftWall, rightWall, crashingFX;
  UIGame uiGame;
  AudioGame audioGame;
  engine::Ref<PlayerControl> playerControlScript;
  bool SFXOn = true;
  int fliesCounter = 0, score = 0, bestScore = 0;
  bool playImmediately = false, playSfXInSoundStateMethod = false;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Buttons.
  void StartGame();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void OpenShopMenu();
  void GoHomeFromGameOver();
  void GoHomeFromPauseMenu();
  void GoHomeFromShop();
  void GoToCity();
  void ChangeSoundState();
  void ShareGame() { PlayButtonSound(); }
  void RateGame() { PlayButtonSound(); }
  void OpenCredits();
  void CloseCredits();

  // Called by the frog.
  void IncreaseScore();
  void IncreaseFlies(int fliesToAdd);
  void GameOver();
  void PlayButtonSound();

  // The save step: the live coin balance into the stored save.
  void Guardar();

 private:
  void UpdateSoundState();
  void RefreshCoins();
  void PlaceWalls();
  void StartReset();
  engine::Task ResetValues();
  static bool Shown(const engine::Ref<engine::GameObject>& menu);
  static void Show(const engine::Ref<engine::GameObject>& menu, bool shown);
  bool removed_ = false;
};

// Sound effects through the controller's switch, and flags in the preference store.
struct Utilities {
  static void PlaySFX(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                      float volume, bool loop);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key);
  static bool GetBool(std::string_view key, bool defaultValue);
  // A counter that reads 0 when absent, of another type or below 0.
  static int GetCount(std::string_view key);
};

}  // namespace game::frog
