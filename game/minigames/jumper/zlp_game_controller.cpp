/*
 * Runs one round of the jumper: it lays columns ahead of the camera, scores landings, makes the
 * course harder, times power-ups and switches between the play, pause and game-over layers. Start
 * prepares the first columns and leaves the game paused; Update then handles input, the camera and
 * the supply of columns. Landings, game over and power-ups arrive as operations called by name,
 * and the controller steers the character the same way. lastLandedObject ties these parts
 * together: ChangeScore sets it, RemoveFarBehind spares it and Continue puts the character back on
 * it.
 */
#include "game/minigames/jumper/zlp_game_controller.h"

#include <cmath>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/store/preference_store.h"
#include "engine/text/random_source.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/minigames/jumper/zlp_menus.h"
#include "game/minigames/jumper/zlp_player.h"
#include "game/minigames/jumper/zlp_sound.h"

namespace game::Zintaloop {
namespace {

engine::PreferenceStore& Prefs() {
  return GameServices::Prefs();
}

// Builds a parser that replaces a list with the rows of a JSON array, each converted by `read`.
// Anything but an array is refused and leaves the list as it was. The list is captured by
// reference and must outlive the parser.
engine::FieldParse Rows(auto& member, auto read) {
  return [&member, read](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    member.clear();
    for (const nlohmann::json& row : value) member.push_back(read(row));
    return true;
  };
}

// Picks a random entry, or null from an empty list. The size is passed as the upper bound, which
// Int has to exclude: three entries give index 0, 1 or 2. The pointer leads into the list and
// holds only while the list is unchanged.
const Template* Draw(const std::vector<Template>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(RunRandom().Int(0, static_cast<int>(list.size())))];
}

// The top of a column's first box; its origin when it has none.
float TopOf(const engine::GameObject& column) {
  // With the column at height 1, a box offset of 0.5 and a box height of 4, the top is 1 + 0.5 + 2
  // = 3.5.
  const float y = column.transform().position().y;
  const auto* box = column.GetComponent<engine::BoxCollider2D>();
  return box ? y + box->offset().y + box->size().y / 2 : y;
}

}  // namespace

// The strings are the keys of the scene values, so renaming one cuts it off from the content.
void ZLPGameController::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("rewardCoin", rewardCoin);
  visit("currentPlayer", currentPlayer);
  visit("cameraSpeed", cameraSpeed);
  visit("movingColumnChance", movingColumnChance);
  visit("columnGapRange", columnGapRange);
  visit("columnHeightRange", columnHeightRange);
  visit("precreateColumns", precreateColumns);
  visit("nextColumnPosition", nextColumnPosition);
  visit("itemRate", itemRate);
  visit("jumpButton", jumpButton);
  visit("playerAutoJump", playerAutoJump);
  visit("landingBonuses", Rows(landingBonuses, Types::ReadLandingBonus));
  // Replaces the rows as a whole. Icons are assigned to the rows afterwards, and Start later turns
  // each configured duration into durationMax.
  visit("powerups", Rows(powerups, Types::ReadPowerup));
  visit("gameSpeed", gameSpeed);
  visit("levelUpEveryScore", levelUpEveryScore);
  visit("columnHeightIncrease", columnHeightIncrease);
  visit("columnHeightMax", columnHeightMax);
  visit("increaseMovingColumnChance", increaseMovingColumnChance);
  visit("deathLineHeight", deathLineHeight);
  visit("continues", continues);
  visit("mainMenuLevelName", mainMenuLevelName);
  visit("soundLevelUp", ClipField(soundLevelUp));
  visit("soundGameOver", ClipField(soundGameOver));
  visit("soundSourceTag", soundSourceTag);
  visit("confirmButton", confirmButton);
  visit("pauseButton", pauseButton);
  visit("removeBehindDistance", removeBehindDistance);
}

