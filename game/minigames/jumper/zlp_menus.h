// The behaviours around the jumper's game: the character selection, the statistics screen, the sound
// switch and the way back to the city, the scene changes that save the coins first, the press-and-
// release controls, and the small sound, colour, animation and label behaviours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/operations.h"
#include "game/minigames/jumper/zlp_types.h"
#include "game/minigames/minigame_save_patch.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace game::Zintaloop {

// The stored "CurrentPlayer": the fallback when absent, of another type or outside the `count` characters
// (the first character when the fallback is outside too).
int StoredPlayer(int fallback, int count);

class ZLPPlayerSelection : public engine::Behaviour {
 public:
  std::vector<Types::PlayerUnlock> playerList;
  int currentPlayer = 0;
  std::string playerPrefsName = "CurrentPlayer";
  float tokens = 0;
  std::string tokensPrefsName = "Tokens";
  int index = 0;
  engine::Ref<engine::GameObject> tokenIcon;

  void Start() override;
  void ChangePlayer(int changeValue);
  void SetPlayer(int n);

 private:
  // How many characters the token total unlocks: what "CharactersUnlocked" holds.
  int UnlockedCount() const;
};

class ZLPStatistics : public engine::Behaviour {
 public:
  void Start() override;
};

class ZLPToggleSound : public engine::Behaviour {
 public:
  std::string soundObjectTag = "GameController";
  engine::Ref<engine::GameObject> soundObject;
  std::string playerPref = "SoundVolume";
  engine::Ref<engine::GameObject> soundObject2;
  float currentState = 1;

  void Awake() override;
  void SetSound();
  void ToggleSound();
  void StartSound();
  void GoToCity();
};

class ZLPLoadLevel : public engine::Behaviour {
 public:
  // The coin form of the save step; false (logged) when the stored save did not read.
  static bool SaveCoins();

  void LoadLevel(const std::string& levelName);
  void RestartLevel();
  void LoadURL(const std::string& urlName);

  MinigameSavePatch step;  // Progreso, itemData, jsonString, jsonStringDesencriptado, key, blowfish
};

class ZLPButtonFunction : public engine::Behaviour {
 public:
  std::string targetTag = "GameController";
  engine::Ref<engine::GameObject> targetObject;
  std::string mouseDownFunction = "StartJump";
  std::string mouseUpFunction = "EndJump";

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  unsigned PointerEvents() const override;
  void OnPointerDown(const engine::PointerEventData&) override { ExecuteMouseDown(); }
  void OnPointerUp(const engine::PointerEventData&) override { ExecuteMouseUp(); }
  void ExecuteMouseDown();
  void ExecuteMouseUp();
};

class ZLPPlaySound : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audioList;
  std::string audioSourceTag = "GameController";
  bool playOnStart = true;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void PlaySound();
  void PlaySound(int soundIndex);
};

class ZLPRandomSpriteColor : public engine::Behaviour {
 public:
  std::vector<engine::Color> colors;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
};

class ZLPRandomizeAnimation : public engine::Behaviour {
 public:
  engine::Vector2 randomSpeed{0.5f, 1};
  bool randomOffset = true;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
};

class ZLPTextByPlatform : public engine::Behaviour {
 public:
  std::string computerText = "CLICK TO START";
  std::string mobileText = "TAP TO START";
  std::string consoleText = "PRESS 'A' TO START";

  void Start() override;
};

// Has no behaviour: its start step is empty and its fields are not used.
class ZLPGlobalMusic : public engine::Behaviour {
 public:
  std::string musicTag = "Music";
  float instanceTime = 0;
};

}  // namespace game::Zintaloop
