/*
 * Runs the house's purchase panel. An opener checks the offer against the catalogue, sets the
 * purchase mode and shows the question; Compra then reads the mode again to find item, price and
 * balance, charges, grants, announces and saves. OfferItem, Price and OfferName all depend on the
 * mode, so it must be set before the panel opens. The VIP ticket leaves this path: two server
 * requests come first, and KeepTicket charges and grants only after the second is accepted. The
 * star coin count-down and the plush grant continue as coroutines after Compra has returned.
 */
#include "game/shop/cookie_purchase_controller.h"

#include <array>

#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/net/http_await.h"
#include "engine/platform/operating_system.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/custom_item_kind.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/account/account_requests.h"
#include "game/online/social/get_gifts.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/load_shop.h"
#include "game/shop/queued_units.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

constexpr float kPlushDelay = 0.5f;
// Seconds between two figures of the count-down, which shows one figure per coin: a price of 15
// takes 15 waits, 0.045 seconds in waits alone.
constexpr float kDebitStep = 0.003f;
constexpr engine::Vector2 kAnnouncementIcon{204, 250};
constexpr float kDarkScreenAlpha = 0.4f;

// A question is opening, name, joiner, price and Ending in that order. The opening leaves the
// name's colour tag open, the joiner closes it and opens the price's, and Ending closes that one,
// so a new row must keep the same pattern.
struct QuestionRow {
  std::string_view language, opening, joiner;
};
constexpr std::array<QuestionRow, 7> kQuestionRows{{
    {"English", "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> for <color=#e84a5f>"},
    {"Spanish", "¿Quieres comprar <color=#e84a5f>1 </color><color=#00a0b0>", "</color> por <color=#e84a5f>"},
    {"French", "Veux-tu acheter <color=#e84a5f>1 </color><color=#00a0b0>", "</color> pour <color=#e84a5f>"},
    {"Italiano", "Vuoi comprare <color=#e84a5f>1 </color><color=#00a0b0>", "</color> per <color=#e84a5f>"},
    {"Indonesian", "Apakah kamu ingin membeli <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> seharga  <color=#e84a5f>"},
    {"SimplifiedChinese", "你想购买 <color=#e84a5f>1 个 </color><color=#00a0b0>",
     "</color> 并花费 <color=#e84a5f>"},
    {"TraditionalChinese", "你想購買 <color=#e84a5f>1 個  </color><color=#00a0b0>",
     "</color> 並花費 <color=#e84a5f>"},
}};

// Only Spanish has its own currency words here; the other languages of the table use the English
// ones, and the two Chinese texts end without a question mark. A mode that is neither plush nor
// machine gets the cookie wording, which covers the daily offer.
std::string_view Ending(std::string_view language, PurchaseMode mode) {
  const bool plush = mode == PurchaseMode::kPlush, machine = mode == PurchaseMode::kMachine;
  if (language == "Spanish")
    return plush ? "</color> monedas estrella?" : machine ? "</color> monedas?" : "</color> galleta?";
  if (language == "SimplifiedChinese" || language == "TraditionalChinese")
    return plush ? "</color> star coins" : machine ? "</color> coins" : "</color> cookie";
  return plush ? "</color> star coins?" : machine ? "</color> coins?" : "</color> cookie?";
}

bool IsBagWord(std::string_view inventory) {
  return inventory == "decoration" || inventory == "decoration2";
}

// None when the item has no root object or the object has no CustomItemKind; Compra then treats
// the offer as an ordinary item and goes by its inventory word.
std::optional<std::string_view> CustomKindOf(const Item& item) {
  const engine::GameObject* root = item.ObjetoRoot();
  const auto* custom = root ? root->GetComponent<CustomItemKind>() : nullptr;
  if (!custom) return std::nullopt;
  return std::string_view(custom->CustomKind());
}

