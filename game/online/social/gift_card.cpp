// The acceptance counts only on a reply the server really sent: an empty body or an error word grants
// nothing and keeps the gift, as a failed request does. A reward bag's credit stops at the balance's limit,
// and each bag shows its own picture.
#include "game/online/social/gift_card.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/net/http_await.h"
#include "engine/platform/local_clock.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/custom_item_kind.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_prefab_instance.h"
#include "game/online/social/gift_services.h"
#include "game/online/social/mailbox_reply.h"

namespace game {
namespace {

// Shows one gift and carries the player's answer to the server. Accepting is a chain: ask whether
// the gift still waits, report it as received, then grant it, remove its mailbox entry, count it
// and save; a failure in either request ends in FallaAceptar with nothing granted. Declining is a
// single report with its own confirmation panel. These steps read the fields MuestraRegalo copies
// from the pressed entry, so the card must be filled first. A granted gift is either a reward bag,
// which raises a balance, or units put into the inventory that the item names.
constexpr int kNoteItem = 305;
constexpr int kFirstWrapItem = 39113;  // wrap 1; wrap 9 is 39105
constexpr int kPlainWrapItem = 39112;  // wrap 2, and any wrap outside 1 to 9

struct CardLines {
  std::string_view language, from, noMessage;
};
// The name and the text are joined with nothing between them, so the spaces belong to the table:
// "From: " + "Tobble", and "Tobble" + " did not write a message".
constexpr std::array<CardLines, 8> kCardLines = {{
    {"English", "From: ", " did not write a message"},
    {"Italiano", "Da: ", " non ha scritto un messaggio"},
    {"SimplifiedChinese", "来自：", " 没有留下消息"},
    {"French", "De la part de: ", " n'as pas écrit de message"},
    {"TraditionalChinese", "來自： ", "  沒有留下訊息"},
    {"Spanish", "De: ", " no escribió ningun mensaje"},
    {"Indonesian", "Dari: ", " tidak mengirim pesan"},
    {"Arabic", "من:  ", "  لم يترك لك رسالة"},
}};

// The result points into the constant table and stays valid; a language without a row gives null,
// which the caller must test.
const CardLines* LinesOf(std::string_view language) {
  for (const CardLines& lines : kCardLines)
    if (lines.language == language) return &lines;
  return nullptr;
}

// The reward bags' description; Arabic and any other language keep the popup's.
const std::string* BalanceLine(std::string_view language) {
  // Function statics, because the caller passes on a pointer to the text and a local string would
  // be gone by then.
  static const std::string english = "Your coin balance has been updated";
  static const std::string italian = "Il saldo delle tue monete è stato aggiornato.";
  static const std::string spanish = "Tu balance de monedas ha sido actualizado";
  if (language == "Italiano") return &italian;
  if (language == "Spanish") return &spanish;
  for (std::string_view same : {"English", "SimplifiedChinese", "French", "TraditionalChinese", "Indonesian"})
    if (language == same) return &english;
  return nullptr;
}

// Compares the whole body, case included. The acceptance report uses this; the existence check
// before it tests for "Error" alone, since its reply must also decrypt.
bool IsErrorWord(std::string_view body) {
  return body.empty() || body == "Error" || body == "error" || body == "Ocurrio un error";
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

std::string UtcNowText() {
  const engine::text::UtcTime now = engine::LocalClock::UtcNow();
  // The UTC reading is only relabelled as the local time type the formatter takes, with no zone
  // shift. The invariant culture keeps the text the same whatever the device's language.
  return engine::text::DefaultDateTimeText(engine::text::LocalTime(now.time_since_epoch()),
                                           engine::text::Culture::Invariant());
}

void AddChecked(std::int32_t& balance, std::int64_t amount) {
  // The sum is made in 64 bits so that it cannot wrap before the clamp: 2147483000 + 1000 becomes
  // 2147483647, and a sum below zero becomes 0.
  const std::int64_t sum = std::int64_t{balance} + amount;
  balance =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// The three reports share their first three fields; the fourth is named by the caller, "contained"
// for the existence check and "fechaRecibido" for accepting and declining.
engine::FormFields Report(const std::string& id, const std::string& username, const std::string& itemID,
                          const std::string& last, const char* lastName) {
  engine::FormFields fields;
  fields.emplace_back("id", id);
  fields.emplace_back("usernameToCheck", username);
  fields.emplace_back("itemID", itemID);
  fields.emplace_back(lastName, last);
  return fields;
}

// Picks the first picture present: the one on the template's ObjetoInfo, then the item's
// SpriteItem, then its Sprite. An unknown id gives null.
std::shared_ptr<engine::Sprite> ShopPictureOf(int id) {
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!item) return nullptr;
  if (const engine::GameObject* root = item->ObjetoRoot())
    if (const auto* info = root->GetComponent<ObjetoInfo>(); info && info->spriteItem)
      return info->spriteItem;
  return item->SpriteItem ? item->SpriteItem : item->Sprite;
}

}  // namespace

int GiftCard::WrapItem(int wrap) {
  // Item numbers fall as the wrap number rises: wrap 5 is 39113 - 4 = 39109. Wraps 0 and 10 both
  // give 39112, the same item as wrap 2.
  return wrap >= 1 && wrap <= 9 ? kFirstWrapItem - (wrap - 1) : kPlainWrapItem;
}

GiftCard::GiftCard()
    : updateGiftAsReceivedURL(GameSettings::PetsUrl("updategiftreceived2")),
      updateGiftAsDeclinedURL(GameSettings::PetsUrl("updategiftdeclined")),
      checkifGiftExistsURL(GameSettings::PetsUrl("giftchecker")),
      password(GameSettings::ReplyPassPhrase()) {}

void GiftCard::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  // References already assigned are kept and only the unset ones are searched for; the script
  // manager is looked up regardless.
  if (!inventario) inventario = world->FindObjectOfType<Inventario>();
  if (!database) database = world->FindObjectOfType<ItemDB>();
  if (!getGifts) getGifts = world->FindObjectOfType<GetGifts>();
  scriptManager = world->FindObjectOfType<ScriptManager>();
}

// The values are copied because the requests finish long after the press, and the entry itself is
// destroyed once the gift is settled.
void GiftCard::MuestraRegalo(const GiftPrefabInstance& entry) {
  stringItemID = entry.itemID;
  stringItemDBRegalosID = entry.itemRegalosDBID;
  remitenteStr = entry.sender;
  wrapAAnadir = entry.wrap;
  contenidoRecibido = entry.contained;
  const std::string& language = Lenguajes::lenguaje();
  const bool arabic = language == LanguageNames::kArabic;
  // Shapes the card's own lines for Arabic. The sender's message is passed on as it came, so only
  // the "From" line and the no-message line go through here.
  const auto shaped = [arabic](std::string text) { return arabic ? engine::text::ShapeArabic(text) : text; };
  if (const CardLines* lines = LinesOf(language)) {
    SetText(remitente, shaped(std::string(lines->from) + entry.sender));
    SetText(mensajeRecibido,
            entry.message.empty() ? shaped(entry.sender + std::string(lines->noMessage)) : entry.message);
  } else if (!entry.message.empty()) {
    SetText(mensajeRecibido, entry.message);
  }
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(entry.itemIDparsed);
  if (engine::Image* icon = iconoItemRecibido.Get(); icon && item) icon->SetSprite(item->Sprite);
  const engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  // The name on the template wins over the catalogue's; an item that is not found gives an empty
  // name.
  SetText(nombreDelItem, info ? info->nombre : item ? item->Name : std::string());
  SetText(fechaRecibido, entry.fecha);
  SetText(cantidadRecibida, "x" + std::to_string(entry.cantidad));
  qCantidadRecibida = entry.cantidad;
  // Set on every card: a note or the mascot's gift cannot be answered, any other can.
  SetInteractable(botonResponder, stringItemID != std::to_string(kNoteItem) && remitenteStr != "Tobble");
}

// Locked when the check starts, so a second press cannot start a second acceptance while the first
// one waits for the server.
void GiftCard::LockButtons(bool locked) {
  for (const engine::Ref<engine::Button>& button :
       {botonAceptar, botonCancelar, botonDesactivarPanel, eliminarButton, botonResponder})
    SetInteractable(button, !locked);
}

void GiftCard::ChecaSiExisteRegalo1() {
  // The text id becomes a number here and goes out as text made from that number, while the check
  // of the reply compares against the original text.
  itemIDAnadir = mailbox::ItemNumber(stringItemID);
  Show(loadingImageGO, true);
  LockButtons(true);
  StartCoroutine(ChecaSiExisteRegalo(stringItemDBRegalosID, GameManager::Current().username,
                                     std::to_string(itemIDAnadir), contenidoRecibido));
}

// The strings are taken by value so that they live in the coroutine across the co_await.
engine::Task GiftCard::ChecaSiExisteRegalo(std::string id, std::string username, std::string itemID,
                                           std::string contained) {
  engine::FormFields fields = Report(id, username, itemID, contained, "contained");
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(checkifGiftExistsURL, std::move(fields));
  if (!reply.Ok() || reply.body == "Error") co_return FallaAceptar();
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.body, password);
  // GetDataValue returns a plain string, so the search comes first to tell a missing key from a
  // value. The value after "door:" must match the card's item id as text.
  if (!plain || plain->find("door:") == std::string::npos ||
      mailbox::GetDataValue(*plain, "door:") != stringItemID) {
    engine::Log::Warning("gift card: the server does not hold this gift as waiting");
    co_return FallaAceptar();
  }
  IniciaActualizaBaseDatosRegaloRecibido();
}

