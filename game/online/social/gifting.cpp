// The units leave the inventory only once the token came, and the save written right after is what the
// server receives as `udata`. Only a body the server sends for a stored row counts as sent: an empty
// body or an error word is a refusal like "Device error", so the units never vanish on a broken server.
#include "game/online/social/gifting.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/platform/local_clock.h"
#include "engine/render/picture_library.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/custom_item_kind.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/account/account_log_out.h"
#include "game/online/account/account_requests.h"
#include "game/online/account/panel_texts.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/mailbox_reply.h"
#include "game/pet/life/pet_house.h"

namespace game {
namespace {

// Notes travel as an item too: PreparaEnvioNota puts this id where a gift has its own, as text
// because the form takes it unchanged.
constexpr const char* kNoteItem = "305";
// Bounds both numbers of a large send: 50 units show +35 and grant 35.
constexpr int kMostExperience = 35;
constexpr float kUploadDelay = 1;
// Indexed by tier less one, so the order must follow the tiers of TierReached.
constexpr int kTrophyItems[] = {44, 45, 46};

// A reference that yields no object is skipped, so the closing steps run to their end whatever
// panels the scene has.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// The invariant culture keeps the date text in one format whatever the player's language, since it
// is sent to the server.
std::string LocalNowText() {
  return engine::text::DefaultDateTimeText(engine::LocalClock::LocalNow(),
                                           engine::text::Culture::Invariant());
}

Inventario* SceneInventory(ScriptManager* registry) {
  return registry ? registry->inventory.Get() : nullptr;
}

}  // namespace

// The card whose gift a note answers: the mailbox's card "PanelCartaRegalo".
GiftCard* SceneGiftCard(const engine::Component& from) {
  // Any link of this chain may be absent, and the result is then null, so callers have to check
  // it.
  ScriptManager* registry = SceneRegistry(from);
  GetGifts* mailbox = registry ? registry->getGifts.Get() : nullptr;
  engine::GameObject* card = mailbox ? mailbox->panelCajaRegalos.Get() : nullptr;
  return card ? card->GetComponent<GiftCard>() : nullptr;
}

// The owner of the visited home: the name the visit went to, else the one its downloaded save names.
std::string VisitedOwner() {
  // An empty visited name counts as none, and the downloaded save is asked next.
  if (const std::optional<std::string>& visited = GameManager::Current().visitedFriendUsername;
      visited && !visited->empty())
    return *visited;
  const std::shared_ptr<const nlohmann::json>& save = DataVisitorInitialization::itemData();
  if (!save || !save->is_object()) return "";
  const auto name = save->find("username");
  // The type is checked before the read because get throws on a value that is not a string.
  return name != save->end() && name->is_string() ? name->get<std::string>() : "";
}

// Splits failures by whether the server answered: a failed request gives kNoAnswer, while a
// request that went through with an empty body or one of these exact words gives kRefused. Any
// other body counts as sent, so a new error word of the server has to be added here.
GiftReply ReadGiftReply(const engine::HttpReply& reply) {
  if (!reply.Ok()) return GiftReply::kNoAnswer;
  const std::string& body = reply.body;
  if (body.empty() || body == "Device error" || body == "ID NOT FOUND" || body == "error" ||
      body == "Ocurrio un error")
    return GiftReply::kRefused;
  return GiftReply::kSent;
}

int GiftExperience(int quantity) {
  return quantity > kMostExperience ? kMostExperience : 2 * quantity;
}

int GiftPopupNumber(int quantity) {
  return std::min(quantity, kMostExperience);
}

// Drops the two characters that act as marks in a record, so that typed text cannot break one up:
// "a|b;c" becomes "abc".
std::string WithoutRecordMarks(std::string_view text) {
  std::string clean;
  for (char c : text)
    if (c != '|' && c != ';') clean += c;
  return clean;
}

void Gifting::Register() {
  ScriptManager::RegisterManager<Gifting>("gifting", &ScriptManager::gifting);
}

Gifting::Gifting()
    : EnviarRegaloURL(GameSettings::PetsUrl("sendgiftA2")),
      permisoEnviarRegaloURL(GameSettings::PetsUrl("preconfg")),
      password(GameSettings::ReplyPassPhrase()) {}

void Gifting::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  // References that are already set are kept; the scene is searched only for the empty ones.
  if (!friends) friends = world->FindObjectOfType<Friends>();
  if (!scriptManager) scriptManager = world->FindObjectOfType<ScriptManager>();
  cajaInventarioSprite = engine::Pictures::LoadSprite("HUD/ChestIcon");
}

