/*
 * Runs an event in which the player gathers pieces towards a reward item, or buys an item from the
 * reward list for cookie coins. PanelBIY sets the counts held by XRay against the targets on the
 * pieces' catalogue templates, then shows the event as in progress, claimed or closed. Its BuyItem
 * draws an item, passes it to buyBIY through purchasingItem and gives way to that panel. There
 * Comprar grants the item, takes the coins and saves, or turns to the not-enough panel. House data
 * and scene managers are looked up at each call and may be absent.
 */
#include "game/shop/biy_panel.h"

#include <string>
#include <utility>

#include "engine/assets/package_cache.h"
#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/rewards.h"
#include "game/shop/xray.h"

namespace game {
namespace {

using engine::assets::AssetKind;

// Seconds between Claim's change to the panel and the save that follows it.
constexpr float kSaveDelay = 2;

// A reference with no object behind it is passed over, so callers needn't check theirs first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Null when the runtime, the object tagged "Canvas" or the named child is missing.
engine::GameObject* CanvasChild(engine::Runtime* runtime, std::string_view name) {
  engine::GameObject* canvas = runtime ? runtime->FindWithTag("Canvas") : nullptr;
  engine::Transform* child = canvas ? canvas->transform().Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

// A count line and its shadow, the line's first child.
void SetLine(const engine::Ref<engine::GameObject>& line, const std::string& text) {
  engine::GameObject* object = line.Get();
  if (!object) return;
  if (auto* own = object->GetComponent<engine::Text>()) own->SetText(text);
  // The shadow repeats the line's text, so both have to change together or the old count would
  // show behind the new one.
  if (object->transform().childCount() > 0)
    if (auto* shadow = object->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
      shadow->SetText(text);
}

// OfLine(3, 8) gives "3 of 8".
std::string OfLine(int count, int target) {
  return std::to_string(count) + " of " + std::to_string(target);
}

// Puts a picture from the banner package on `image`. Width and height give the part of the texture
// the sprite covers, measured from its origin. If the package, the picture or its decoding fails,
// the image keeps the sprite and colour it had.
void SetBanner(const engine::Ref<engine::Image>& image, const char* name, float width, float height) {
  engine::Image* target = image.Get();
  if (!target) return;
  const ItemDB::PackageHandle& banner = ItemDB::bannerImg();
  const auto found = banner ? banner->Find(name, AssetKind::kTexture) : std::nullopt;
  auto texture = found ? engine::Texture::FromImageBytes(name, found->bytes) : nullptr;
  if (!texture) {
    engine::Log::Warning(std::string("event panel: the banner package holds no \"") + name + "\" picture");
    return;
  }
  // A white tint shows the picture in its own colours. It is set only once the texture exists, so
  // a failed load doesn't leave a blank white box.
  target->SetColor(engine::Color::White());
  target->SetSprite(
      engine::Sprite::Create(std::move(texture), engine::Rect{0, 0, width, height}, {0.5f, 0.5f}));
}

// Null when the id isn't in the catalogue, the item has no template object or the template has no
// BIYCantidad. Callers turn that into a target or day count of 0.
const BIYCantidad* PieceOf(int id) {
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  const engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  return root ? root->GetComponent<BIYCantidad>() : nullptr;
}

}  // namespace

void BIYCantidad::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("cantidad", cantidad);
  visit("days", days);
}

// Desc has to be found before IniciarPanel, which writes its text. Without an XRay the panel still
// fills, with all counts and targets at 0.
void PanelBIY::start() {  // NOLINT(bugprone-virtual-near-miss)
  xray = runtime() ? runtime()->FindObjectOfType<XRay>() : nullptr;
  if (engine::Transform* only = transform().Find("InventoryOnly"))
    Desc = only->gameObject().GetComponent<engine::Text>();
  IniciarPanel();
}

// A template that has the component but sets no count gives the member's default of 1; 0 means
// there is no such piece.
int PanelBIY::Target(std::size_t k) const {
  if (!xray || k >= xray->rwItemXE.size()) return 0;
  const BIYCantidad* piece = PieceOf(xray->rwItemXE[k]);
  return piece ? piece->cantidad : 0;
}

void PanelBIY::ShowChild(const char* name, bool shown) {
  if (engine::Transform* child = transform().Find(name)) child->gameObject().SetActive(shown);
}

// Can run again on an open panel: it first puts back what an earlier outcome hid, then picks the
// outcome anew. The claim button starts disabled, and one branch alone enables it.
void PanelBIY::IniciarPanel() {
  engine::Button* claim = ClaimButton.Get();
  if (claim) claim->SetInteractable(false);
  SetBanner(imagenBIY, "BIYPanel", 1024, 559);
  SetBanner(imagenBIYHelp, "BIYPanelHelp", 1024, 559);
  SetBanner(imagenBIYPremio, "BIYPremio", 200, 200);
  // The days are read from the first piece only; those on the other templates aren't used.
  const BIYCantidad* first = xray && !xray->rwItemXE.empty() ? PieceOf(xray->rwItemXE[0]) : nullptr;
  if (engine::Text* days = Days.Get()) days->SetText(std::to_string(first ? first->days : 0) + " DAYS ONLY");
  // A piece list of fewer than four shows the pieces it names; the others count nothing against 0.
  int sum = 0, total = 0;
  std::array<int, 4> targets{};
  for (std::size_t k = 0; k < cantidadesNuevas.size(); ++k) {
    targets[k] = Target(k);
    const int held = xray ? xray->Cantidades[k] : 0;
    // Capped at the target so that spare pieces of one kind can't stand in for another. With
    // targets of 5 each and 9, 2, 5 and 0 held, the sum is 5 + 2 + 5 + 0 = 12 of 20 and the bar
    // fills to 0.6.
    cantidadesNuevas[k] = held > targets[k] ? targets[k] : held;
    sum += cantidadesNuevas[k];
    total += targets[k];
  }
  SetLine(cantidadTotal, OfLine(sum, total));
  // Guards the division below, and also the claim: with no targets, 0 of 0 would otherwise pass as
  // complete.
  const bool progress = total > 0;
  if (!progress) engine::Log::Warning("event panel: the pieces' targets sum to 0; no progress is shown");
  const float fill = progress ? static_cast<float>(sum) / static_cast<float>(total) : 0.0f;
  if (engine::Image* bar = imgLoadingFill.Get()) bar->SetFillAmount(fill);
  const std::array<engine::Ref<engine::GameObject>*, 4> lines = {&cantidadUno, &cantidadDos, &cantidadTres,
                                                                 &cantidadCuatro};
  // The piece lines show the count held without the cap, so 9 held against 5 reads "9 of 5" while
  // the total counts 5.
  for (std::size_t k = 0; k < lines.size(); ++k)
    SetLine(*lines[k], OfLine(xray ? xray->Cantidades[k] : 0, targets[k]));
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* desc = Desc.Get()) {
    desc->SetText(lang.getString("label_desc_biy"));
    if (auto* rect = desc->gameObject().GetComponent<engine::RectTransform>()) {
      rect->transform().SetLocalPosition({-49.4f, -284, 0});
      rect->SetSizeDelta({365.7395f, 37.78054f});
    }
  }
  if (engine::Text* goal = DescGoal.Get()) goal->SetText(lang.getString("label_claimed_biy"));
  if (engine::Text* caption = ClaimT.Get()) caption->SetText(lang.getString("label_claim_biy"));