// Reached once the server has confirmed the gift. The time sent is that of this call, in UTC.
void GiftCard::IniciaActualizaBaseDatosRegaloRecibido() {
  itemIDAnadir = mailbox::ItemNumber(stringItemID);
  StartCoroutine(UpdateReceivedGift(stringItemDBRegalosID, GameManager::Current().username,
                                    std::to_string(itemIDAnadir), UtcNowText()));
}

engine::Task GiftCard::UpdateReceivedGift(std::string id, std::string username, std::string itemID,
                                          std::string fecha) {
  engine::FormFields fields = Report(id, username, itemID, fecha, "fechaRecibido");
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(updateGiftAsReceivedURL, std::move(fields));
  if (!reply.Ok() || IsErrorWord(reply.body)) {
    engine::Log::Warning("gift card: the acceptance was not stored (" +
                         (reply.Ok() ? "\"" + reply.body + "\"" : reply.errorText) + "); nothing added");
    co_return FallaAceptar();
  }
  // No co_await follows, so grant, entry removal and save run in one go even though the grant
  // deactivates the card. The save comes last to take in the new items and the new count.
  AnadeItemAInventario();
  DestroyOpenedEntry();
  CountAndSave();
}

// The mailbox entry is left in place, so the gift can be opened again. The buttons are released
// because the same card object serves the next gift.
void GiftCard::FallaAceptar() {
  gameObject().SetActive(false);
  Show(panelErrorRegalo, true);
  Show(loadingImageGO, false);
  LockButtons(false);
}

