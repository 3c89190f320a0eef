// A reply that does not decrypt, or whose "Resultado:" is neither word, takes the error road: the window
// would otherwise stay open with its button locked for the rest of the visit.
#include "game/online/account/report_user.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/panel_texts.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

// The visited save's owner; none outside a visit or for a save without a name.
std::optional<std::string> VisitedUsername() {
  // The reference is to the shared pointer that DataVisitorInitialization keeps, so it is tested
  // for null first and for a JSON object second, before the search for the key.
  const std::shared_ptr<const nlohmann::json>& save = DataVisitorInitialization::itemData();
  if (!save || !save->is_object()) return std::nullopt;
  const auto name = save->find("username");
  // A "username" that is a number or another JSON type counts as missing, since get<std::string>()
  // throws on anything but a string. An empty name is refused too, so a report always names
  // someone.
  if (name == save->end() || !name->is_string() || name->get<std::string>().empty()) return std::nullopt;
  return name->get<std::string>();
}

}  // namespace

ReportUser::ReportUser()
    : URLReportUser(GameSettings::PetsUrl("reportuser")), password(GameSettings::ReplyPassPhrase()) {}

void ReportUser::Start() {
  scriptManager = SceneRegistry(*this);
}

GetGifts* ReportUser::Mailbox() const {
  return SceneManager(*this, &ScriptManager::getGifts);
}

// The texts are written at each opening, so they follow the language in use at that moment;
// closing leaves them alone. The overlay is switched together with the window, and without a
// GetGifts only the window changes.
void ReportUser::EstadoVentanaReporte(bool estado) {
  if (estado) {
    account::LayOutForLanguage(descripcionReportar.Get());
    account::Write(descripcionReportar, "label_description_report_pet");
    account::Write(tituloPanelReporte, "label_report_pet");
    account::Write(textBotonReportar, "label_report_button");
  }
  account::Show(panelReporte, estado);
  if (GetGifts* gifts = Mailbox()) gifts->SwitchImagenBloqueadora(estado);
}

void ReportUser::EstadoVentanaReporteExitoso(bool estado) {
  if (estado) {
    account::LayOutForLanguage(descripcionReporteExitoso.Get());
    account::Write(tituloReporteExitoso, "label_pet_reported");
    account::Write(descripcionReporteExitoso, "label_thanks_pet_report");
  }
  account::Show(panelReporteExitoso, estado);
  if (GetGifts* gifts = Mailbox()) gifts->SwitchImagenBloqueadora(estado);
}

void ReportUser::Reportar() {
  PermisoParaReportar();
}

// Both names are read at the moment of the press: the reporter from the GameManager, the reported
// player from the visited save. Without a visited name nothing is sent and the button is left as
// it was.
void ReportUser::PermisoParaReportar() {
  const std::optional<std::string> reported = VisitedUsername();
  if (!reported) return engine::Log::Warning("report: no visited player to report");
  StartCoroutine(EnviaReporte(GameManager::Current().username, *reported, GameServices::DeviceId()));
}

void ReportUser::SetButton(bool interactable) {
  if (engine::Button* button = BotonReporte.Get()) button->SetInteractable(interactable);
}

// The common end of the failing paths. The button is freed first so that the player can send again
// after reopening the window. EstadoVentanaReporte(false) is not used here because it would also
// switch the overlay off.
void ReportUser::FailWithErrorPanel() {
  SetButton(true);
  account::Show(panelReporte, false);  // the overlay stays on under the error panel
  if (GetGifts* gifts = Mailbox()) account::Show(gifts->panelError, true);
}

// The strings come by value because the coroutine suspends at the request and must not depend on
// variables of its caller.
engine::Task ReportUser::EnviaReporte(std::string username, std::string reportedUser, std::string devID) {
  // Locked before the request leaves, so a second press cannot send the same report twice while
  // the reply is awaited.
  SetButton(false);
  const engine::FormFields fields = {{"username", std::move(username)},
                                     {"reportedUser", std::move(reportedUser)},
                                     {"devID", std::move(devID)}};
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(URLReportUser, fields);
  if (!reply.Ok()) co_return FailWithErrorPanel();
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.body, password);
  // If decryption failed, or the key is absent, result is empty: it equals neither word and falls
  // through to the warning and the error panel. A record with "Resultado:exitoso" gives "exitoso".
  const std::optional<std::string> result = GetDataValue(plain, "Resultado:");
  if (result == "exitoso") {
    // Only the form is hidden here; the next call shows the thanks window and sets the overlay on
    // for it.
    account::Show(panelReporte, false);
    co_return EstadoVentanaReporteExitoso(true);
  }
  if (result != "error") engine::Log::Warning("report: a reply that says neither success nor error");
  FailWithErrorPanel();
}

}  // namespace game