  const auto showClaim = [&](bool shown) {
    if (claim) claim->gameObject().SetActive(shown);
  };
  const auto showGoal = [&](bool shown) {
    if (engine::Text* goal = DescGoal.Get()) goal->gameObject().SetActive(shown);
  };
  showClaim(true);
  showGoal(false);
  ShowChild("BuyButton", true);
  ShowChild("FondoGBuy", true);
  ShowChild("ImageBIYL", true);

  const DataInicialization* data = HouseData(*this);
  const GameManager& gm = GameManager::Current();
  // Without house data the reward counts as not yet won.
  const bool won = data && data->Progreso.RewardItem;
  const bool closed = gm.RewardItemEnabled;
  const int pieces = xray ? xray->Piezas : 0;
  const bool needed = pieces >= gm.numItemsForReward;
  // The order of the branches matters when the reward is won and the event closed: with enough
  // pieces for numItemsForReward the closed look wins, with fewer the claimed look does. If no
  // branch applies, the claim button stays visible but disabled.
  if (progress && sum >= total && needed && !won && !closed) {
    if (claim) claim->SetInteractable(true);
  } else if (won && (!needed || !closed)) {
    showClaim(false);
    ShowChild("ImageBIYL", false);
    showGoal(true);
    if (engine::Image* bar = imgLoadingFill.Get()) bar->SetFillAmount(1);
  } else if (closed) {
    showClaim(false);
    showGoal(true);
    if (engine::Text* goal = DescGoal.Get()) goal->SetText("Soon!");
    ShowChild("BuyButton", false);
    ShowChild("ImageBIYL", false);
  }
  // A reward list without an item to draw or a short piece list has nothing to claim or buy.
  const bool purchasable = ParseCommaList(DataTables::Current().rwItemX, "reward list").size() >= 2;
  // BuyItem never draws the list's first entry, so a list of one has nothing to sell.
  if (!purchasable) ShowChild("BuyButton", false);
  if (!purchasable || !xray || xray->rwItemXE.size() < 4) showClaim(false);
}

// Looks the XRay up afresh instead of using the member, so it also works before start() has run.
// Each check runs only if the saved tree has its key.
void PanelBIY::Checando() {
  const DataInicialization* data = HouseData(*this);
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  XRay* checks = runtime() ? runtime()->FindObjectOfType<XRay>() : nullptr;
  if (!data || !checks) return;
  // Rooms numbered 50 and above skip both checks; with no room service the room counts as
  // ordinary.
  const bool ordinary = !room || room->ActualRoom() < 50;
  const nlohmann::json& tree = checks->savedTree;
  if (ordinary && tree.is_object() && tree.contains("IDRewardItem")) checks->AnalizaRewardItem();
  if (ordinary && tree.is_object() && tree.contains("RewardItem")) checks->ChecandoPiezas();
}

void PanelBIY::DesImgBloq() {
  if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) gifts->SwitchImagenBloqueadora(false);
}