// The button follows the recipient on each update, so code that sets or clears destinatario need
// not touch it, and a state set elsewhere lasts only until the next update.
void Gifting::Update() {
  SetInteractable(botonSendGift, !destinatario.empty());
}

// Locks the buttons before the request starts, so a second press cannot begin another send while
// this one runs. The item, quantity and recipient must already be chosen, as only the type is set
// here.
void Gifting::PreparaEnvio() {
  SetInteractable(enviarRegaloFinalButton, false);
  SetInteractable(botonCerrarPanelEscribirMensaje, false);
  SetInteractable(botonEnviarConEnvoltorio, false);
  tipo = "1";
  StartCoroutine(PermisoParaEnviarRegalo(GameManager::Current().username));
  Show(cajaEnviandoRegaloGO, true);
}

// Fills in what a gift gets from the player's choices: a note is one unit of a fixed item, and its
// recipient comes from the visited home or from the gift being answered. With no card found,
// destinatario keeps its earlier value.
void Gifting::PreparaEnvioNota() {
  tipo = "0";
  itemAEnviar2 = kNoteItem;
  cantidadRegalar = 1;
  SetInteractable(botonCerrarPanelResponder, false);
  SetInteractable(enviarNotaFinalButton, false);
  if (sendingNoteVisiting) {
    destinatario = VisitedOwner();
  } else if (const GiftCard* card = SceneGiftCard(*this)) {
    destinatario = card->remitenteStr;
  }
  StartCoroutine(PermisoParaEnviarRegalo(GameManager::Current().username));
  Show(cajaEnviandoRegaloGO, true);
}

// First of two requests: it asks for a token, and only a readable one leads on to ConfirmarEnvio.
// The name is taken by value because the coroutine outlives the call that started it.
engine::Task Gifting::PermisoParaEnviarRegalo(std::string _username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permisoEnviarRegaloURL, UsernameField(_username));
  // A reply that does not decrypt takes the same road as a refused handshake: nothing was removed yet.
  const std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) {
    engine::Log::Warning("gift: no token (" + (reply.Ok() ? std::string("refused") : reply.errorText) + ")");
    // The flag tells a request that failed from an answer without a usable token; only the first
    // clears the friend's outline.
    co_return HandshakeFailed(!reply.Ok());
  }
  ConfirmarEnvio(*token);
}

// The indicator goes up before the request starts: a send that ends at once (a banned account) takes it
// down again.
void Gifting::ConfirmarEnvio(const std::string& _hash) {
  // The sender and dates must be set before GiftFields copies them into the form.
  InicializaValores();
  Show(cajaEnviandoRegaloGO, true);
  StartCoroutine(EnviarRegalo(GiftFields(_hash)));
}

// The received fields start as "false" and "0", since the gift has only just been sent. The save
// made here is the one a note uploads, as EnviarRegalo writes another only for gifts.
void Gifting::InicializaValores() {
  remitente = GameManager::Current().username;
  fechaDeEnvio = LocalNowText();
  recibido = "false";
  fechaDeRecibido = "0";
  SaveGame();
}

engine::FormFields GiftRequestFields(const GiftRequestHead& head, const std::string& token) {
  engine::FormFields form;
  form.emplace_back("tipo", head.tipo);
  form.emplace_back("itemAEnviarPost", head.item);
  form.emplace_back("remitentePost", head.sender);
  form.emplace_back("destinatarioPost", head.recipient);
  form.emplace_back("fechaDeEnvioPost", head.sentDate);
  form.emplace_back("recibidoPost", head.received);
  form.emplace_back("fechaDeRecibidoPost", head.receivedDate);
  // Only the message is stripped of marks. The contained text goes out whole, because its own
  // marks, such as "|type:", are needed to read it back.
  form.emplace_back("mensajePost", WithoutRecordMarks(head.message));
  form.emplace_back("hash", token);
  form.emplace_back("qty", std::to_string(head.quantity));
  form.emplace_back("lang", CurrentLanguage::Get());
  // The device id is asked for only once the services have started; before that the field is still
  // sent, but empty.
  form.emplace_back("key", GameServices::Started() ? GameServices::DeviceId() : std::string());
  form.emplace_back("envoltorio", std::to_string(head.wrap));
  form.emplace_back("contained", head.contained);
  form.emplace_back("gsession", GameManager::Current().gameSession.value_or(""));
  return form;
}