void GiftCard::CierraTrasAceptar() {
  gameObject().SetActive(false);
  Show(loadingImageGO, false);
  // The delete button is missing from this list on purpose of order: CountAndSave releases it once
  // the gift has been counted.
  for (const engine::Ref<engine::Button>& button :
       {botonAceptar, botonCancelar, botonDesactivarPanel, botonResponder})
    SetInteractable(button, true);
}

void GiftCard::AnadeItemAInventario() {
  const int id = itemIDAnadir;
  // A quantity of 0 or less still grants one unit, and a larger one stops at kMostUnits.
  const int units = std::clamp(qCantidadRecibida, 1, mailbox::kMostUnits);
  InitWraps();
  // The wrap is added ahead of the bag test, so reward bags bring theirs too, one per gift
  // whatever the quantity.
  if (Inventario* bag = inventario.Get()) bag->AddItemInventory(idWrapToAdd);
  // A reward bag does its own popup, sound, closing and overlay, so nothing below may run for it.
  if (CreditRewardBag(id, units)) return;
  AddUnits(id, units);
  CierraTrasAceptar();
  if (GiftReceivedPopup* popup = engine::FindService<GiftReceivedPopup>(*this)) {
    const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    popup->ShowItemReceived(item ? item->ObjetoRoot() : nullptr, item ? item->Sprite : nullptr);
  }
  if (ScriptManager* registry = scriptManager.Get())
    if (Sonidos* sounds = registry->sonidos.Get()) sounds->ReproduceSonidoReward();
  if (GetGifts* gifts = getGifts.Get()) gifts->SwitchImagenBloqueadora(true);
}

