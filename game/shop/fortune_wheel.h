// The daily wheel of the house scenes: once a day, when both the device clock and the network time are a
// day past the last spin, the player turns a wheel of ten sectors that pays coins or star coins; every
// eighth spin also brings the weekly prize, and one on the 54-degree sector the extra prize too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/date_time_text.h"
#include "engine/time/task.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ScriptManager;

inline constexpr std::string_view kDefaultWheelDate = "10/09/2020 03:12:39";
inline constexpr std::array<float, 10> kWheelSectors = {18, 54, 90, 126, 162, 198, 234, 270, 306, 342};
inline constexpr std::array<float, 8> kWheelCounterFill = {0, 0.16f, 0.289f, 0.411f, 0.54f, 0.663f, 0.79f, 1};
inline constexpr float kWheelTurnSeconds = 4;

// A sector's prize by its resting angle (-18 ... -342): coins or star coins.
struct WheelPrize {
  int coins = 0;
  int premiumCoins = 0;
};
std::optional<WheelPrize> WheelPrizeAt(int restingAngle);
// The turn's ease at t in [0, 1]: t³(t(6t − 15) + 10).
float Smootherstep(float t);
// "dd/MM/yyyy HH:mm:ss" exactly; nothing for any other text.
std::optional<engine::text::LocalTime> ParseWheelDate(std::string_view text);
std::string WheelDateText(engine::text::LocalTime time);

class FortuneWheelManagerX : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Controls bound in the scene.
  void TurnWheel();
  void BuyWPrize();
  void EstadoPanelReward(bool estado);
  void SeteaFechaVacia();

  void ChecaTiempoRuleta();
  void ChecaHoras();
  void SeteaContador();
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);
  void RewardPremiumCoins(int awardCoins);
  void EntregaPremioSemanal(int id);
  void AnadirPremioExtra(int id);
  engine::Task HideCoinsDelta();

  // Tests pick the sector the next spin draws (an index into kWheelSectors).
  std::optional<int> nextSector;

  bool isStarted = false;
  std::array<float, 10> sectorsAngles{};
  float finalAngle = 0;
  float startAngle = 0;
  float currentLerpRotationTime = 0;
  engine::Ref<engine::Button> TurnButton;
  engine::Ref<engine::GameObject> Circle;
  engine::Ref<engine::Text> CoinsDeltaText;
  engine::Ref<ScriptManager> scriptManager;
  engine::text::LocalTime FechaPrimerGiro{};
  engine::text::LocalTime tiempoReal{};
  bool puedeGirar = false;
  engine::Ref<engine::Image> imgFillDays;
  engine::Ref<engine::GameObject> panelReward;
  engine::Ref<engine::Text> rewardDescription;
  engine::Ref<engine::Image> rewardPanelImg;
  engine::Ref<engine::GameObject> imagenBloqueoReward;
  engine::Ref<engine::GameObject> coinsPrize, premiumCoinsPrize;
  engine::Ref<engine::Text> coinsPrizeText, premiumCoinsPrizeText;
  engine::Ref<engine::GameObject> interrog;
  engine::Ref<engine::Image> rewardImg;
  std::string spinTimer;
  engine::Ref<engine::Text> nextSpin;
  engine::Ref<engine::GameObject> panelRewardExtra;
  engine::Ref<engine::Text> rewardExtraDescription;
  engine::Ref<engine::Image> rewardExtraPanelImg;
  engine::Ref<engine::GameObject> premioCambiable;
  engine::Ref<engine::GameObject> coinCambiable, coinsCambiables;
  int DiaAnterior = 0;
  int DiaActual = 0;

 private:
  // The stored last spin; an unreadable one counts as the default date (logged).
  engine::text::LocalTime LastSpin() const;
  void Lock();
  void Unlock();
  bool Interactable() const;
  // The item's delivery by its inventory kind, and the lava room flag; false when it is not delivered.
  bool Deliver(int id);
};

// The wheel panel and its two prize panels on a house canvas, hidden, opened by the header's
// "CoinsPanel/Lottery" button; the wheel runs first when the panel first shows.
FortuneWheelManagerX& BuildWheelPanel(engine::Transform& canvas);

}  // namespace game