// Null for an unknown item, one without a root object, or one whose object is no machine, so
// callers must test the result.
const CustomMachine* MachineOf(int item) {
  const Item* machine = ItemDB::Catalogue().InitDatabaseItem(item);
  const engine::GameObject* root = machine ? machine->ObjetoRoot() : nullptr;
  return root ? root->GetComponent<CustomMachine>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Asks about exactly one unit; the 1 is part of the texts. For English, "Sofa", 20 and the machine
// mode the player reads "Do you want to buy 1 Sofa for 20 coins?". Arabic is composed without
// colour tags and shaped as a whole. A language outside the table gives none, and the panel then
// keeps the text it had.
std::optional<std::string> HomePurchaseQuestion(std::string_view language, std::string_view name, int price,
                                                PurchaseMode mode) {
  if (language == "Arabic") {
    const std::string_view ending = mode == PurchaseMode::kPlush     ? " star coins ؟"
                                    : mode == PurchaseMode::kMachine ? " coins ؟"
                                                                     : " cookie ؟";
    return engine::text::ShapeArabic("اتريد ان تشتري  1 " + std::string(name) + " مقابل  " +
                                     std::to_string(price) + std::string(ending));
  }
  for (const QuestionRow& row : kQuestionRows)
    if (row.language == language)
      return std::string(row.opening) + std::string(name) + std::string(row.joiner) + std::to_string(price) +
             std::string(Ending(language, mode));
  return std::nullopt;
}

void CustomMachine::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("contained", contained);
  visit("itemName", itemName);
}

void CookiePurchaseController::Register() {
  ScriptManager::RegisterManager<CookiePurchaseController>("cookiePurchaseController",
                                                           &ScriptManager::cookiePurchaseController);
}

// The two addresses are used in this order: permissionPurchase answers with the token, and
// ticketPurchase receives it. The pass phrase in decp is what the first answer is read with.
CookiePurchaseController::CookiePurchaseController()
    : permissionPurchase(GameSettings::PetsUrl("preconfg")),
      ticketPurchase(GameSettings::PetsUrl("vipticket")),
      decp(GameSettings::ReplyPassPhrase()) {}

void CookiePurchaseController::Awake() {
  engine::OfferService<PurchasePanel>(*this);
}

// The three offers need the version record at this point. One whose key is not in it yet is
// hidden, and nothing else here sets the buttons up again.
void CookiePurchaseController::Start() {
  GameManager& gm = GameManager::Current();
  SetUpDailyOffer(botonDaily0, "dsi0:", gm.di0Enabled, dsp0);
  SetUpDailyOffer(botonDaily2, "dsi2:", gm.di2Enabled, dsp2);
  SetUpDailyOffer(botonDaily3, "dsi3:", gm.di3Enabled, dsp3);
}

void CookiePurchaseController::SetUpDailyOffer(const engine::Ref<engine::GameObject>& button,
                                               std::string_view key, bool enabled, int& item) {
  const std::optional<int> offered = DailyOfferItem(ItemDB::version(), key);
  // Zero stands for no offer. It is also the number the click handler gets below, but the button
  // is hidden in that case.
  item = offered.value_or(0);
  engine::GameObject* shown = button.Get();
  if (!shown) return;
  if (!offered)
    engine::Log::Write(engine::LogLevel::kWarning, "the version record names no whole item under \"" +
                                                       std::string(key) +
                                                       "\"; that daily offer stays hidden");
  shown->SetActive(enabled && offered);
  auto* control = shown->GetComponent<engine::Button>();
  if (!control) return;
  // The handler holds a reference instead of a raw pointer, so a click that comes after the
  // controller is gone finds nothing and does nothing. The item number is copied, so later changes
  // to the field do not alter what the button offers.
  engine::Ref<CookiePurchaseController> self = this;
  const int id = item;
  control->onClick().AddListener([self, id] {
    // These offers open in the cookie mode and cost the item's own Cost; the price held by
    // GameManager belongs to CompraItemDiario alone.
    if (CookiePurchaseController* offer = self.Get()) offer->CompraObjetoCookie(id);
  });
}

// ---- openers ----