bool GiftCard::CreditRewardBag(int id, int units) {
  ScriptManager* registry = scriptManager.Get();
  const DataValues* values = registry ? registry->dataValues.Get() : nullptr;
  DataInicialization* data = HouseData(*this);
  // False sends the caller down the ordinary item road. Id 0 is refused so that a reward id left
  // at 0 cannot match it.
  if (!values || !data || id == 0) return false;
  // Pairs a reward item with the balance it raises, held as a pointer so that one line can credit
  // coins, premium coins or cookie coins.
  struct Bag {
    int id;
    std::int32_t* balance;
    int amount;
  };
  const Bag bags[] = {{values->littleRewardID, &DataInicialization::coins(), values->littleReward},
                      {values->mediumRewardID, &DataInicialization::coins(), values->mediumReward},
                      {values->bigRewardID, &DataInicialization::coins(), values->bigReward},
                      {values->littlePremiumRewardID, &data->premiumCoins, values->littlePremiumReward},
                      {values->mediumPremiumRewardID, &data->premiumCoins, values->mediumPremiumReward},
                      {values->bigPremiumRewardID, &data->premiumCoins, values->bigPremiumReward},
                      {values->cookieRewardID, &data->cookieCoins, values->cookieReward}};
  // The first match wins if two rewards share an id.
  const auto bag = std::find_if(std::begin(bags), std::end(bags), [id](const Bag& b) { return b.id == id; });
  if (bag == std::end(bags)) return false;
  // Widened before the multiplication so that a large amount times the units cannot overflow: a
  // bag of 500 with 3 units adds 1500.
  AddChecked(*bag->balance, std::int64_t{bag->amount} * units);
  data->ActualizaStatsUI();
  if (GiftReceivedPopup* popup = engine::FindService<GiftReceivedPopup>(*this))
    popup->ShowBalanceUpdated(ShopPictureOf(id), BalanceLine(Lenguajes::lenguaje()));
  if (Sonidos* sounds = registry->sonidos.Get()) sounds->ReproduceSonidoReward();
  CierraTrasAceptar();
  if (GetGifts* gifts = getGifts.Get()) gifts->SwitchImagenBloqueadora(true);
  return true;
}

// One unit at a time by the item's inventory; a custom item with the card's content text and its kind.
void GiftCard::AddUnits(int id, int units) {
  Inventario* bag = inventario.Get();
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!bag || !item) return;
  const engine::GameObject* root = item->ObjetoRoot();
  const auto* marked = root ? root->GetComponent<CustomItemKind>() : nullptr;
  // A template not at hand (its package not loaded) leaves the kind its content text opens with.
  const std::string kind = marked ? marked->CustomKind()
                           : root ? std::string()
                                  : mailbox::GetDataValue(contenidoRecibido, "|type:");
  const bool custom = !kind.empty();
  ScriptManager* registry = scriptManager.Get();
  const DataValues* values = registry ? registry->dataValues.Get() : nullptr;
  const std::string& text = contenidoRecibido;
  const std::string& inventory = item->Inventory;
  // Each unit is a separate add, and the copies of a custom item all carry the same content text.
  for (int i = 0; i < units; ++i) {
    if (inventory == "food" || inventory == "food2") {
      bag->AddItemFood(id);
    } else if (inventory == "clothes" || inventory == "clothes2") {
      // Wig and shirt kinds are named in DataValues and need it present; the snow globe's kind is
      // a literal and is matched without it.
      if (!custom)
        bag->AddItemCloset(id);
      else if (values && kind == values->typeOfCustomWig)
        bag->AddItemCustomWig(id, text, kind, false);
      else if (values && kind == values->typeOfCustomShirt)
        bag->AddItemCustomShirt(id, text, kind, false);
      else if (kind == "customSnowglobe")
        bag->AddItemCustomSnowglobeClothes(id, text, kind, false);
    } else if (inventory == "decoration" || inventory == "decoration2") {
      // A shelf has a kind but is added as a plain item, without the content text. The other kinds
      // each have their own add call.
      if (!custom || kind == "shelf")
        bag->AddItemInventory(id);
      else if (values && kind == values->typeOfPony)
        bag->AddItemCustomPony(id, text, kind, false);
      else if (values && kind == values->typeOfFishTank)
        bag->AddItemCustomFishTank(id, text, kind, false);
      else if (values && kind == values->typeOfBunny)
        bag->AddItemCustomBunny(id, text, kind, false);
      else if (kind == "customDisplay")
        bag->AddItemCustomDisplay(id, text, kind, false);
      else if (kind == "customSnowglobe")
        bag->AddItemCustomSnowglobe(id, text, kind, false);
      else if (kind == "customLootBox")
        bag->AddItemCustomLootBox(id, text, kind, false);
    }
  }
}

