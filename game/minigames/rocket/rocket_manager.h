// The rocket runner's controller on "Scripts": the run state and its three panels, the score and the
// stored high score, the sound and fire buttons, the ways out; the game's own sound under two switches;
// and the immediate-mode home and restart buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/immediate_gui.h"
#include "game/minigames/minigame_save_patch.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class ObjectTemplate;
class Sprite;
class Text;
}  // namespace engine

namespace game::rocket {

// The game's preference keys.
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kMusicPlayKey = "MusicPlay";
inline constexpr std::string_view kSoundPlayKey = "SoundPlay";
// The scene object that carries Manager and Sound.
inline constexpr std::string_view kScriptsObject = "Scripts";

class Sound : public engine::Behaviour {
 public:
  static constexpr float kEffectVolume = 0.3f;

  std::shared_ptr<engine::AudioClip> audioBackground;
  bool _musicPlay = true;
  bool _soundPlay = true;
  std::shared_ptr<engine::AudioClip> coin1, coin2, coin3, coin4, dead1, dead2, dead3, click1, click2, click3,
      jumper1, jumper2, startgame1, gameover1;

  bool musicPlay() const { return _musicPlay; }
  // Stores the switch ("MusicPlay" 1 or 2) and starts or stops the music player.
  void SetMusicPlay(bool on);
  bool soundPlay() const { return _soundPlay; }
  void SetSoundPlay(bool on);

  // An effect once, at the camera's direction, while effects are on.
  void ExecuteSound(const std::shared_ptr<engine::AudioClip>& clip);
  // The clip on the music player, started only while music is on.
  void ExecuteSoundBackground(const std::shared_ptr<engine::AudioClip>& clip);

  void SoundCoin1() { ExecuteSound(coin1); }
  void SoundCoin2() { ExecuteSound(coin2); }
  void SoundCoin3() { ExecuteSound(coin3); }
  void SoundCoin4() { ExecuteSound(coin4); }
  void SoundDead1() { ExecuteSound(dead1); }
  void SoundDead2() { ExecuteSound(dead2); }
  void SoundDead3() { ExecuteSound(dead3); }
  void SoundClick1() { ExecuteSound(click1); }
  void SoundClick2() { ExecuteSound(click2); }
  void SoundClick3() { ExecuteSound(click3); }
  void SoundJumper1() { ExecuteSound(jumper1); }
  void SoundJumper2() { ExecuteSound(jumper2); }
  void SoundStartGame1() { ExecuteSoundBackground(startgame1); }
  void SoundGameOver1() { ExecuteSoundBackground(gameover1); }

  engine::AudioSource* musicPlayer() const;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;
};

class Manager : public engine::Behaviour {
 public:
  static constexpr float kPowerUpStep = 0.35f;

  // The live controller of the component's scene ("Scripts"); none when the scene has none.
  static Manager* Find();

  std::int32_t score = 0;
  std::int32_t healtCount = 0;
  std::int32_t powerUpCount = 0;
  bool deadPlayer = false;
  bool startGame = false;
  bool busyGame = false;
  std::shared_ptr<const engine::ObjectTemplate> player;  // the ship template, never replaced
  engine::Ref<engine::GameObject> liveShip;              // the ship of this run once made
  engine::Vector3 startPoint;
  float powerUpFlash = 1.0f;
  engine::Ref<engine::Text> pointsTxt, livesTxt, coinTxt, highScoreTxt;
  engine::Ref<engine::Text> scoreGameoverTxt, highscoreGameOverTxt;
  engine::Ref<engine::GameObject> panelMainUI, panelGameOver, panelStart;
  std::int32_t scoreOld = -1;
  bool createdPlayer = false, soundStartGame = false, soundGameOver = false;
  engine::Ref<Sound> sound;
  std::shared_ptr<const engine::ObjectTemplate> coinInstanciar;
  MinigameSavePatch saveStep;  // Progreso, itemData, jsonString, jsonStringDesencriptado, key, blowfish
  engine::Ref<engine::Image> botonSonidoStart;
  std::shared_ptr<engine::Sprite> botonSonidoDesactivado, botonSonidoActivado;
  std::shared_ptr<const engine::ObjectTemplate> rocket;
  float speed = 20;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Buttons.
  void StartGame();
  void Pause();
  void Jump();
  void Shot();
  void SetSound();
  void ReloadLevel();
  void GoToCity();

  void ShowSplash(bool visible);
  void ShowMainUI(bool visible);
  // Also writes the score and the stored high score into the game-over texts.
  void ShowGameover(bool visible);

  bool musicPlay() const;
  void SetMusicPlay(bool on);
  bool soundPlay() const;
  void SetSoundPlay(bool on);

  // The stored "HighScore"; a value of another type reads as 0.
  static std::int32_t StoredHighScore();

  // The save step: the live coin balance into the stored save.
  bool Guardar();

  // Forwarders for the ship and the wreck.
  void SoundCoin1() { Forward(&Sound::SoundCoin1); }
  void SoundCoin2() { Forward(&Sound::SoundCoin2); }
  void SoundCoin3() { Forward(&Sound::SoundCoin3); }
  void SoundCoin4() { Forward(&Sound::SoundCoin4); }
  void SoundDead1() { Forward(&Sound::SoundDead1); }
  void SoundDead2() { Forward(&Sound::SoundDead2); }
  void SoundDead3() { Forward(&Sound::SoundDead3); }
  void SoundClick1() { Forward(&Sound::SoundClick1); }
  void SoundClick2() { Forward(&Sound::SoundClick2); }
  void SoundClick3() { Forward(&Sound::SoundClick3); }
  void SoundJumper1() { Forward(&Sound::SoundJumper1); }
  void SoundJumper2() { Forward(&Sound::SoundJumper2); }
  void SoundStartGame1() { Forward(&Sound::SoundStartGame1); }
  void SoundGameOver1() { Forward(&Sound::SoundGameOver1); }

 private:
  void ShowSoundButton();
  void Forward(void (Sound::*operation)());
  void GameOverStep();
  void PlayingStep();
  void WritePlayTexts();
};

// The home and restart buttons of a minigame scene, in screen pixels from the top-left corner.
class OnScreenButtons : public engine::Behaviour {
 public:
  engine::GuiStyle HomeButtonTexture, RestartButtonTexture;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void LateUpdate() override;
};

// The coin form of the save step, then the city by its package name, as every way out of the game goes.
void SaveAndGoToCity();

}  // namespace game::rocket