void CookiePurchaseController::SetMode(PurchaseMode mode) {
  // Exactly one flag is left set, or none for kNone. Setting all four each time keeps the mode of
  // an earlier offer from surviving into this one.
  isDailyItem = mode == PurchaseMode::kDaily;
  isAnItem = mode == PurchaseMode::kPlush;
  isMachineItem = mode == PurchaseMode::kMachine;
  isCookieItem = mode == PurchaseMode::kCookie;
}

PurchaseMode CookiePurchaseController::Mode() const {
  // If more than one flag were set, the first in this order would decide: daily, plush, machine,
  // cookie.
  if (isDailyItem) return PurchaseMode::kDaily;
  if (isAnItem) return PurchaseMode::kPlush;
  if (isMachineItem) return PurchaseMode::kMachine;
  if (isCookieItem) return PurchaseMode::kCookie;
  return PurchaseMode::kNone;
}

// All checks come before the first change, so a false result leaves the mode, purchasingItem and
// machineDraw as they were. When both anItem and machineItem are true, the machine wins.
bool CookiePurchaseController::AbrePanelCompra(int item, bool anItem, bool machineItem) {
  if (!panelCompra) return false;
  if (machineItem) {
    // One draw when the offer opens: the item shown is the one charged and granted.
    const CustomMachine* machine = MachineOf(item);
    // Contained numbers the catalogue does not know are dropped before the draw, so a drawn item
    // can be priced and granted. With contents 5, 6 and 7 and 6 unknown, the draw is between 5 and
    // 7.
    std::vector<int> known;
    if (machine)
      for (int id : machine->contained)
        if (ItemDB::Catalogue().InitDatabaseItem(id)) known.push_back(id);
    if (known.empty()) {
      engine::Log::Write(engine::LogLevel::kWarning, "machine " + std::to_string(item) +
                                                         " gives no item the catalogue knows; not offered");
      return false;
    }
    // The upper bound is the last index, which is valid because an empty list has already
    // returned.
    machineDraw = known[static_cast<std::size_t>(randomRange(0, static_cast<int>(known.size()) - 1))];
  } else if (!ItemDB::Catalogue().InitDatabaseItem(item)) {
    engine::Log::Write(engine::LogLevel::kWarning,
                       "offer " + std::to_string(item) + " is not in the catalogue");
    return false;
  }
  purchasingItem = item;
  SetMode(machineItem ? PurchaseMode::kMachine : anItem ? PurchaseMode::kPlush : PurchaseMode::kCookie);
  EstadoPanelCompra(true);
  return true;
}

bool CookiePurchaseController::CompraObjetoCookie(int objeto) {
  return AbrePanelCompra(objeto, false, false);
}

// Stores no item number: in the daily mode OfferItem and Price read GameManager each time, so
// purchasingItem keeps the value of an earlier offer and must not be used for this one.
void CookiePurchaseController::CompraItemDiario() {
  const int daily = GameManager::Current().dailyItem;
  if (!ItemDB::Catalogue().InitDatabaseItem(daily)) {
    engine::Log::Write(engine::LogLevel::kWarning,
                       "daily item " + std::to_string(daily) + " is not in the catalogue");
    return;
  }
  SetMode(PurchaseMode::kDaily);
  EstadoPanelCompra(true);
}

// ---- the panel ----

const Item* CookiePurchaseController::OfferItem() const {
  switch (Mode()) {
    case PurchaseMode::kDaily:
      return ItemDB::Catalogue().InitDatabaseItem(GameManager::Current().dailyItem);
    // In the machine mode purchasingItem is the machine, while the item to charge and grant is the
    // one drawn on opening.
    case PurchaseMode::kMachine:
      return ItemDB::Catalogue().InitDatabaseItem(machineDraw);
    case PurchaseMode::kPlush:
    case PurchaseMode::kCookie:
      return ItemDB::Catalogue().InitDatabaseItem(purchasingItem);
    case PurchaseMode::kNone:
      break;
  }
  return nullptr;
}