// Shared by accepting and declining. The reference lives in the game state and is cleared here, so
// a later call finds nothing to destroy.
void GiftCard::DestroyOpenedEntry() {
  GameManager& state = GameManager::Current();
  if (engine::GameObject* entry = state.regaloADestruir.Get()) engine::Destroy(*entry);
  state.regaloADestruir = nullptr;
}

void GiftCard::CountAndSave() {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  // Raised before the trophy call, so that an award that looks at the count finds this gift
  // included.
  ++data->regalosRecibidos;
  if (Experience* experience = engine::FindService<Experience>(*this))
    experience->TrophyAward(TrophyLine::kGiftsReceived);
  SetInteractable(eliminarButton, true);
  if (!data->GuardarJuego()) engine::Log::Error("gift card: the accepted gift was not saved");
}

void GiftCard::ActivaConfirmacionDeclinar() {
  // The card's button stays off while the question is open; DesactivaConfirmacionDeclinar turns it
  // back on.
  SetInteractable(botonGiftCard, false);
  Show(panelConfirmacionDeclinarRegalo, true);
  // The icon is copied from the card, so the question shows the gift being refused without another
  // catalogue lookup.
  if (engine::Image* copy = iconoItemRecibidoDeclinar.Get())
    if (const engine::Image* icon = iconoItemRecibido.Get()) copy->SetSprite(icon->sprite());
}

void GiftCard::DesactivaConfirmacionDeclinar() {
  Show(panelConfirmacionDeclinarRegalo, false);
  SetInteractable(botonGiftCard, true);
}

// Declining goes straight to its report, with no existence check before it. The time of refusal
// travels in the same "fechaRecibido" field as an acceptance.
void GiftCard::IniciaActualizaBaseDatosRegaloDeclinado() {
  SetInteractable(botonGiftCard, true);
  itemIDAnadir = mailbox::ItemNumber(stringItemID);
  Show(loadingImagePanelDeclinar, true);
  StartCoroutine(UpdateDeclinedGift(stringItemDBRegalosID, GameManager::Current().username,
                                    std::to_string(itemIDAnadir), UtcNowText()));
}

engine::Task GiftCard::UpdateDeclinedGift(std::string id, std::string username, std::string itemID,
                                          std::string fecha) {
  engine::FormFields fields = Report(id, username, itemID, fecha, "fechaRecibido");
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(updateGiftAsDeclinedURL, std::move(fields));
  // The card and the question close before the outcome is looked at, so both outcomes leave them
  // shut and ready for the next gift.
  Show(loadingImagePanelDeclinar, false);
  gameObject().SetActive(false);
  DesactivaConfirmacionDeclinar();
  GetGifts* gifts = getGifts.Get();
  if (!reply.Ok()) {
    engine::Log::Warning("gift card: the refusal was not stored (" + reply.errorText + "); the gift stays");
    // Without the overlay, so that closing the error panel gives the room back.
    if (gifts) gifts->SwitchImagenBloqueadora(false), Show(gifts->panelError, true);
    co_return;
  }
  // The entry goes only after the request succeeded; on the failure road above it stays in the
  // mailbox.
  DestroyOpenedEntry();
  if (gifts) gifts->SwitchImagenBloqueadora(false);
}

void GiftCard::DesactivaPanelGiftCard() {
  gameObject().SetActive(false);
}

// Set each time the panel is enabled, so the text follows the current language.
void PanelDeclinarRegalo::OnEnable() {
  if (engine::Text* text = descripcion.Get())
    text->SetText(CurrentLanguage::Table().getString("label_remove_gift"));
}

}  // namespace game
