/*
 * Two behaviours work together here: one polls the server and shows a tagged button, the other
 * sits on the watch control, plays the video and pays for it. They meet through the ScriptManager,
 * where the poller is registered and where the paying side reaches it to send the report and hide
 * the button. A poll's reply must pass the transport, decryption and field tests before its value
 * counts; a failure at one of them leaves the button as it was. A payout changes the balance
 * first, then saves, then reports.
 */
#include "game/shop/daily_ad_reward.h"

#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

// BuildAdReward puts this tag on the button and DailyAdReward::Start finds the button by it, so
// both have to use the same constant.
constexpr std::string_view kButtonTag = "adRewardButton";
constexpr float kFirstPoll = 3, kPollPeriod = 300;
// The popup's icon size for either bag picture.
const engine::Vector2 kBagSize{204, 231};
constexpr int kCoinsPaid = 150;

}  // namespace

void DailyAdReward::Register() {
  ScriptManager::RegisterManager<DailyAdReward>("dailyAdReward", &ScriptManager::dailyAdReward);
}

void DailyAdReward::Start() {
  // Values already set on the component win; only empty ones are filled from the settings.
  if (requestURL.empty()) requestURL = GameSettings::PetsUrl("preconfadrew");
  if (updateAdRewardTakenURL.empty()) updateAdRewardTakenURL = GameSettings::PetsUrl("upddarew");
  if (password.empty()) password = GameSettings::ReplyPassPhrase();
  engine::Runtime* world = runtime();
  dailyRewardButton = world ? world->FindWithTag(kButtonTag) : nullptr;
  engine::GameObject* button = dailyRewardButton.Get();
  if (!button) {
    engine::Log::Warning("daily ad reward: the scene has no \"adRewardButton\"; no polls");
    return;
  }
  // Hidden until a poll reads "0", so the button does not show before the server has answered.
  button->SetActive(false);
  // The repeating call holds a Ref and tests it on each run instead of keeping a bare this, so a
  // run after the component is gone does nothing.
  engine::Ref<DailyAdReward> self = this;
  InvokeRepeating(
      [self] {
        if (DailyAdReward* reward = self.Get()) reward->LlamaCorrutinaChecaAdReward();
      },
      kFirstPoll, kPollPeriod);
}

void DailyAdReward::LlamaCorrutinaChecaAdReward() {
  // Without a player there is no account to ask about, as for every other timed check.
  if (GameManager::Current().username.empty()) return;
  StartCoroutine(GetAdRewardStatus(GameManager::Current().username));
}

void DailyAdReward::LLamaCorrutinaActualizaRewardTomado() {
  StartCoroutine(UpdateRewardTaken(GameManager::Current().username));
}

// Reads the value after a label up to the next '|', or to the end when there is none. In
// "Valor:0|Llave:abc" the label "Valor:" leaves "0|Llave:abc", cut at position 1 to "0". A missing
// label gives an empty string, the same as an empty value, which is why ReadAvailability tests for
// the labels itself.
std::string DailyAdReward::GetDataValue(std::string_view data, std::string_view index) {
  const std::size_t found = data.find(index);
  if (found == std::string_view::npos) return {};
  const std::string_view rest = data.substr(found + index.size());
  return std::string(rest.substr(0, rest.find('|')));
}

std::optional<std::string> DailyAdReward::ReadAvailability(const std::string& body) const {
  const std::optional<std::string> record = MorvelCrypto::TryDecryptReply(body, password);
  if (!record) {
    engine::Log::Warning("daily ad reward: the availability reply does not decrypt");
    return std::nullopt;
  }
  if (record->find("Valor:") == std::string::npos || record->find("Llave:") == std::string::npos) {
    engine::Log::Warning("daily ad reward: the availability reply lacks \"Valor:\" or \"Llave:\"");
    return std::nullopt;
  }
  // Only whether the key decrypts matters; its plain text is dropped.
  if (!MorvelCrypto::TryDecryptReply(GetDataValue(*record, "Llave:"), password)) {
    engine::Log::Warning("daily ad reward: the availability reply's key does not decrypt");
    return std::nullopt;
  }
  return GetDataValue(*record, "Valor:");
}

