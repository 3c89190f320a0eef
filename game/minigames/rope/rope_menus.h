// The rope game's screens around the levels: the main menu, the level selection with its three pages,
// and each level's manager (retry, next level with the progress stored, scene changes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/minigames/minigame_save_patch.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RopeCutMainMenu : public engine::Behaviour {
 public:
  void Start() override;
  void Play();
  // To the city; the player's music switch stays as it is.
  void Exit();

  engine::Ref<engine::Text> playButtonText, slideFigerText, bewareTimerText, avoidTrapText,
      deliverStrawberryText, minigameTitle;
};

// A gentle pulse of the button of the highest open level.
class ButtonPulse : public engine::Behaviour {
 public:
  void Update() override;
  float amplitude = 0.08f;
  float speed = 4;
};

class RopeCutLevelSelection : public engine::Behaviour {
 public:
  void Start() override;
  bool CargaDatos();
  void GoToPage1();
  void GoToPage2();
  void GoToPage3();

  // The holder's save fields: Progreso, itemData, jsonString, jsonStringDesencriptado, key, blowfish.
  MinigameSavePatch save;
  engine::Ref<engine::Text> textoLevelSelection;
  engine::Ref<engine::GameObject> panelPage1, panelPage2, panelPage3;
  engine::Ref<engine::GameObject> levelOneButton;
  std::vector<engine::Ref<engine::GameObject>> levels;
  // Levels whose record did not read stay closed whatever the save holds.
  std::vector<bool> playable;

 private:
  void ShowPage(int page);
  void SetOpen(std::size_t index, bool open);
  std::int32_t StoredLevel() const;
};

class UIMinigameCutManager : public engine::Behaviour {
 public:
  void Start() override;
  void ResetLevel();
  void NextLevel();
  void GoToScene(const std::string& scene);

  std::int32_t currentLevel = 1;
  bool insideALevel = false;
  MinigameSavePatch save;
};

}  // namespace game