// The names other objects use to call the controller. Power-ups use them too: their start and end
// functions are names sent to this same object, so an operation removed here silently takes the
// effect from any row naming it.
void ZLPGameController::VisitOperations(engine::OperationTable& table) {
  table.AddObject("ChangeScore", [this](engine::GameObject* landed) { ChangeScore(landed); });
  table.AddTask("GameOver", [this](double delay) { return GameOver(static_cast<float>(delay)); });
  table.Add("StartJump", [this] { StartJump(); });
  table.Add("EndJump", [this] { EndJump(); });
  table.Add("Continue", [this] { Continue(); });
  table.AddInt("ChangeContinues", [this](int change) { ChangeContinues(change); });
  table.Add("Pause", [this] { Pause(); });
  table.Add("Unpause", [this] { Unpause(); });
  table.Add("Restart", [this] { Restart(); });
  table.Add("MainMenu", [this] { MainMenu(); });
  table.AddInt("SetScoreMultiplier", [this](int value) { SetScoreMultiplier(value); });
  table.AddNumber("RescalePlayer", [this](double scale) { RescalePlayer(static_cast<float>(scale)); });
  table.AddTask("ActivatePowerup",
                [this](double powerup) { return ActivatePowerup(static_cast<int>(std::trunc(powerup))); });
}

// The chosen character, or null when the number is outside the list or the object is gone. Callers
// test for null, so a scene without characters still runs.
engine::GameObject* ZLPGameController::Player() const {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
  return playerObjects[static_cast<std::size_t>(currentPlayer)].Get();
}

void ZLPGameController::ShowLayer(const engine::Ref<engine::GameObject>& layer, bool shown) const {
  if (engine::GameObject* object = layer.Get()) object->SetActive(shown);
}

// Without a camera this is 0, and columns are then created and removed relative to the world's
// origin.
float ZLPGameController::CameraX() const {
  const engine::GameObject* camera = cameraObject.Get();
  return camera ? camera->transform().position().x : 0;
}

// Expects the scene builder to have filled the lists and references already.
void ZLPGameController::Start() {
  if (coinText) coinText->SetText(std::to_string(DataInicialization::coins()));
  UpdateScore();
  ShowLayer(gameOverCanvas, false);
  const std::string sceneName = gameObject().scene() ? gameObject().scene()->name() : std::string();
  // The best score is stored per scene, under the scene's name plus a suffix. GameOver builds the
  // same key when it writes.
  highScore = Prefs().GetInt(sceneName + std::string(kHighScoreSuffix), 0);
  currentPlayer = StoredPlayer(currentPlayer, static_cast<int>(playerObjects.size()));
  totalPowerups = Prefs().GetInt(kTotalPowerupsKey, 0);
  SetPlayer(currentPlayer);
  if (!cameraObject) cameraObject = Tagged(*this, "MainCamera");
  for (Types::LoopingBackground& background : loopingBackground) {
    engine::GameObject* object = background.backgroundObject.Get();
    auto* clips = object ? object->GetComponent<engine::ClipPlayer>() : nullptr;
    if (!clips) continue;
    // The clip is started first, then moved to its offset and sampled, so that the background
    // shows the right pose at once although the game begins paused.
    clips->Play();
    clips->SetTime(background.animationOffset);
    clips->Sample();
  }
  // The starting column gives no bonus and is noted as the last one landed on, so Continue has a
  // place to return to even before the first landing. The others follow: with precreateColumns at
  // 6, seven columns are requested in all.
  createColumn(1, false);
  createColumn(precreateColumns, true);
  for (Types::Powerup& powerup : powerups) {
    // From here on `duration` is the time left and 0 means not running, so the configured length
    // moves to durationMax. Run a second time, this would set the lengths to 0.
    powerup.durationMax = powerup.duration;
    powerup.duration = 0;
    if (engine::GameObject* icon = powerup.icon.Get()) icon->SetActive(false);
  }
  if (engine::GameObject* source = Tagged(*this, soundSourceTag)) soundSource = source;
  // Comes last: the round waits with time stopped and the pause layer shown until Unpause.
  Pause();
}