int CookiePurchaseController::Price() const {
  // The daily offer has its own price, apart from the item's Cost. In the machine mode the Cost
  // below is that of the drawn item, not of the machine.
  if (Mode() == PurchaseMode::kDaily) return GameManager::Current().dsIP;
  const Item* item = OfferItem();
  return item ? item->Cost : 0;
}

std::string CookiePurchaseController::OfferName() const {
  // The question names the machine's itemName, not the drawn item, so the name and the price in
  // one question come from two different objects.
  if (Mode() == PurchaseMode::kMachine) {
    const CustomMachine* machine = MachineOf(purchasingItem);
    return machine ? machine->itemName : std::string();
  }
  const Item* item = OfferItem();
  return item ? item->Name : std::string();
}

void CookiePurchaseController::EstadoPanelCompra(bool estado) {
  Show(panelCompra, estado);
  // Closing hides the screen and sets its alpha to 0. Opening raises it again below with the
  // visible alpha, but only when a mode is set.
  ShowDarkScreen(estado, 0);
  const PurchaseMode mode = Mode();
  if (!estado || mode == PurchaseMode::kNone) return;
  ShowDarkScreen(true, kDarkScreenAlpha);
  // The picture is the machine's own in the machine mode, the offer's otherwise.
  const int shownId = mode == PurchaseMode::kDaily ? GameManager::Current().dailyItem : purchasingItem;
  const Item* shown = ItemDB::Catalogue().InitDatabaseItem(shownId);
  const engine::GameObject* root = shown ? shown->ObjetoRoot() : nullptr;
  const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  if (engine::GameObject* icon = itemIcon.Get()) {
    // The picture of ObjetoInfo goes first, then the catalogue's Sprite; an unknown item clears
    // the image. The size is set only from ObjetoInfo, so without one the icon keeps the size it
    // has.
    if (auto* image = icon->GetComponent<engine::Image>())
      image->SetSprite(info && info->spriteItem ? info->spriteItem : shown ? shown->Sprite : nullptr);
    if (auto* rect = icon->GetComponent<engine::RectTransform>(); rect && info)
      rect->SetSizeDelta(
          {static_cast<float>(info->medidaIconoCompraX), static_cast<float>(info->medidaIconoCompraY)});
  }
  engine::Text* question = textoCompra.Get();
  if (!question) return;
  // The label is prepared before the text goes in, with the two middle switches opposite to each
  // other: one for Arabic, the other for the remaining languages.
  const bool arabic = CurrentLanguage::Get() == "Arabic";
  ui::InicializarTextoMultilinea(*question, arabic, !arabic, false);
  if (auto text = HomePurchaseQuestion(Lenguajes::lenguaje(), OfferName(), Price(), mode))
    question->SetText(*text);
}

// ---- the purchase ----

bool CookiePurchaseController::Afford(PurchaseMode mode, int price) const {
  // Without the house data there is no balance to compare, so the offer counts as too dear. A
  // balance equal to the price is enough.
  const DataInicialization* data = HouseData(*this);
  if (!data) return false;
  switch (mode) {
    case PurchaseMode::kPlush:
      return data->premiumCoins >= price;
    case PurchaseMode::kMachine:
      return DataInicialization::coins() >= price;
    case PurchaseMode::kDaily:
    case PurchaseMode::kCookie:
      return data->cookieCoins >= price;
    case PurchaseMode::kNone:
      break;
  }
  return false;
}