// The name is taken by value so that the coroutine owns it: a reference could dangle once the
// coroutine is suspended.
engine::Task DailyAdReward::GetAdRewardStatus(std::string username) {
  // Cleared before the request, so after a failed or rejected poll valor is empty and not the
  // previous answer.
  valor.clear();
  engine::FormFields fields;
  fields.emplace_back("username", std::move(username));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(requestURL, std::move(fields));
  if (!reply.Ok()) {
    engine::Log::Info("daily ad reward: the availability poll failed (" +
                      std::string(engine::TransportErrorName(reply.error)) + ")");
    co_return;
  }
  // These two replies end the poll quietly, without the warnings that ReadAvailability logs for a
  // malformed one.
  if (reply.body == "Error" || reply.body.empty()) co_return;
  const std::optional<std::string> value = ReadAvailability(reply.body);
  if (!value) co_return;
  valor = *value;
  // A poll never hides the button: once shown, it stays until a paid video hides it.
  if (engine::GameObject* button = dailyRewardButton.Get(); button && valor == "0") button->SetActive(true);
}

// Only logs how the report went: the payout was made and saved before PayWatchedVideo started it,
// and a failure neither undoes it nor sends the report again. The form field is "usernamePost"
// here, unlike the poll's "username".
engine::Task DailyAdReward::UpdateRewardTaken(std::string username) {
  engine::FormFields fields;
  fields.emplace_back("usernamePost", std::move(username));
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(updateAdRewardTakenURL, std::move(fields));
  if (!reply.Ok())
    engine::Log::Warning("daily ad reward: the report of the taken reward failed (" +
                         std::string(engine::TransportErrorName(reply.error)) + ")");
  else
    engine::Log::Info("daily ad reward: the server took the report: " + reply.body.substr(0, 40));
}

void AdRewardButton::Start() {
  // The kind of reward is drawn once, when the control starts, and PayWatchedVideo reads it
  // without a new draw. A 6 or more picks the star coin, a 5 or less the coins.
  premio = RunRandom().Int(1, 10) > 5;
  coinBag = engine::Pictures::LoadSprite("Items/CoinBag");
  cashBag = engine::Pictures::LoadSprite("Items/PremiumCoinBag");
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  m_Button = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = m_Button.Get()) {
    engine::Ref<AdRewardButton> self = this;
    button->onClick().AddListener([self] {
      if (AdRewardButton* ad = self.Get()) ad->ShowAd();
    });
  }
  // Has to be filled before Initialize below, which is given the id.
  if (gameId.empty()) gameId = GameSettings::Get().Get("adGameId");
  engine::RewardedVideo& ads = engine::RewardedVideos();
  if (ads.IsSupported()) ads.Initialize(gameId, false);
}

// Readiness changes while videos load and play, so the control is matched to it on every update.
void AdRewardButton::Update() {
  if (engine::Button* button = m_Button.Get())
    button->SetInteractable(engine::RewardedVideos().IsReady(placementId));
}

void AdRewardButton::ShowAd() {
  // The outcome arrives later through a callback, by which time the scene may have gone; the Ref
  // then yields null and nothing is paid.
  engine::Ref<AdRewardButton> self = this;
  engine::RewardedVideos().Show(placementId, [self](engine::AdOutcome outcome) {
    if (AdRewardButton* ad = self.Get()) ad->HandleShowResult(outcome);
  });
}

// Only a video watched to its end pays. A skipped one closes the watch-ad panel, while a failed
// one is just logged and leaves the panel as it is.
void AdRewardButton::HandleShowResult(engine::AdOutcome result) {
  ScriptManager* registry = scriptManager.Get();
  Rewards* rewards = registry ? registry->rewards.Get() : nullptr;
  switch (result) {
    case engine::AdOutcome::kFinished:
      return PayWatchedVideo();
    case engine::AdOutcome::kSkipped:
      if (rewards) rewards->EstadoPanelVerAnuncio(false);
      return;
    case engine::AdOutcome::kFailed:
      engine::Log::Warning("daily ad reward: the video failed; nothing paid");
      return;
  }
}