// Input is read here even while paused, because the pause button must also be able to end the
// pause.
void ZLPGameController::Update() {
  engine::GameObject* player = Player();
  if (isGameOver) {
    // If both buttons go down in the same frame, confirm wins and the round restarts.
    if (engine::Input::GetButtonDown(confirmButton))
      Restart();
    else if (engine::Input::GetButtonDown(pauseButton))
      MainMenu();
  } else {
    if (engine::Input::GetButtonDown(pauseButton)) isPaused ? Unpause() : Pause();
    if (player) {
      engine::GameObject* camera = cameraObject.Get();
      if (auto* body = camera ? camera->GetComponent<engine::Rigidbody2D>() : nullptr) {
        // The camera's speed grows with its distance from the character: cameraSpeed 2 and a gap
        // of 3 give 6 units a second, slowing as it catches up. Its vertical speed is kept.
        const float gap = player->transform().position().x - camera->transform().position().x;
        body->SetVelocity({cameraSpeed * gap, body->velocity().y});
      }
      if (engine::Input::GetButtonDown(jumpButton)) StartJump();
      if (engine::Input::GetButtonUp(jumpButton)) EndJump();
      // isGameOver is set only after GameOver's delay, so "Die" is sent again each frame while the
      // character stays below the line. The receiver has to cope with repeats.
      if (player->transform().position().y < deathLineHeight) engine::SendOperation(*player, "Die");
    }
  }
  engine::GameObject* camera = cameraObject.Get();
  auto* cameraBody = camera ? camera->GetComponent<engine::Rigidbody2D>() : nullptr;
  // The backgrounds follow the camera's actual speed and so stand still when it does. An
  // animationSpeed of 0.1 at 6 units a second plays the clip at 0.6; a camera moving back plays it
  // in reverse.
  const float cameraVelocity = cameraBody ? cameraBody->velocity().x : 0;
  for (const Types::LoopingBackground& background : loopingBackground) {
    engine::GameObject* object = background.backgroundObject.Get();
    if (auto* clips = object ? object->GetComponent<engine::ClipPlayer>() : nullptr)
      clips->SetSpeed(background.animationSpeed * cameraVelocity);
  }
  // Keeps 5 units of course per precreated column ahead of the camera: with 6, a column is added
  // once the next position is less than 30 away. That is one column a frame at most.
  if (nextColumnPosition.x - CameraX() < static_cast<float>(precreateColumns) * 5) createColumn(1, true);
  RemoveFarBehind();
}

// Makes columns at nextColumnPosition and moves that position on after each one, so the very first
// stands exactly at the configured place. `giveBonus` is false for the starting column only.
void ZLPGameController::createColumn(int columnCount, bool giveBonus) {
  for (int made = 0; made < columnCount; ++made) {
    const float r = RunRandom().Unit();
    // With a chance of 0.2, a draw of 0.15 takes a moving column and 0.5 a plain one. When there
    // are no moving columns, the plain list is used whatever the draw.
    const Template* drawn = Draw(r < movingColumnChance && !movingColumns.empty() ? movingColumns : columns);
    // Leaves without advancing the position, so a later call tries the same place again.
    if (!drawn || !*drawn) return;
    engine::GameObject& column = runtime()->Instantiate(
        (*drawn)->root(), {nextColumnPosition.x, nextColumnPosition.y, 0}, engine::Quaternion{});
    made_.emplace_back(&column);
    if (!giveBonus) lastLandedObject = &column;
    nextColumnPosition.x += RunRandom().Float(columnGapRange.x, columnGapRange.y);
    nextColumnPosition.y = RunRandom().Float(columnHeightRange.x, columnHeightRange.y);
    // A moving column gets the height range in force now; a later level-up does not change columns
    // that already stand.
    if (auto* behaviour = column.GetComponent<ZLPColumn>()) behaviour->SetMoveRange(columnHeightRange);
    if (!giveBonus) engine::SendOperation(column, "NoBonus");
    // Counts every column, the starting ones included. With itemRate 3 and the count at 0, two
    // columns pass and the third gets an item.
    if (++itemRateCount >= itemRate) {
      MakeItem(column.transform().position());
      itemRateCount = 0;
    }
  }
}

void ZLPGameController::MakeItem(engine::Vector3 at) {
  const Template* drawn = Draw(items);
  if (!drawn || !*drawn) return;
  made_.emplace_back(&runtime()->Instantiate((*drawn)->root(), at, engine::Quaternion{}));
}