engine::FormFields Gifting::GiftFields(const std::string& token) const {
  // The values are matched by position, so this order must stay that of the fields in
  // GiftRequestHead; many are strings, and a swap between two of them would still compile.
  return GiftRequestFields({tipo, itemAEnviar2, remitente, destinatario, fechaDeEnvio, recibido,
                            fechaDeRecibido, mensaje, contenido, cantidadRegalar, envoltorioAEnviar},
                           token);
}

// Second request: takes the units out, saves, posts the form with that save and hands the outcome
// to one closing method. The form is built beforehand and owned by the coroutine, so later changes
// to the fields do not reach it.
engine::Task Gifting::EnviarRegalo(engine::FormFields form) {
  if (IsGift()) {
    EligeTipoDeInventario();
    SaveGame();
  }
  // Read after the save above, so the uploaded data no longer holds the units being given. Read
  // earlier, it would still count them.
  form.emplace_back("udata", GameServices::Prefs().GetString(kSaveDataKey));
  const GameManager& state = GameManager::Current();
  // By now a gift's units are out of the inventory, so Banned has to put them back even though the
  // gift is not posted.
  if (state.banStatus || state.multipleDeviceDetected) co_return Banned();
  SetInteractable(enviarRegaloFinalButton, false);
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(EnviarRegaloURL, std::move(form));
  switch (ReadGiftReply(reply)) {
    case GiftReply::kSent:
      co_return Sent();
    case GiftReply::kRefused:
      engine::Log::Warning("gift: refused by the server (" + reply.body + ")");
      co_return Refused();
    case GiftReply::kNoAnswer:
      engine::Log::Warning("gift: no answer (" + reply.errorText + ")");
      co_return NoAnswer();
  }
}

// Removes the units one by one through RemoveOne. With 5 in the slot and 3 to give, the amount
// goes 4, 3, 2 and the slot stays; giving all 5 ends at 0 and deletes it. An inventory name not
// listed here removes nothing.
void Gifting::EligeTipoDeInventario() {
  for (int unit = 0; unit < cantidadRegalar; ++unit) {
    if (tipoInventarioAExtraer == "inventario")
      RegalaItemInventario();
    else if (tipoInventarioAExtraer == "closet")
      RegalaItemCloset();
    else if (tipoInventarioAExtraer == "food")
      RegalaItemFood();
  }
}

// The three work alike on the slot's own inventory; the slot's index already counts the pantry's two
// fixed children.
void Gifting::RegalaItemInventario() {
  RemoveOne();
}
void Gifting::RegalaItemCloset() {
  RemoveOne();
}
void Gifting::RegalaItemFood() {
  RemoveOne();
}

// A plain view keeps both lists at its new amount; its slot goes with the last unit, a custom one's at
// once. The delete rebuilds the page, which takes the emptied slot's object away.
void Gifting::RemoveOne() {
  engine::GameObject* object = GOobtenido.Get();
  auto* view = object ? object->GetComponent<SlotHandle>() : nullptr;
  Inventario* inventario = SceneInventory(scriptManager.Get());
  // Also ends the remaining passes of the loop once the slot was deleted, since GOobtenido is then
  // null.
  if (!view || !inventario || view->amount <= 0) return;
  const bool custom = dynamic_cast<ItemDataCustom*>(view) || dynamic_cast<ItemDataClosetCustom*>(view);
  // Taken while the view is certain to exist, because the choice of delete call below depends on
  // it.
  const InventoryKind kind = view->kind();
  if (!custom) {
    --view->amount;
    if (engine::Transform* label = view->transform().Find("Stack Amount"))
      if (auto* text = label->gameObject().GetComponent<engine::Text>())
        text->SetText(std::to_string(view->amount));
    if (kind == InventoryKind::kBag) inventario->NotifyQtyChange(indexDelItem, view->amount);
    if (kind == InventoryKind::kCloset) inventario->NotifyQtyChangeClothes(indexDelItem, view->amount);
    if (kind == InventoryKind::kPantry) inventario->NotifyQtyChangeFood(indexDelItem, view->amount);
    // Units are left, so the slot and the reference stay for the next pass.
    if (view->amount > 0) return;
  } else {
    view->amount = 0;
  }
  // The index is asked of the view before any delete, as deleting rebuilds the page.
  const int index = view->SlotIndex(*inventario);
  if (kind == InventoryKind::kBag) inventario->DeleteItemFromList(index);
  if (kind == InventoryKind::kCloset) inventario->DeleteClothesFromList(index);
  if (kind == InventoryKind::kPantry) inventario->DeleteFoodFromList(index);
  // The view must not be used after the delete, and a null here stops the next pass from reaching
  // it.
  GOobtenido = nullptr;
}