// The order matters: the offer must exist, the balance must cover it, and the ticket must branch
// off before any case below charges. From the switch on, each case takes its price first and then
// grants. Saving comes after both, so the stored state holds the charge together with the gain.
void CookiePurchaseController::Compra() {
  const PurchaseMode mode = Mode();
  const Item* item = OfferItem();
  DataInicialization* data = HouseData(*this);
  if (mode == PurchaseMode::kNone || !item || !data) return Close();
  const int price = Price();
  // This test comes before the ticket branch, so a ticket the player can't pay for does not reach
  // the server.
  if (!Afford(mode, price)) return NotEnough(mode);
  const DataValues* values = SceneManager(*this, &ScriptManager::dataValues);
  if (mode == PurchaseMode::kCookie && values && item->ID == values->vipAccessTicket)
    return BuyTicket(*item, price);
  std::optional<std::string> label;
  switch (mode) {
    case PurchaseMode::kPlush: {
      // A plush is known by its custom kind and needs no inventory word. Any other offer must have
      // a word Grant can place, and this is tested before the charge, so an offer that fits
      // nowhere costs nothing.
      const std::optional<std::string_view> kind = CustomKindOf(*item);
      const bool plush = values && kind && (*kind == values->typeOfPony || *kind == values->typeOfBunny);
      if (!plush && !IsBagWord(item->Inventory) && !IsPantryWord(item->Inventory) &&
          !IsClosetWord(item->Inventory)) {
        engine::Log::Write(engine::LogLevel::kWarning,
                           "offer " + std::to_string(item->ID) + " fits no inventory");
        return Close();
      }
      // The whole price at once; the count-down only shows it.
      data->premiumCoins -= price;
      StartCoroutine(RestaCoins(price, data->premiumCoins));
      if (plush) {
        // The plush itself is added after a delay, so its label is set here instead of coming from
        // Grant.
        StartCoroutine(AgregaPlush(*kind == values->typeOfPony));
        label = "label_thank_you_daily_item_deco";
      } else {
        label = Grant(*item);
      }
      break;
    }
    case PurchaseMode::kMachine:
      DataInicialization::coins() -= price;
      label = Grant(*item);
      break;
    case PurchaseMode::kDaily:
      data->cookieCoins -= price;
      label = Grant(*item);
      if (values && item->ID == values->rainbowHeaven) GameManager::Current().isRainbowUnlocked = true;
      if (values && item->ID == values->secretLake) GameManager::Current().isRainbowGardenUnlocked = true;
      break;
    case PurchaseMode::kCookie: {
      data->cookieCoins -= price;
      // An item that opens a room or garden is also put in the inventory, but the unlock message
      // replaces the one from Grant. For an ordinary item Unlock returns none and the message from
      // Grant stays.
      const std::optional<std::string> opened = Unlock(item->ID);
      label = Grant(*item);
      if (opened) label = opened;
      break;
    }
    case PurchaseMode::kNone:
      break;
  }
  Announce(label);
  Save();
  data->ActualizaStatsUI();
  Close();
}

std::optional<std::string> CookiePurchaseController::Grant(const Item& item) {
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  return bag ? GrantByInventoryKind(*bag, item) : std::nullopt;
}

// Adds one unit to the inventory the item's word names and returns the key of the thank-you text.
// None means no list matched and nothing was added; callers use this as the sign of failure.
std::optional<std::string> GrantByInventoryKind(Inventario& bag, const Item& item) {
  if (IsBagWord(item.Inventory)) {
    bag.AddItemInventory(item.ID);
    return "label_thank_you_daily_item_deco";
  }
  if (IsPantryWord(item.Inventory)) {
    bag.AddItemFood(item.ID);
    return "label_thank_you_daily_item_food";
  }
  if (IsClosetWord(item.Inventory)) {
    bag.AddItemCloset(item.ID);
    return "label_thank_you_daily_item_clothes";
  }
  return std::nullopt;
}