// Destroys columns and items that are far enough behind: with the camera at 50 and a distance of
// 20, anything left of 30 goes. References to objects already gone are dropped as well, which
// keeps the list from growing during a long run.
void ZLPGameController::RemoveFarBehind() {
  const float line = CameraX() - removeBehindDistance;
  engine::GameObject* player = Player();
  std::erase_if(made_, [&](const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* object = ref.Get();
    if (!object) return true;
    // The last column landed on stays however far behind it is, because Continue needs it.
    if (object->transform().position().x >= line || object == lastLandedObject.Get()) return false;
    // A character can be a child of the column it stands on, and destroying the column would
    // destroy the character with it.
    if (player && player->transform().IsChildOf(object->transform())) return false;
    runtime()->Destroy(*object);
    return true;
  });
}

// Handles one landing: coins, then the bonus by distance from the column's centre, then score and
// level. Without a column or a character nothing is counted, not even the coins.
void ZLPGameController::ChangeScore(engine::GameObject* landedObject) {
  engine::GameObject* player = Player();
  if (!landedObject || !player) return;
  lastLandedObject = landedObject;
  const float d = std::fabs(landedObject->transform().position().x - player->transform().position().x);
  // Adds straight to the live balance. It is stored only when SaveCoins runs, before a scene
  // change.
  DataInicialization::coins() += rewardCoin;
  if (coinText) coinText->SetText(std::to_string(DataInicialization::coins()));
  for (std::size_t row = 0; row < landingBonuses.size(); ++row) {
    const Types::LandingBonus& bonus = landingBonuses[row];
    // The first row that reaches far enough wins, so rows must be ordered from the smallest
    // distance up. With limits of 0.3 and 1, a landing 0.5 off the centre skips row 0 and takes
    // row 1.
    if (d > bonus.landDistance) continue;
    int gain = 0;
    // Row 0 is the perfect landing, and its bonus grows with the streak: a value of 2 on the third
    // in a row with a multiplier of 2 gives 2 * 3 * 2 = 12.
    if (row == 0) {
      ++currentStreak;
      gain = bonus.bonusValue * currentStreak * scoreMultiplier;
      engine::SendOperation(*player, "PerfectLanding", static_cast<double>(currentStreak));
    } else {
      // A lesser landing ends the streak. The record is read afresh and beaten before the reset: a
      // streak of 5 against a stored 3 writes 5.
      longestStreak = Prefs().GetInt(kLongestStreakKey, 0);
      if (currentStreak > longestStreak) Prefs().SetInt(kLongestStreakKey, currentStreak);
      currentStreak = 0;
      gain = bonus.bonusValue * scoreMultiplier;
    }
    // Both grow by the same gain, but levelProgress is reduced at each level-up while the score
    // never is.
    score += gain;
    levelProgress += gain;
    ShowBonus(gain);
    break;
  }
  UpdateScore();
  ++currentDistance;
}

void ZLPGameController::ShowBonus(int gain) const {
  engine::GameObject* label = bonusText.Get();
  engine::GameObject* player = Player();
  if (!label) return;
  if (player) MoveToWorldPoint(*label, player->transform().position());
  // Activated before the clip is played, since the label starts out inactive.
  label->SetActive(true);
  if (auto* clips = label->GetComponent<engine::ClipPlayer>()) clips->Play();
  std::string text = "+" + std::to_string(gain);
  // A gain of 12 on a streak of 3 reads "+12 3X". After a lesser landing the streak is 0 and only
  // the gain is shown.
  if (currentStreak >= 2) text += " " + std::to_string(currentStreak) + "X";
  if (engine::Text* shown = ChildText(label, "Text")) shown->SetText(text);
}

void ZLPGameController::UpdateScore() {
  if (scoreText) scoreText->SetText(std::to_string(score));
  if (levelProgress >= levelUpEveryScore) {
    // The surplus carries over: with a level every 100 points, a progress of 130 leaves 30 for the
    // next one.
    levelProgress -= levelUpEveryScore;
    LevelUp();
  }
}