// One unit at a time through the add of its inventory and kind; a custom unit with its content text. A
// custom chest, which the table of adds lacks, comes back through the chest's own add.
void Gifting::ReverseGift(int _obj) {
  // Undoes EligeTipoDeInventario, so it relies on cantidadRegalar, tipoInventarioAExtraer and
  // contenido still holding the values of the failed send.
  Inventario* bag = SceneInventory(scriptManager.Get());
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(_obj);
  if (!bag || !item) return;
  const engine::GameObject* root = item->ObjetoRoot();
  // A marker on the template decides the kind. A template without one means a plain item, even if
  // the content text names a type; the text is read only when there is no template.
  const auto* marked = root ? root->GetComponent<CustomItemKind>() : nullptr;
  // A template not at hand (its package not loaded) leaves the kind its content text opens with.
  const std::string kind = marked ? marked->CustomKind()
                           : root ? std::string()
                           : contenido.find("|type:") == std::string::npos
                               ? std::string()
                               : mailbox::GetDataValue(contenido, "|type:");
  ScriptManager* registry = scriptManager.Get();
  const DataValues* values = registry ? registry->dataValues.Get() : nullptr;
  // Compares with a kind name held in DataValues, picked by member pointer. Without DataValues
  // these kinds match nothing, while the kinds written out below still do.
  const auto is = [&](const std::string DataValues::*name) { return values && kind == values->*name; };
  const std::string& text = contenido;
  for (int unit = 0; unit < cantidadRegalar; ++unit) {
    if (tipoInventarioAExtraer == "food") {
      bag->AddItemFood(_obj);
    } else if (tipoInventarioAExtraer == "closet") {
      if (kind.empty())
        bag->AddItemCloset(_obj);
      else if (is(&DataValues::typeOfCustomShirt))
        bag->AddItemCustomShirt(_obj, text, kind, true);
      else if (is(&DataValues::typeOfCustomWig))
        bag->AddItemCustomWig(_obj, text, kind, true);
      else if (kind == "customSnowglobe")
        bag->AddItemCustomSnowglobeClothes(_obj, text, kind, true);
    } else if (tipoInventarioAExtraer == "inventario") {
      // A shelf has a kind but goes back through the plain add, without its content text.
      if (kind.empty() || kind == "shelf")
        bag->AddItemInventory(_obj);
      else if (is(&DataValues::typeOfPony))
        bag->AddItemCustomPony(_obj, text, kind, true);
      else if (is(&DataValues::typeOfFishTank))
        bag->AddItemCustomFishTank(_obj, text, kind, true);
      else if (is(&DataValues::typeOfBunny))
        bag->AddItemCustomBunny(_obj, text, kind, true);
      else if (kind == "customDisplay")
        bag->AddItemCustomDisplay(_obj, text, kind, true);
      else if (kind == "customSnowglobe")
        bag->AddItemCustomSnowglobe(_obj, text, kind, true);
      else if (kind == "customLootBox")
        bag->AddItemCustomLootBox(_obj, text, kind, true);
    }
  }
}

// Shared by the outcomes that follow the removal of units. A note returns at once, having taken
// nothing.
void Gifting::PutBackAndSave() {
  if (!IsGift()) return;
  int item = 0;
  try {
    item = std::stoi(itemAEnviar2);
  } catch (const std::exception&) {
    // stoi throws on text that is no number and on one too large for an int; nothing is then added
    // or saved.
    return engine::Log::Error("gift: the item to put back is no number (" + itemAEnviar2 + ")");
  }
  ReverseGift(item);
  SaveGame();
}

// A failed save is only logged, and the callers carry on with the values in memory.
void Gifting::SaveGame() {
  DataInicialization* data = HouseData(*this);
  if (!data || !data->GuardarJuego()) engine::Log::Error("gift: the game was not saved");
}