// Sets the flag of the room or garden the item stands for and returns the message key, or none for
// other items. The item numbers are run-time fields of DataValues, so they are matched through a
// table and not a switch. A new room needs a row here.
std::optional<std::string> CookiePurchaseController::Unlock(int item) {
  const DataValues* v = SceneManager(*this, &ScriptManager::dataValues);
  if (!v) return std::nullopt;
  GameManager& gm = GameManager::Current();
  struct Row {
    int item;
    bool* flag;
    bool garden;
    bool refreshesList;
  };
  // The garden column picks only the wording of the message; the last column says whether the room
  // list is told. That is why secretLake reads as a garden but refreshes nothing.
  const Row rows[] = {
      {v->room18, &gm.isRoom18Unlocked, false, true},
      {v->room19, &gm.isRoom19Unlocked, false, true},
      {v->room20, &gm.isRoom20Unlocked, false, true},
      {v->room21, &gm.isRoom21Unlocked, false, true},
      {v->room29, &gm.isRoom29Unlocked, false, true},
      {v->room30, &gm.isRoom30Unlocked, false, true},
      {v->room31, &gm.isRoom31Unlocked, false, true},
      {v->garden3, &gm.isGarden3Unlocked, true, true},
      {v->garden4, &gm.isGarden4Unlocked, true, true},
      {v->garden5, &gm.isGarden5Unlocked, true, true},
      {v->garden6, &gm.isGarden6Unlocked, true, true},
      {v->treeHouse, &gm.isTreeHouseUnlocked, false, false},
      {v->rainbowHeaven, &gm.isRainbowUnlocked, false, false},
      {v->volcanoRoom, &gm.isLavaRoomUnlocked, false, false},
      {v->secretLake, &gm.isRainbowGardenUnlocked, true, false},
  };
  std::optional<std::string> opened;
  for (const Row& row : rows) {
    if (row.item != item) continue;
    *row.flag = true;
    // The flag is already set at this point, so a list that checks its locks now finds the new
    // state.
    opened = row.garden ? "label_garden_unlocked" : "label_room_unlocked";
    if (row.refreshesList)
      if (auto* list = engine::FindService<RoomListLocks>(*this)) list->ChecaSiEstaDesbloqueada();
  }
  return opened;
}

void CookiePurchaseController::Announce(const std::optional<std::string>& labelKey) {
  AnnounceHomeGain(*this, labelKey);
}

// Shared by the purchase panel and the free daily item. Each manager is optional: without the shop
// the popup still opens but its icon keeps its sprite, and without Rewards only the closing steps
// and the sound remain.
void AnnounceHomeGain(const engine::Component& from, const std::optional<std::string>& labelKey) {
  CoinPurchase* shop = SceneManager(from, &ScriptManager::coinPurchase);
  if (shop) shop->EstadoPanelDailyShop(false);
  if (Rewards* rewards = SceneManager(from, &ScriptManager::rewards)) {
    if (labelKey)
      if (engine::Text* text = rewards->descriptionRP.Get())
        text->SetText(CurrentLanguage::Table().getString(*labelKey));
    rewards->ActivaItemRegularPanelVender();
    if (engine::Image* icon = rewards->imgiconoRP.Get()) {
      if (shop) icon->SetSprite(shop->iconoDailyShop);
      if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(kAnnouncementIcon);
    }
    rewards->EstadoPanelRewards(true);
  }
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoReward();
  if (shop) Show(shop->panelCompraBloqueo, false);
}

void CookiePurchaseController::Save() {
  if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
}

void CookiePurchaseController::Close() {
  EstadoPanelCompra(false);
}

// ---- not enough ----

void CookiePurchaseController::NotEnough(PurchaseMode mode) {
  // The daily offer is paid in cookies, so it shares the cookie message; plush and machine offers
  // get the coin one.
  if (mode == PurchaseMode::kCookie || mode == PurchaseMode::kDaily)
    EstadoPanelGalletasInsuficientes(true);
  else
    EstadoPanelMonedasInsuficientes(true);
  EstadoPanelCompra(false);
  CoinPurchase* shop = SceneManager(*this, &ScriptManager::coinPurchase);
  if (shop) Show(shop->panelCompraBloqueo, false);
  if (Rewards* rewards = SceneManager(*this, &ScriptManager::rewards)) rewards->EstadoPanelRewards(false);
  if (shop) shop->EstadoPanelDailyShop(false);
  // This has to come last: opening the cookie message above hides this same overlay if it was
  // showing.
  Show(imagenBloqueadora, true);  // behind the not-enough panel
}

