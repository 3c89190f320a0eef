// The endless jumper's one controller in its game scene: it builds the columns ahead, moves the camera
// after the character, relays the jump input, counts the score, the streak, the levels and the
// statistics, runs the timed power-ups, and switches the pause and game-over layers and the continues.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/operations.h"
#include "engine/time/task.h"
#include "game/minigames/jumper/zlp_types.h"

namespace engine {
class AudioClip;
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace engine

namespace game::Zintaloop {

// The jumper's preference keys.
inline constexpr std::string_view kCurrentPlayerKey = "CurrentPlayer";
inline constexpr std::string_view kTokensKey = "Tokens";
inline constexpr std::string_view kCharactersUnlockedKey = "CharactersUnlocked";
inline constexpr std::string_view kLongestDistanceKey = "LongestDistance";
inline constexpr std::string_view kLongestStreakKey = "LongestStreak";
inline constexpr std::string_view kLongestPowerupKey = "LongestPowerup";
inline constexpr std::string_view kTotalPowerupsKey = "TotalPowerups";
inline constexpr std::string_view kHighScoreSuffix = "HighScore";

using Template = std::shared_ptr<const engine::ObjectTemplate>;

class ZLPGameController : public engine::Behaviour, public engine::OperationOwner {
 public:
  int rewardCoin = 0;
  engine::Ref<engine::Text> coinText;
  std::vector<engine::Ref<engine::GameObject>> playerObjects;
  int currentPlayer = 0;
  engine::Ref<engine::GameObject> cameraObject;
  float cameraSpeed = 10;
  std::vector<Types::LoopingBackground> loopingBackground;
  std::vector<Template> columns;
  std::vector<Template> movingColumns;
  float movingColumnChance = 0;
  engine::Vector2 columnGapRange{3, 7};
  engine::Vector2 columnHeightRange{-4, 0};
  int precreateColumns = 20;
  engine::Vector2 nextColumnPosition{0, -2};
  std::vector<Template> items;
  int itemRate = 8;
  int itemRateCount = 0;
  std::vector<Types::Powerup> powerups;
  std::string jumpButton = "Jump";
  bool playerAutoJump = true;
  std::vector<Types::LandingBonus> landingBonuses;
  int currentStreak = 0;
  engine::Ref<engine::GameObject> bonusText;
  int score = 0;
  engine::Ref<engine::Text> scoreText;
  int highScore = 0;
  int scoreMultiplier = 1;
  float gameSpeed = 1;
  int levelUpEveryScore = 1000;
  int levelProgress = 0;
  engine::Vector2 columnHeightIncrease{-0.2f, 0.2f};
  engine::Vector2 columnHeightMax{-4, 1};
  float increaseMovingColumnChance = 0.05f;
  float deathLineHeight = -2;
  int continues = 1;
  engine::Ref<engine::GameObject> lastLandedObject;
  engine::Ref<engine::GameObject> gameCanvas, pauseCanvas, gameOverCanvas;
  bool isGameOver = false;
  std::string mainMenuLevelName = "MainMenu";
  std::shared_ptr<engine::AudioClip> soundLevelUp, soundGameOver;
  std::string soundSourceTag = "GameController";
  engine::Ref<engine::GameObject> soundSource;
  std::string confirmButton = "Submit";
  std::string pauseButton = "Cancel";
  bool isPaused = false;
  int index = 0;
  int currentDistance = 0;
  int longestDistance = 0;
  int longestStreak = 0;
  int totalPowerups = 0;
  int currentPowerUpStreak = 0;
  int longestPowerUpStreak = 0;
  // Columns and items farther than this behind the camera are removed, so an endless run stays small.
  float removeBehindDistance = 20;
  // How far above its column's top a continued character is set down, so that it lands on it again.
  static constexpr float kContinueLift = 0.3f;

  void VisitFields(engine::FieldVisitor& visit) override;
  void VisitOperations(engine::OperationTable& table) override;
  void Start() override;
  void Update() override;

  void ChangeScore(engine::GameObject* landedObject);
  engine::Task GameOver(float delay);
  void StartJump();
  void EndJump();
  void Continue();
  void ChangeContinues(int changeValue);
  void Pause();
  void Unpause();
  void Restart();
  void MainMenu();
  void SetScoreMultiplier(int setValue);
  void RescalePlayer(float targetScale);
  engine::Task ActivatePowerup(int powerupIndex);

  void SetPlayer(int playerNumber);
  void createColumn(int columnCount, bool giveBonus);
  void UpdateScore();
  void LevelUp();
  void SaveStats();

  // The current character, or none.
  engine::GameObject* Player() const;
  // The columns and items made so far that are still in the scene.
  std::size_t madeObjectCount() const { return made_.size(); }

 private:
  void ShowLayer(const engine::Ref<engine::GameObject>& layer, bool shown) const;
  void ShowBonus(int gain) const;
  void MakeItem(engine::Vector3 at);
  void RemoveFarBehind();
  void SaveCoinsAndLoad(const std::string& scene);
  float CameraX() const;
  std::vector<engine::Ref<engine::GameObject>> made_;
};

}  // namespace game::Zintaloop