// Sets the claimed look by hand, without a refill through IniciarPanel, and leaves the save to the
// coroutine.
void PanelBIY::Claim() {
  if (engine::Button* claim = ClaimButton.Get()) claim->gameObject().SetActive(false);
  if (engine::Text* goal = DescGoal.Get()) goal->gameObject().SetActive(true);
  ShowChild("ImageBIYL", false);
  if (XRay* checks = xray ? xray : runtime()->FindObjectOfType<XRay>())
    checks->InitCheckerTesoroRewardItem(false);
  if (engine::Image* bar = imgLoadingFill.Get()) bar->SetFillAmount(1);
  StartCoroutine(ClaimAndSave());
}

engine::Task PanelBIY::ClaimAndSave() {
  co_await engine::WaitForSeconds(kSaveDelay);
  // The house is looked up after the wait, not before, because it may have gone in the meantime;
  // then nothing is saved.
  if (DataInicialization* data = HouseData(*this)) data->Guardar();
}

void PanelBIY::BuyItem() {
  engine::GameObject* panel = panelCompraBIY.Get();
  buyBIY* purchase = panel ? panel->GetComponent<buyBIY>() : nullptr;
  if (!purchase) return;
  // Called directly so that the panel's references are set before EstadoPanelCompra uses them,
  // whether or not the panel has been started yet.
  purchase->start();
  rwItemX = ParseCommaList(DataTables::Current().rwItemX, "reward list");
  if (rwItemX.size() < 2) {
    engine::Log::Warning("event panel: the reward list holds no item to buy");
    return;
  }
  // The draw starts at index 1; for a list of two both bounds are 1. The size check above keeps
  // the upper bound from falling below the lower.
  itemAComprar = rwItemX[static_cast<std::size_t>(randomRange(1, static_cast<int>(rwItemX.size()) - 1))];
  // Has to be set before the panel opens, since EstadoPanelCompra reads it to choose the icon and
  // the question.
  purchase->purchasingItem = itemAComprar;
  purchase->EstadoPanelCompra(true);
  gameObject().SetActive(false);
}