void CookiePurchaseController::EstadoPanelGalletasInsuficientes(bool estado) {
  if (engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr)
    if (engine::Transform* gifts = canvas->transform().Find("ImagenBloqueadoraParaRegalos"))
      gifts->gameObject().SetActive(false);
  Show(panelGalletasInsuficientes, estado);
  // Hidden on opening as well as on closing; NotEnough shows it again afterwards when it needs it.
  if (engine::GameObject* overlay = imagenBloqueadora.Get(); overlay && overlay->activeSelf())
    overlay->SetActive(false);
  if (!estado) return;
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* buy = comprarGalletasText.Get()) buy->SetText(lang.getString("label_buy"));
  if (engine::Text* message = noGalletasText.Get())
    message->SetText(lang.getString("label_comprar_galletas"));
}

void CookiePurchaseController::EstadoPanelMonedasInsuficientes(bool estado) {
  if (engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr)
    if (engine::Transform* gifts = canvas->transform().Find("ImagenBloqueadoraParaRegalos"))
      gifts->gameObject().SetActive(false);
  // The same panel serves both shortages. Only the message differs, so the texts are written anew
  // on each opening.
  Show(panelGalletasInsuficientes, estado);
  if (!estado) {
    Show(imagenBloqueadora, false);
    return;
  }
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* buy = comprarGalletasText.Get()) buy->SetText(lang.getString("label_buy"));
  if (engine::Text* message = noGalletasText.Get())
    message->SetText(lang.getString("label_insuf_coins_digging"));
}

// ---- the steps after the purchase ----

engine::Task CookiePurchaseController::RestaCoins(int amount, int balanceAfter) {
  // Purely a display: the balance has already been reduced, and no step here changes it. A label
  // that is not under the canvas is skipped.
  engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr;
  if (canvas) {
    for (const char* name : {"RestaBCText", "RestaBCTextS"}) {
      engine::Transform* label = canvas->transform().Find(name);
      if (!label) continue;
      (std::string_view(name) == "RestaBCText" ? restaCoins : restaCoinsS) = &label->gameObject();
      if (auto* text = label->gameObject().GetComponent<engine::Text>())
        text->SetText("-" + std::to_string(amount));
      label->gameObject().SetActive(true);
    }
  }
  // Counts from one below the old balance down to the new one. With 100 star coins and a price of
  // 15, balanceAfter is 85 and the figures run from 99 to 85; an amount of 0 shows none.
  for (int shown = balanceAfter + amount - 1; shown >= balanceAfter; --shown) {
    co_await engine::WaitForSeconds(kDebitStep);
    // The house data and its header are looked up again after each wait, since they may be gone by
    // then. A step without a header is skipped, but the count goes on to its end.
    DataInicialization* data = HouseData(*this);
    engine::GameObject* header = data ? data->canvas.Get() : nullptr;
    if (!header) continue;
    const HeaderTexts texts = FindHeaderTexts(*header);
    const std::string figure = GroupedFigure(shown);
    if (engine::Text* stars = texts.starCoinsText.Get()) stars->SetText(figure);
    if (engine::Text* shadow = texts.shadowStarCoinsText.Get()) shadow->SetText(figure);
  }
  // The loop wrote figures worked out at the start, so the header is brought back to the current
  // balances at the end.
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
  // Nothing else takes the debit label down once the count has ended.
  Show(restaCoins, false);
  Show(restaCoinsS, false);
}

engine::Task CookiePurchaseController::AgregaPlush(bool pony) {
  co_await engine::WaitForSeconds(kPlushDelay);
  // The managers are fetched after the wait, not before it, so that none is used which went away
  // in the meantime.
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  const DataValues* values = SceneManager(*this, &ScriptManager::dataValues);
  if (!bag || !values) co_return;
  if (pony) {
    if (Pony* maker = SceneManager(*this, &ScriptManager::pony))
      bag->AddItemCustomPony(values->stuffedPonyv1, maker->RandomizePonyV1(), values->typeOfPony, false);
  } else if (Bunny* maker = SceneManager(*this, &ScriptManager::bunny)) {
    bag->AddItemCustomBunny(values->stuffedBunnyv1, maker->RandomizeBunny(), values->typeOfBunny, false);
  }
  // Compra saved while this was still waiting, so the plush needs a save of its own.
  Save();
}

