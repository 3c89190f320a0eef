// The floor is committed before the request, so the save that leaves with the gift holds the payment;
// a failure after that gives the price back and commits again, so a gift that never left costs nothing.
#include "game/online/social/shop_gifting.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/net/http_await.h"
#include "engine/platform/local_clock.h"
#include "engine/render/picture_library.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/account_requests.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/gifting.h"
#include "game/online/social/shop_friends.h"

namespace game {
namespace {

// An empty or expired reference is skipped, so callers can switch panels that a scene does not
// have.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The addresses and the pass phrase are read once, at construction, so GameSettings has to be
// usable before the component is created.
ShopGifting::ShopGifting()
    : EnviarRegaloURL(GameSettings::PetsUrl("sendgiftA2")),
      permisoEnviarRegaloURL(GameSettings::PetsUrl("preconfg")),
      password(GameSettings::ReplyPassPhrase()) {}

void ShopGifting::Start() {
  if (!sf && runtime()) sf = runtime()->FindObjectOfType<ShopFriends>();
  if (!cajaRegaloSprite) cajaRegaloSprite = engine::Pictures::LoadSprite("UI/GiftBox");
}

// Looked up at each use and not stored, because the floor can change while a request is under way.
// The result may be null, and callers check it.
ShopGiftPurchase* ShopGifting::Purchase() const {
  return engine::FindService<ShopGiftPurchase>(*this);
}

// "Spanish" selects the Spanish sentence and any other language gets the English one. The color
// tags are markup for the text widget: with quantity 2 and total 300 the English line reads as
// sending 2 of the item, with 300 coins deducted.
std::string ShopGifting::Descripcion(std::string_view language, int quantity, const std::string& itemName,
                                     const std::string& recipient, int total) {
  const std::string units = std::to_string(quantity), price = std::to_string(total);
  if (language == "Spanish")
    return "Estas enviando " + units + " <color=#e84a5f>" + itemName + "</color> a <color=#15a6bf>" +
           recipient + "</color>.  Se restarán <color=#b325b0>" + price +
           " </color>coins del balance de monedas";
  return "You are sending " + units + " <color=#e84a5f>" + itemName + "</color> to <color=#15a6bf>" +
         recipient + "</color>. <color=#b325b0>" + price +
         " </color>coins will be deducted from your coin balance";
}

// Opens the message panel for the friend in destinatario, which must be set before. Without a
// purchase service the description keeps its former text.
void ShopGifting::ActivaPanelMensaje() {
  if (engine::Text* line = textoDestinatario.Get()) line->SetText(destinatario);
  const ShopGiftPurchase* purchase = Purchase();
  if (engine::Text* line = textoDescripcion.Get(); line && purchase)
    line->SetText(Descripcion(Lenguajes::lenguaje(), purchase->Quantity(), purchase->ItemName(), destinatario,
                              purchase->Total()));
  if (engine::InputField* input = inputMensaje.Get()) {
    input->ActivateInputField();
    input->SetText("");
    input->DeactivateInputField();
  }
  // Cleared apart from the input, so a message written for an earlier gift cannot go out with this
  // one.
  mensaje = "";
  Show(panelMensaje, true);
}

void ShopGifting::DesactivaPanelMensaje() {
  Show(panelMensaje, false);
}

void ShopGifting::CompraConfirmada() {
  ShopGiftPurchase* purchase = Purchase();
  if (!purchase) return engine::Log::Warning("shop gift: no buy panel in this scene");
  // A balance equal to the total is enough: 300 coins pay for a total of 300 and leave 0.
  if (purchase->Balance() >= purchase->Total()) {
    purchase->Pay();
    // Set before the sending starts, because FailAndRefund gives money back just while this flag
    // is true.
    paid_ = true;
    PreparaEnvio();
    purchase->ShowDiscount();
  } else {
    // Nothing has been taken on this branch, so there is nothing to refund; the gift panels are
    // closed to leave the not-enough panel.
    purchase->ShowNotEnough();
    if (ShopFriends* panel = sf.Get()) {
      Show(panel->panelBloqueoAmigos, false);
      Show(panel->panelContenedorAmigos, false);
    }
    Show(panelBloqueoAmigos, false);
    Show(panelMensaje, false);
    if (ShopFriends* panel = sf.Get()) panel->DesactivaPanelAmigos();
    Show(panelError, false);
  }
  purchase->CloseCustomShirtPanel();
}

void ShopGifting::PreparaEnvio() {
  Show(panelMensaje, false);
  if (ShopFriends* panel = sf.Get())
    if (engine::Button* send = panel->botonEnviarRegalo.Get()) send->SetInteractable(false);
  StartCoroutine(PermisoParaEnviarRegalo(GameManager::Current().username));
  Show(cajaEnviandoRegaloGO, true);
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle once the request is awaited.
engine::Task ShopGifting::PermisoParaEnviarRegalo(std::string _username) {
  Show(cajaEnviandoRegaloGO, true);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permisoEnviarRegaloURL, UsernameField(_username));
  HideFriendPanel();
  // A reply that does not decrypt is a refused handshake too: the price goes back.
  const std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) {
    engine::Log::Warning("shop gift: no token; the price goes back");
    // False, because the floor has not been committed yet: the payment exists in the running game
    // alone, and Refund undoes it there without another save.
    co_return FailAndRefund(false);
  }
  ConfirmarEnvio(*token);
}

void ShopGifting::ConfirmarEnvio(const std::string& _hash) {
  InicializaValores();
  Show(cajaEnviandoRegaloGO, true);
  // The token is copied into EnviarRegalo's own parameter, so it stays valid after
  // PermisoParaEnviarRegalo, which holds the original, has ended.
  StartCoroutine(EnviarRegalo(_hash));
}

// Stamps the sender and the send time just before the request. The invariant culture keeps the
// date's format the same whatever the device's language, and the last two values mark the gift as
// not yet received.
void ShopGifting::InicializaValores() {
  remitente = GameManager::Current().username;
  fechaDeEnvio =
      engine::text::DefaultDateTimeText(engine::LocalClock::LocalNow(), engine::text::Culture::Invariant());
  recibido = "false";
  fechaDeRecibido = "0";
}

// Call it after CommitFloor and InicializaValores: it copies the player data and the stamped
// values as they are at that moment. The three state fields come last, after those of
// GiftRequestFields.
engine::FormFields ShopGifting::GiftFields(const std::string& token) const {
  const GameManager& state = GameManager::Current();
  engine::FormFields form =
      GiftRequestFields({"1", itemAEnviar2, remitente, destinatario, fechaDeEnvio, recibido, fechaDeRecibido,
                         mensaje, contenido, cantidadRegalar, kShopWrap},
                        token);
  form.emplace_back("udata", state.playerData);
  form.emplace_back("gmv", state.gameVersion);
  form.emplace_back("bundleVersion", state.bundleVersion);
  return form;
}

// Runs in a fixed order: commit the payment, build the form, check the account, post. Each exit
// before success goes through FailAndRefund, whose argument tells whether the payment had already
// been saved.
engine::Task ShopGifting::EnviarRegalo(std::string hash) {
  ShopGiftPurchase* purchase = Purchase();
  if (!purchase || !purchase->CommitFloor()) {
    engine::Log::Error("shop gift: the floor was not committed; nothing is sent");
    co_return FailAndRefund(false);
  }
  engine::FormFields form = GiftFields(hash);
  const GameManager& state = GameManager::Current();
  // Checked after the commit, so the lowered balance is already in the save and the refund has to
  // be committed as well.
  if (state.banStatus || state.multipleDeviceDetected) {
    engine::Log::Warning("shop gift: the account may not send; the price goes back");
    co_return FailAndRefund(true);
  }
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(EnviarRegaloURL, std::move(form));
  // Any result other than kSent counts as a failure, including a request that did get an answer;
  // the log then shows the body, or the error text if the request itself failed.
  if (ReadGiftReply(reply) != GiftReply::kSent) {
    engine::Log::Warning("shop gift: not stored (" + (reply.Ok() ? reply.body : reply.errorText) + ")");
    co_return FailAndRefund(true);
  }
  // The gift is stored from here on, so the payment is final and a later FailAndRefund must not
  // return it.
  paid_ = false;
  ClearFirstOutline();
  HideFriendPanel();
  Show(cajaEnviandoRegaloGO, false);
  NotificacionRegaloEnviado();
  Show(panelMensaje, false);
  // The service is looked up again because the scene may have changed during the wait. A failed
  // commit is just logged: the gift has left, so the price stays paid.
  if (ShopGiftPurchase* floor = Purchase(); !floor || !floor->CommitFloor())
    engine::Log::Error("shop gift: the floor was not committed after the gift");
  if (ShopFriends* panel = sf.Get()) Show(panel->panelBloqueoAmigos, false);
}

// Restores the panels first, then the money. For example, a balance of 1000 and a price of 300
// leave 700 after Pay; if that was committed, Refund brings back 1000 and the second commit
// replaces the saved 700.
void ShopGifting::FailAndRefund(bool committed) {
  ClearFirstOutline();
  HideFriendPanel();
  Show(panelError, true);
  Show(cajaEnviandoRegaloGO, false);
  Show(panelMensaje, false);
  if (ShopFriends* panel = sf.Get()) Show(panel->panelBloqueoAmigos, false);
  ShopGiftPurchase* purchase = Purchase();
  if (!paid_ || !purchase) return;
  // Cleared before the refund, so a second failure for the same purchase cannot pay the price back
  // twice.
  paid_ = false;
  purchase->Refund();
  if (committed && !purchase->CommitFloor()) engine::Log::Error("shop gift: the refund was not committed");
}

// Stops at the first tile whose outline is active, so one call clears a single selection. Tiles
// without an outline are passed over.
void ShopGifting::ClearFirstOutline() {
  ShopFriends* panel = sf.Get();
  if (!panel) return;
  for (engine::GameObject* tile : panel->Casillas()) {
    engine::Transform* outline = tile->transform().Find("Outline");
    if (!outline || !outline->gameObject().activeSelf()) continue;
    outline->gameObject().SetActive(false);
    return;
  }
}

// Leaves the blocker alone; the callers hide it once the gift has been sent or has failed.
void ShopGifting::HideFriendPanel() {
  if (ShopFriends* panel = sf.Get()) Show(panel->panelAmigos, false);
}

void ShopGifting::NotificacionRegaloEnviado() {
  if (engine::Image* image = notifBoxImg.Get()) image->SetSprite(cajaRegaloSprite);
  if (engine::Text* text = notifBoxText.Get())
    text->SetText(CurrentLanguage::Table().getString("label_gift_sent"));
  Show(notificationBox, true);
}

void ShopGifting::DesactivaPanelError() {
  Show(panelError, false);
  if (ShopFriends* panel = sf.Get()) Show(panel->panelBloqueoAmigos, false);
}

}  // namespace game