void ZLPGameController::LevelUp() {
  // Widens the height range step by step: the lower end cannot drop below columnHeightMax.x, nor
  // the upper end rise above columnHeightMax.y. From -2 with a step of -0.5 and a limit of -2.2,
  // the lower end becomes -2.2. Only columns made afterwards use the new range.
  columnHeightRange.x = std::max(columnHeightRange.x + columnHeightIncrease.x, columnHeightMax.x);
  columnHeightRange.y = std::min(columnHeightRange.y + columnHeightIncrease.y, columnHeightMax.y);
  movingColumnChance += increaseMovingColumnChance;
  PlayOnce(soundSource.Get(), soundLevelUp);
}

// Runs one power-up from start to end as a task spread over frames. The row is looked up again by
// index after each wait, so no reference is held across a suspension. An index outside the list
// does nothing.
engine::Task ZLPGameController::ActivatePowerup(int powerupIndex) {
  if (powerupIndex < 0 || powerupIndex >= static_cast<int>(powerups.size())) co_return;
  const auto at = static_cast<std::size_t>(powerupIndex);
  // Already running: the time is refilled and this task ends, while the first one goes on counting
  // down. The start function is therefore not called twice. Only such refills lengthen the
  // power-up streak.
  if (powerups[at].duration > 0) {
    powerups[at].duration = powerups[at].durationMax;
    ++totalPowerups;
    ++currentPowerUpStreak;
    co_return;
  }
  if (engine::GameObject* icon = powerups[at].icon.Get()) icon->SetActive(true);
  if (!powerups[at].startFunction.empty())
    engine::SendOperation(gameObject(), powerups[at].startFunction,
                          static_cast<double>(powerups[at].startParamater));
  powerups[at].duration = powerups[at].durationMax;
  while (powerups[at].duration > 0) {
    // Waits before subtracting, so the frame of the pick-up costs no time. While paused the time
    // scale is 0, delta time is 0 and the power-up holds.
    co_await engine::NextFrame();
    Types::Powerup& p = powerups[at];
    p.duration -= engine::Time::deltaTime();
    if (auto* fill = p.icon ? ChildImage(p.icon.Get(), "FillAmount") : nullptr)
      fill->SetFillAmount(p.durationMax > 0 ? std::max(p.duration, 0.0f) / p.durationMax : 0);
  }
  Types::Powerup& p = powerups[at];
  // Also reached when GameOver sets the time left to 0, so the effect is undone at the end of a
  // round as well.
  if (!p.endFunction.empty())
    engine::SendOperation(gameObject(), p.endFunction, static_cast<double>(p.endParamater));
  if (engine::GameObject* icon = p.icon.Get()) icon->SetActive(false);
  ++totalPowerups;
  longestPowerUpStreak = Prefs().GetInt(kLongestPowerupKey, 0);
  if (currentPowerUpStreak > longestPowerUpStreak) Prefs().SetInt(kLongestPowerupKey, currentPowerUpStreak);
  currentPowerUpStreak = 0;
}

// Ends the round in two steps: power-ups stop and statistics are saved at once, and the panel
// follows after the delay. Until then Update still treats the game as running.
engine::Task ZLPGameController::GameOver(float delay) {
  for (Types::Powerup& powerup : powerups) powerup.duration = 0;
  SaveStats();
  co_await engine::WaitForSeconds(delay);
  PlayOnce(soundSource.Get(), soundGameOver);
  isGameOver = true;
  ShowLayer(pauseCanvas, false);
  ShowLayer(gameCanvas, false);
  engine::GameObject* canvas = gameOverCanvas.Get();
  if (!canvas) co_return;
  canvas->SetActive(true);
  if (engine::Text* text = ChildText(canvas, "TextScore")) text->SetText("SCORE " + std::to_string(score));
  // Only a higher score replaces the record, and it does so before the text below is written, so a
  // new best shows in both lines.
  if (score > highScore) {
    highScore = score;
    const std::string sceneName = gameObject().scene() ? gameObject().scene()->name() : std::string();
    Prefs().SetInt(sceneName + std::string(kHighScoreSuffix), highScore);
  }
  if (engine::Text* text = ChildText(canvas, "TextHighScore"))
    text->SetText("HIGH SCORE " + std::to_string(highScore));
}