// ---- the VIP ticket ----

void CookiePurchaseController::BuyTicket(const Item& ticket, int price) {
  // Closing comes first because it hides the dark screen, which is raised again below for the time
  // of the requests.
  Close();
  if (ticketPending_) return;
  // Nothing changes until the server has taken the ticket; the dark screen stays up meanwhile so no
  // other purchase or room change comes between.
  ticketPending_ = true;
  // Price and item number are kept in fields because the answer arrives after Compra has returned.
  // The number is kept instead of the item pointer, and KeepTicket looks it up again.
  ticketPrice_ = price;
  ticketItem_ = ticket.ID;
  ShowDarkScreen(true, kDarkScreenAlpha);
  StartCoroutine(RequestPermission(GameManager::Current().username));
}

// First of the two requests: sends the user name and reads a token from the reply. Each of the two
// ends by starting the next step or by calling DropTicket, so ticketPending_ doesn't stay set once
// a reply is in.
engine::Task CookiePurchaseController::RequestPermission(std::string _username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permissionPurchase, UsernameField(_username));
  const std::optional<std::string> token = ReadHandshakeToken(reply, decp);
  if (!token) co_return DropTicket("no token (" + (reply.Ok() ? reply.body : reply.errorText) + ")");
  StartCoroutine(ConfirmPurchase(*token));
}

engine::Task CookiePurchaseController::ConfirmPurchase(std::string _dec) {
  engine::FormFields fields;
  fields.emplace_back("hash", std::move(_dec));
  fields.emplace_back("username", GameManager::Current().username);
  fields.emplace_back("os", engine::OperatingSystemDescription());
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(ticketPurchase, std::move(fields));
  if (!reply.Ok()) co_return DropTicket(reply.errorText);
  // A successful HTTP reply can still carry a refusal in its body, so these two exact texts count
  // as failure. Any other body is taken as acceptance.
  if (reply.body == "error" || reply.body == "Ocurrio un error") co_return DropTicket(reply.body);
  KeepTicket();
}

// The only place where the ticket is charged and granted. The pending mark and the dark screen are
// cleared before the lookups, so an early return does not leave the house blocked.
void CookiePurchaseController::KeepTicket() {
  ticketPending_ = false;
  ShowDarkScreen(false, 0);
  DataInicialization* data = HouseData(*this);
  const Item* ticket = ItemDB::Catalogue().InitDatabaseItem(ticketItem_);
  if (!data || !ticket) return;
  data->cookieCoins -= ticketPrice_;
  GameManager::Current().canSendCustomizableItems = true;
  Announce(Grant(*ticket));
  Save();
  data->ActualizaStatsUI();
}

// The end of every failed ticket request. The balance has not been touched by then, so there is
// nothing to pay back; clearing the mark lets the player try again.
void CookiePurchaseController::DropTicket(std::string_view why) {
  engine::Log::Write(engine::LogLevel::kWarning,
                     "VIP ticket not taken by the server (" + std::string(why) + "); nothing charged");
  ticketPending_ = false;
  ShowDarkScreen(false, 0);
  if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) {
    gifts->SwitchImagenBloqueadora(true);
    Show(gifts->panelError, true);
  }
}

// Sets visibility and alpha together, always on black. An alpha of 0 with shown true leaves the
// object active but invisible.
void CookiePurchaseController::ShowDarkScreen(bool shown, float alpha) {
  engine::GameObject* screen = imagenBloqueo.Get();
  if (!screen) return;
  screen->SetActive(shown);
  if (auto* image = screen->GetComponent<engine::Image>()) image->SetColor({0, 0, 0, alpha});
}

}  // namespace game
