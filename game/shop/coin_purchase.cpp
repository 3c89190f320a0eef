/*
 * Opens and closes the daily shop and news panels, refills them on each opening, and grants a
 * daily item without touching a balance. Both panels take their pictures through PlaceOffer, which
 * also prices an offer by going from a key of the version record to an item number and on to the
 * catalogue's cost. The panels are found under the canvas on first use and then kept. A grant goes
 * through GrantByInventoryKind and AnnounceHomeGain, which the purchase panel uses too, and is
 * saved only if an inventory took the item.
 */
#include "game/shop/coin_purchase.h"

#include <array>
#include <cctype>

#include "engine/assets/package_cache.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/platform/local_clock.h"
#include "engine/render/texture.h"
#include "engine/text/culture.h"
#include "engine/text/number_parse.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/gifting.h"
#include "game/shop/cookie_purchase_controller.h"

namespace game {
namespace {

constexpr engine::Rect kBannerCut{0, 0, 500, 300};
constexpr std::string_view kDateLine = "dddd MMMM dd ,yyyy";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The first letter of every word upper case (the Spanish names all begin with a plain letter).
std::string TitleCase(std::string text) {
  bool wordStart = true;
  for (char& c : text) {
    // Without the unsigned cast a byte above 0x7F could reach isspace or toupper as a negative
    // value, which is undefined. Such bytes belong to UTF-8 characters and pass unchanged:
    // "miércoles enero" becomes "Miércoles Enero" with its é untouched.
    const auto byte = static_cast<unsigned char>(c);
    if (wordStart && byte < 0x80) c = static_cast<char>(std::toupper(byte));
    wordStart = std::isspace(byte) != 0;
  }
  return text;
}

}  // namespace

std::string NewsDateText(engine::text::LocalTime now, std::string_view language) {
  return engine::text::FormatDateTime(
      now, kDateLine, engine::text::Culture::ByName(language == "Spanish" ? "es-MX" : "en-US"));
}

std::string NewsDateLine(engine::text::LocalTime now, std::string_view language) {
  const std::string text = NewsDateText(now, language);
  return language == "Spanish" ? TitleCase(text) : text;
}

std::optional<int> DailyOfferItem(std::string_view record, std::string_view key) {
  const std::optional<std::string> value = GetDataValue(record, key);
  return value ? engine::text::ParseInt(*value) : std::nullopt;
}

void CoinPurchase::Register() {
  ScriptManager::RegisterManager<CoinPurchase>("coinPurchase", &ScriptManager::coinPurchase);
}

void DailyWheel::Register() {
  ScriptManager::RegisterManager<DailyWheel>("dailyWheel", &ScriptManager::dailyWheel);
}

void CoinPurchase::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  // An absent key gives no value, which compares unequal to "1", so the button is hidden then as
  // well.
  if (engine::GameObject* button = shopButton.Get())
    button->SetActive(GetDataValue(ItemDB::version(), "DailyShop:") == "1");
}

// Goes through Gifting rather than hiding the panel directly, and only while the panel is showing.
// If any link from the registry to the panel is absent, nothing happens.
void CoinPurchase::CloseItemNeeded() {
  ScriptManager* registry = scriptManager.Get();
  Gifting* gifting = registry ? registry->gifting.Get() : nullptr;
  engine::GameObject* panel = gifting ? gifting->panelItemNeeded.Get() : nullptr;
  if (panel && panel->activeSelf()) gifting->EstadoPanelItemNeeded(false);
}