void ZLPGameController::SaveStats() {
  longestDistance = Prefs().GetInt(kLongestDistanceKey, 0);
  if (currentDistance > longestDistance) Prefs().SetInt(kLongestDistanceKey, currentDistance);
  // Start loaded the stored total and the round counted on from it, so this overwrites the old
  // value instead of adding to it.
  Prefs().SetInt(kTotalPowerupsKey, totalPowerups);
}

void ZLPGameController::Continue() {
  if (continues < 1) return;
  engine::GameObject* player = Player();
  engine::GameObject* column = lastLandedObject.Get();
  if (player && column) {
    // Set down just above the column's top, so that it lands on it again.
    player->transform().SetParent(nullptr, true);
    // kContinueLift is added to the column's top, not to its origin, so the character does not end
    // up inside the box.
    engine::Vector3 at = column->transform().position();
    at.y = TopOf(*column) + kContinueLift;
    player->transform().SetPosition(at);
    // Without this the character would keep the speed of its fall.
    if (auto* body = player->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    engine::SendOperation(*player, "NotDead");
  }
  // Update checks the death line again from its next run, so the character must be back above it
  // by now.
  isGameOver = false;
  ShowLayer(gameCanvas, true);
  ShowLayer(gameOverCanvas, false);
  // Uses up one continue and, when that was the last, hides the button on the panel for next time.
  ChangeContinues(-1);
}

void ZLPGameController::ChangeContinues(int changeValue) {
  continues += changeValue;
  if (engine::GameObject* canvas = gameOverCanvas.Get()) ShowChild(canvas, "ButtonContinue", continues > 0);
}

// Stops the game by setting the global time scale to 0; Update keeps reading input meanwhile.
void ZLPGameController::Pause() {
  isPaused = true;
  engine::Time::SetTimeScale(0);
  ShowLayer(pauseCanvas, true);
  ShowLayer(gameCanvas, false);
}

void ZLPGameController::Unpause() {
  isPaused = false;
  // Returns to the configured gameSpeed, which need not be 1.
  engine::Time::SetTimeScale(gameSpeed);
  ShowLayer(pauseCanvas, false);
  ShowLayer(gameCanvas, true);
}

void ZLPGameController::SaveCoinsAndLoad(const std::string& scene) {
  // The run's coins live only in the live balance until the save step stores them.
  ZLPLoadLevel::SaveCoins();
  // The time scale is global and may be 0 from a pause or differ through gameSpeed. Left so, it
  // would carry over into the next scene.
  engine::Time::SetTimeScale(1);
  runtime()->LoadScene(scene);
}

// Reloads the current scene by name, which also starts score, columns and continues afresh.
void ZLPGameController::Restart() {
  SaveCoinsAndLoad(gameObject().scene() ? gameObject().scene()->name() : std::string());
}

void ZLPGameController::MainMenu() {
  SaveCoinsAndLoad(mainMenuLevelName);
}

// Takes effect from the next landing; points already scored stay as they are.
void ZLPGameController::SetScoreMultiplier(int setValue) {
  scoreMultiplier = setValue;
}

void ZLPGameController::StartJump() {
  if (engine::GameObject* player = Player()) engine::SendOperation(*player, "StartJump", playerAutoJump);
}

void ZLPGameController::EndJump() {
  if (engine::GameObject* player = Player()) engine::SendOperation(*player, "EndJump");
}

void ZLPGameController::RescalePlayer(float targetScale) {
  if (engine::GameObject* player = Player())
    engine::SendOperation(*player, "Rescale", static_cast<double>(targetScale));
}

// Activates the one character with this number and deactivates the rest. A number outside the list
// leaves them all inactive.
void ZLPGameController::SetPlayer(int playerNumber) {
  for (std::size_t i = 0; i < playerObjects.size(); ++i)
    if (engine::GameObject* object = playerObjects[i].Get())
      object->SetActive(static_cast<int>(i) == playerNumber);
}

}  // namespace game::Zintaloop