void AdRewardButton::PayWatchedVideo() {
  ScriptManager* registry = scriptManager.Get();
  Rewards* rewards = registry ? registry->rewards.Get() : nullptr;
  DataInicialization* data = HouseData(*this);
  // Tested before anything changes, so a scene lacking either part pays nothing at all. A non-null
  // rewards also proves that registry is non-null, which the lines below rely on.
  if (!rewards || !data) {
    engine::Log::Error("daily ad reward: a watched video in a scene without the popup or the house data");
    return;
  }
  rewards->medidaIconoRegular = kBagSize;
  if (engine::Image* icon = rewards->imgiconoRP.Get()) icon->SetSprite(premio ? cashBag : coinBag);
  rewards->ActivaItemRegularPanelVender();
  if (engine::Text* text = rewards->descriptionRP.Get())
    text->SetText(CurrentLanguage::Table().getString(premio ? "label_ad_watched_bc" : "label_ad_watched"));
  // premio selects the picture, the label and the balance alike; the three choices must agree, or
  // the popup would announce a reward other than the one paid.
  if (premio)
    data->premiumCoins += 1;
  else
    DataInicialization::coins() += kCoinsPaid;
  // Called after the balance has changed, so that the figures shown include the reward.
  data->ActualizaStatsUI();
  // Saved at once like every other payout: the shop floors take the star coins from the save text.
  data->GuardarJuego();
  // The poller is optional here: without it the reward is still paid and announced, but no report
  // is sent.
  if (DailyAdReward* poll = registry->dailyAdReward.Get()) poll->LLamaCorrutinaActualizaRewardTomado();
  rewards->EstadoPanelRewards(true);
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoReward();
  if (engine::GameObject* panel = rewards->panelVerAnuncio.Get()) panel->SetActive(false);
  // Polls only show the button, so a payout has to hide it here. A later poll that reads "0"
  // brings it back.
  if (DailyAdReward* poll = registry->dailyAdReward.Get())
    if (engine::GameObject* button = poll->dailyRewardButton.Get()) button->SetActive(false);
}

// Needs rewards.panelVerAnuncio to be built already, since the watch control is looked up inside
// it.
void BuildAdReward(engine::Transform& canvas, engine::GameObject& managers, Rewards& rewards) {
  managers.AddComponent<DailyAdReward>();
  engine::Image& image =
      ui::MakeImage(canvas, "DailyRewardButton", ui::Place::At(1, 1, 120, 120, -80, -880), "UI/WatchAd");
  image.gameObject().SetTag(std::string(kButtonTag));
  // Among the corner buttons, under the shared dimming overlay and every panel.
  if (engine::Transform* overlay = canvas.Find("ImagenBloqueadora"))
    image.transform().SetSiblingIndex(overlay->GetSiblingIndex());
  auto& daily = image.gameObject().AddComponent<engine::Button>();
  daily.SetTargetGraphic(&image);
  // The listener outlives this call, so it keeps a Ref to the popup and tests it on each click.
  engine::Ref<Rewards> popup = &rewards;
  daily.onClick().AddListener([popup] {
    if (Rewards* r = popup.Get()) r->EstadoPanelVerAnuncio(true);
  });
  engine::GameObject* panel = rewards.panelVerAnuncio.Get();
  engine::Transform* watch = panel ? panel->transform().Find("BotonVerAnuncio") : nullptr;
  // By now the daily button and the poller are in place; without the watch control only the part
  // that plays and pays is left out.
  if (!watch) return engine::Log::Error("house scene: the watch-ad panel has no watch control");
  watch->gameObject().AddComponent<AdRewardButton>();
}

}  // namespace game
