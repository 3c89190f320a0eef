// The daily reward for a watched video: the server decides when the house's daily reward button shows
// (a poll 3 s after the scene starts, then every 300 s); the watch-ad panel's watch control plays a
// rewarded video through the device's ad service and, when it was watched to its end, pays one star coin
// or 150 coins, saves, announces it and reports it to the server.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/rewarded_video.h"
#include "engine/time/task.h"

namespace engine {
class Button;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class Rewards;
class ScriptManager;

class DailyAdReward : public engine::Behaviour {
 public:
  static void Register();

  engine::Ref<engine::GameObject> dailyRewardButton;
  std::string requestURL;
  std::string updateAdRewardTakenURL;
  std::string password;
  std::string valor;

  void Start() override;
  void LlamaCorrutinaChecaAdReward();
  void LLamaCorrutinaActualizaRewardTomado();
  static std::string GetDataValue(std::string_view data, std::string_view index);

  engine::Task GetAdRewardStatus(std::string username);
  engine::Task UpdateRewardTaken(std::string username);

 private:
  // The decrypted reply's "Valor:" once its "Llave:" decrypts too; nothing (logged) otherwise.
  std::optional<std::string> ReadAvailability(const std::string& body) const;
};

class AdRewardButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> m_Button;
  std::string gameId;
  bool premio = false;
  std::string placementId = "rewardedVideo";
  engine::Ref<ScriptManager> scriptManager;
  std::shared_ptr<engine::Sprite> coinBag, cashBag;

  void Start() override;
  void Update() override;
  void ShowAd();
  void HandleShowResult(engine::AdOutcome result);

 private:
  void PayWatchedVideo();
};

// The daily reward button on the house canvas (tag "adRewardButton", leading to the watch-ad panel), the
// watch control's ad button, and the poll on the managers.
void BuildAdReward(engine::Transform& canvas, engine::GameObject& managers, Rewards& rewards);

}  // namespace game