engine::GameObject* CoinPurchase::CanvasChild(std::string_view name) {
  engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr;
  engine::Transform* child = canvas ? canvas->transform().Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

void CoinPurchase::EstadoPanelDailyShop(bool estado) {
  // The panel can be asked for before Start has found the registry, and CloseItemNeeded does
  // nothing without it.
  if (!scriptManager && runtime()) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  CloseItemNeeded();
  if (!panelDailyShop) panelDailyShop = CanvasChild("PanelTiendaDiaria");
  Show(panelDailyShop, estado);
  if (!estado) return;
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* title = dailyShop.Get()) title->SetText(lang.getString("label_daily_shop"));
  if (engine::Text* note = itemsNotGiftableText.Get())
    note->SetText(lang.getString("label_daily_item_not_giftable"));
  // The main banner has no price label: the empty reference makes PlaceOffer return before it
  // reads the key, so the empty key is not looked up.
  PlaceOffer(imagenItemDiario, "DailyItem", {}, {});
  PlaceOffer(imagenItemDiario0, "DailyItem0", dspt0, "dsi0:");
  PlaceOffer(imagenItemDiario2, "DailyItem2", dspt2, "dsi2:");
  PlaceOffer(imagenItemDiario3, "DailyItem3", dspt3, "dsi3:");
}

// Picture and price are handled independently, so a picture that can't be loaded still leaves the
// offer priced. In that case the banner keeps the sprite and colour it had.
void CoinPurchase::PlaceOffer(const engine::Ref<engine::Image>& image, std::string_view picture,
                              const engine::Ref<engine::Text>& price, std::string_view key) {
  if (engine::Image* banner = image.Get()) {
    const ItemDB::PackageHandle& package = ItemDB::bannerImg();
    const auto found = package ? package->Find(picture, engine::assets::AssetKind::kTexture) : std::nullopt;
    auto texture = found ? engine::Texture::FromImageBytes(std::string(picture), found->bytes) : nullptr;
    if (texture) {
      banner->SetColor(engine::Color::White());
      banner->SetSprite(engine::Sprite::Create(std::move(texture), kBannerCut, {0.5f, 0.5f}));
    } else {
      engine::Log::Warning("the banner package holds no \"" + std::string(picture) + "\" picture; skipped");
    }
  }
  engine::Text* text = price.Get();
  if (!text) return;
  const std::optional<int> id = DailyOfferItem(ItemDB::version(), key);
  const Item* item = id ? ItemDB::Catalogue().InitDatabaseItem(*id) : nullptr;
  // An absent key, a value that is not a whole number and an item unknown to the catalogue all
  // clear the label, so no earlier price stays on show. With 12 under "dsi0:", dspt0 shows the
  // Cost of item 12.
  text->SetText(item ? std::to_string(item->Cost) : std::string());
}

void CoinPurchase::DailyItemPurchase(int id) {
  if (runtime()) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  ScriptManager* registry = scriptManager.Get();
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!registry || !item) {
    engine::Log::Warning("daily item " + std::to_string(id) + " is not in the catalogue; nothing granted");
    return;
  }
  std::optional<std::string> label;
  // The label also tells whether the grant worked: it is set only when an inventory took the item,
  // and without it there is nothing new to save.
  if (Inventario* bag = registry->inventory.Get()) label = GrantByInventoryKind(*bag, *item);
  if (label)
    if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
  EstadoPanelDailyShop(false);
  AnnounceHomeGain(*this, label);
}

void CoinPurchase::EstadoPanelNews(bool estado) {
  if (!scriptManager && runtime()) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  CloseItemNeeded();
  if (!panelNews) panelNews = CanvasChild("PanelNews");
  Show(panelNews, estado);
  if (!estado) return;
  PlaceOffer(imagenNews, "NewsItem", {}, {});
  PlaceOffer(imagenNews0, "NewsItem0", {}, {});
  PlaceOffer(imagenNews1, "NewsItem1", {}, {});
  PlaceOffer(imagenNews2, "NewsItem2", {}, {});
  const engine::text::LocalTime now = engine::LocalClock::LocalNow();
  const std::string& language = Lenguajes::lenguaje();
  // textn always holds the plain text of the culture; newsdate2 is filled, and shown, for Spanish
  // only.
  textn = NewsDateText(now, language);
  if (language == "Spanish") newsdate2 = NewsDateLine(now, language);
  if (engine::Text* date = newsdate.Get()) date->SetText(language == "Spanish" ? newsdate2 : textn);
}

}  // namespace game