// Stops at the first active outline, so it relies on at most one friend being marked at a time.
// Children without an outline are passed over.
void Gifting::ClearFirstOutline() {
  Friends* panel = friends.Get();
  engine::GameObject* container = panel ? panel->panelContenedorAmigos.Get() : nullptr;
  if (!container) return;
  for (engine::Transform* child : container->transform().children()) {
    engine::Transform* outline = child->Find("Outline");
    if (!outline || !outline->gameObject().activeSelf()) continue;
    outline->gameObject().SetActive(false);
    return;
  }
}

void Gifting::HideFriendPanel() {
  if (Friends* panel = friends.Get()) Show(panel->panelAmigos, false);
}

void Gifting::CloseFlowPanels() {
  EstadoPanelMensajeRegalo(false);
  EstadoPanelMensajeResponder(false);
  Show(panelQtyRegalos, false);
}

// Leaves out botonEnviarConEnvoltorio, which Refused and NoAnswer keep disabled.
void Gifting::UnlockSendButtons() {
  for (const engine::Ref<engine::Button>& button :
       {enviarRegaloFinalButton, enviarNotaFinalButton, botonCerrarPanelResponder,
        botonCerrarPanelEscribirMensaje})
    SetInteractable(button, true);
}

// The shared error panel in place of the sending box.
void Gifting::ShowSendError() {
  if (GetGifts* gifts = SceneRegistry(*this) ? SceneRegistry(*this)->getGifts.Get() : nullptr)
    Show(gifts->panelError, true);
  Show(cajaEnviandoRegaloGO, false);
}

// Puts no units back, because EnviarRegalo, which takes them, has not started. Doing so here would
// add items the player never lost.
void Gifting::HandshakeFailed(bool clearOutline) {
  if (clearOutline) ClearFirstOutline();
  ShowSendError();
  HideFriendPanel();
  EstadoPanelMensajeRegalo(false);
  EstadoPanelEnvoltorio(false);
  SetInteractable(enviarRegaloFinalButton, true);
  SetInteractable(botonCerrarPanelResponder, true);
  SetInteractable(botonCerrarPanelEscribirMensaje, true);
  if (GiftCard* card = SceneGiftCard(*this)) card->gameObject().SetActive(false);
  EstadoPanelMensajeResponder(false);
  Show(panelQtyRegalos, false);
}

// The units return and are saved before the panels change. The friend's outline is left as it is,
// unlike in NoAnswer.
void Gifting::Refused() {
  PutBackAndSave();
  ShowSendError();
  HideFriendPanel();
  CloseFlowPanels();
  UnlockSendButtons();
  SetInteractable(botonEnviarConEnvoltorio, false);
  EstadoPanelEnvoltorio(false);
}

void Gifting::NoAnswer() {
  PutBackAndSave();
  ShowSendError();
  ClearFirstOutline();
  HideFriendPanel();
  CloseFlowPanels();
  UnlockSendButtons();
  // The backup request comes after the save that holds the returned units, and the wrap panel
  // closes along with it instead of at once. The account search runs inside the callback, so it
  // sees the scene as it is by then.
  Invoke(
      [this] {
        if (engine::Runtime* world = runtime())
          if (AccountLogOut* upload = world->FindObjectOfType<AccountLogOut>())
            upload->PermisoParaEnviarBackup(GameManager::Current().username);
        SetInteractable(botonEnviarConEnvoltorio, false);
        EstadoPanelEnvoltorio(false);
      },
      kUploadDelay);
}

void Gifting::Banned() {
  ClearFirstOutline();
  HideFriendPanel();
  GetGifts* gifts = SceneRegistry(*this) ? SceneRegistry(*this)->getGifts.Get() : nullptr;
  // The blocking image is off while the panels close and comes back at the end, just before the
  // notice is shown.
  if (gifts) gifts->SwitchImagenBloqueadora(false);
  Show(cajaEnviandoRegaloGO, false);
  CloseFlowPanels();
  EstadoPanelEnvoltorio(false);
  UnlockSendButtons();
  engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr;
  engine::Transform* notice = canvas ? canvas->transform().Find("PanelBaneo") : nullptr;
  const Lang& lang = CurrentLanguage::Table();
  // The texts are filled in while the notice is still to be shown. A missing canvas or notice
  // skips only this, and the units are put back all the same.
  if (notice) {
    if (engine::Transform* title = notice->Find("Titulo"))
      if (auto* text = title->gameObject().GetComponent<engine::Text>()) {
        account::LayOutForLanguage(text);
        text->SetText(lang.getString("label_ups2"));
      }
    if (engine::Transform* desc = notice->Find("Descripcion"))
      if (auto* text = desc->gameObject().GetComponent<engine::Text>())
        text->SetText(lang.getString("label_ban_description"));
  }
  PutBackAndSave();
  if (gifts) gifts->SwitchImagenBloqueadora(true);
  if (notice) notice->gameObject().SetActive(true);
}