// May run more than once, as BuyItem calls it for every offer. A blocker that is already set is
// kept.
void buyBIY::start() {  // NOLINT(bugprone-virtual-near-miss)
  panelCompra = &gameObject();
  if (engine::Transform* icon = transform().Find("Icono")) itemIcon = &icon->gameObject();
  if (engine::Transform* text = transform().Find("Descripcion"))
    textoCompra = text->gameObject().GetComponent<engine::Text>();
  if (!imagenBloqueo) imagenBloqueo = CanvasChild(runtime(), "ImagenBloqueadoraParaPopUps");
}

// Opening also refills the icon and question from purchasingItem; closing only hides the panel and
// its blocker.
void buyBIY::EstadoPanelCompra(bool _estado) {
  Show(panelCompra, _estado);
  Show(imagenBloqueo, _estado);
  if (!_estado) return;
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(purchasingItem);
  if (!item) {
    engine::Log::Warning("event purchase: item " + std::to_string(purchasingItem) +
                         " is not in the catalogue");
    return;
  }
  // The template's ObjetoInfo gives the icon's size and preferred sprite. Without it the icon
  // keeps its size and shows the item's own sprite.
  if (engine::GameObject* icon = itemIcon.Get()) {
    const engine::GameObject* root = item->ObjetoRoot();
    const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
    if (auto* rect = icon->GetComponent<engine::RectTransform>(); rect && info)
      rect->SetSizeDelta(
          {static_cast<float>(info->medidaIconoCompraX), static_cast<float>(info->medidaIconoCompraY)});
    if (auto* image = icon->GetComponent<engine::Image>())
      image->SetSprite(info && info->spriteItem ? info->spriteItem : item->Sprite);
  }
  engine::Text* question = textoCompra.Get();
  if (!question) return;
  const bool arabic = CurrentLanguage::Get() == "Arabic";
  ui::InicializarTextoMultilinea(*question, arabic, !arabic, false);
  if (auto text = HomePurchaseQuestion(Lenguajes::lenguaje(), item->Name, item->Cost, PurchaseMode::kCookie))
    question->SetText(*text);
}

// Opens the not-enough panel first, then closes this one and the shop panels. The gift manager's
// blocker is turned on last, after every call here that hides something.
void buyBIY::NotEnough() {
  CookiePurchaseController* home = SceneManager(*this, &ScriptManager::cookiePurchaseController);
  if (home) {
    Show(home->imagenBloqueo, true);
    home->EstadoPanelGalletasInsuficientes(true);
  }
  EstadoPanelCompra(false);
  CoinPurchase* shop = SceneManager(*this, &ScriptManager::coinPurchase);
  if (shop) Show(shop->panelCompraBloqueo, false);
  if (Rewards* rewards = SceneManager(*this, &ScriptManager::rewards)) rewards->EstadoPanelRewards(false);
  if (shop) shop->EstadoPanelDailyShop(false);
  if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) Show(gifts->imagenBloqueadora, true);
}

void buyBIY::Comprar() {
  DataInicialization* data = HouseData(*this);
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(purchasingItem);
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  // All three are checked before anything changes, so a purchase that can't go through leaves the
  // save and the balance alone.
  if (!data || !item || !bag) {
    engine::Log::Warning("event purchase: item " + std::to_string(purchasingItem) + " cannot be bought here");
    EstadoPanelCompra(false);
    return;
  }
  // A balance equal to the cost is enough: 50 coins buy an item at 50 and leave 0, while 49 lead
  // to NotEnough.
  if (data->cookieCoins < item->Cost) return NotEnough();
  // These two items also unlock a place, so their flags are set before the saves below and are
  // stored with the purchase.
  if (item->ID == kPiezaJardin7) data->Jardin7 = true;
  if (item->ID == kPiezaRoom34) data->isRoom34Unlocked = true;
  const std::optional<std::string> label = GrantByInventoryKind(*bag, *item);
  if (label) data->GuardarJuego();
  data->cookieCoins -= item->Cost;
  AnnounceHomeGain(*this, label);
  data->GuardarJuego();
  // Refreshed after the coins are taken, so the display shows the new balance.
  data->ActualizaStatsUI();
  EstadoPanelCompra(false);
}

}  // namespace game
