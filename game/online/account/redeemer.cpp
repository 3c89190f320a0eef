// A press before anything was typed sends the empty code, as an empty field would.
#include "game/online/account/redeemer.h"

#include "engine/base/log.h"
#include "engine/net/http_await.h"
#include "engine/ui/image.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/panel_texts.h"

namespace game {

Redeemer::Redeemer() : redeemURL(GameSettings::PetsUrl("redeemCode")) {}

// Runs at each enabling, so a language changed in between is picked up and the picture returns to
// its starting sprite. Widgets that are not set are skipped.
void Redeemer::OnEnable() {
  account::Write(textoSuperior, "redeem_reward_label");
  account::Write(textoInferior, "tip_redeemer_label");
  account::Write(textoReward, "reward_redeemed_label");
  account::Write(textoCanjear, "label_canjear");
  if (engine::GameObject* picture = rewardImg.Get())
    if (auto* image = picture->GetComponent<engine::Image>()) image->SetSprite(imagenRandom);
}

// Each call replaces the whole code; clearing the field therefore stores an empty one.
void Redeemer::GetCodigo(const std::string& code) {
  codigo = code;
}

// Name and code are copied at the press, so typing during the send delay does not change this
// request. The code is kept, and a second press sends it again.
void Redeemer::InicializaCanjeo() {
  StartCoroutine(Canjear(GameManager::Current().username, codigo.value_or("")));
}

engine::Task Redeemer::Canjear(std::string username, std::string code) {
  co_await engine::WaitForSeconds(kSendDelaySeconds);
  // Built after the delay, so the bundle version is the one current at sending, while name and
  // code date from the press.
  const engine::FormFields fields = {{"fname", std::move(username)},
                                     {"code", std::move(code)},
                                     {"bundleV", GameManager::Current().bundleVersion}};
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(redeemURL, fields);
  engine::Log::Info(reply.Ok() ? "code sent" : "code not sent: the server could not be reached");
}

void Redeemer::PanelStatus(bool shown) {
  account::Show(panelReward, shown);
}

}  // namespace game