// Closes the flow first, then counts, rewards and charges, and saves last, so that one save holds
// the new count, experience, balance and trophy.
void Gifting::Sent() {
  ClearFirstOutline();
  HideFriendPanel();
  GetGifts* gifts = SceneRegistry(*this) ? SceneRegistry(*this)->getGifts.Get() : nullptr;
  if (gifts) gifts->SwitchImagenBloqueadora(false);
  Show(cajaEnviandoRegaloGO, false);
  CloseFlowPanels();
  UnlockSendButtons();
  DataInicialization* data = HouseData(*this);
  // Counts sends and not units: a gift of 10 adds one. This has to come before AwardTrophy, which
  // compares the new count with its tiers.
  if (IsGift() && data) ++data->regalosEnviados;
  Rewards();
  if (IsGift()) ChargeWrap();
  EstadoPanelEnvoltorio(false);
  // Refreshed after the rewards and the wrap's price, so the figures shown include both.
  if (data) data->ActualizaStatsUI();
  // A trophy uses the notification box for its own message, so the usual notice is shown only when
  // none was won.
  if (!AwardTrophy()) IsGift() ? NotificacionRegaloEnviado() : NotificacionNotaEnviada();
  // A note that answers a gift returns to the card, which goes on from there; a note left on a
  // visit has no card waiting.
  if (!IsGift() && !sendingNoteVisiting) {
    if (gifts) gifts->SwitchImagenBloqueadora(true);
    if (GiftCard* card = SceneGiftCard(*this)) card->ChecaSiExisteRegalo1();
  }
  SaveGame();
}

// The popup shows the quantity (up to 35) while twice it is granted, as players know it.
void Gifting::Rewards() {
  // For 5 units the label reads +5 and 10 points are granted.
  ShowPointsLabel(*this, "+" + std::to_string(GiftPopupNumber(cantidadRegalar)));
  GrantExperience(*this, GiftExperience(cantidadRegalar));
}

void Gifting::ChargeWrap() {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  // A reference to the wallet that pays, premium coins or plain ones, so the subtraction below
  // changes the balance itself and not a copy.
  std::int32_t& balance = envoltorioType ? data->premiumCoins : DataInicialization::coins();
  if (costoADescontarWrapping > balance) return;
  balance -= costoADescontarWrapping;
  SetInteractable(botonEnviarConEnvoltorio, false);
}

// Gives 0 for a note, for missing house data and for counts between tiers. Only exact counts
// match, and each gift sent adds one, so the 30th gives tier 1 and the 31st gives 0; a comparison
// with "at least" would award the trophy again on later sends.
int Gifting::TierReached() const {
  const DataInicialization* data = HouseData(*this);
  if (!data || !IsGift()) return 0;
  const int sent = data->regalosEnviados;
  return sent == 30 ? 1 : sent == 100 ? 2 : sent == 200 ? 3 : 0;
}

// Returns true only when a trophy was due, which tells Sent to leave out its own notice.
bool Gifting::AwardTrophy() {
  const int tier = TierReached();
  DataInicialization* data = HouseData(*this);
  if (tier == 0 || !data) return false;
  if (engine::Image* picture = data->imgNotificationBox.Get()) picture->SetSprite(data->iconoTrofeo);
  // The tier is both the ending of the text key and, less one, the trophy's index: at 100 sends
  // tier 2 shows "label_mission_sendgifts2" and adds item 45.
  if (engine::Text* text = data->descNotificationBox.Get())
    text->SetText(CurrentLanguage::Table().getString("label_mission_sendgifts" + std::to_string(tier)));
  Show(data->notificationBox, true);
  if (Inventario* bag = SceneInventory(scriptManager.Get())) bag->AddItemInventory(kTrophyItems[tier - 1]);
  return true;
}

}  // namespace game
