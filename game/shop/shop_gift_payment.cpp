/*
 * Carries out a gift purchase on top of the ordinary buy panel and its shop floor. The getters
 * read the pending purchase from the panel, Pay charges it and remembers the amount and currency,
 * and ShowDiscount and Refund work from that memory, so they belong after Pay. The panel and floor
 * are references that may be empty, and each method then does nothing or returns a neutral value.
 */
#include "game/shop/shop_gift_payment.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/sonidos.h"
#include "game/online/social/shop_friends.h"
#include "game/shop/buy_controller.h"
#include "game/shop/load_shop.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Offers this object under the ShopGiftPurchase interface, so users of the service need not know
// this class.
void ShopGiftPayment::Awake() {
  engine::OfferService<ShopGiftPurchase>(*this);
}

int ShopGiftPayment::Quantity() const {
  return buy ? buy->maximumQuantity : 0;
}
int ShopGiftPayment::Total() const {
  return buy ? buy->costoObtenidoDeCompra : 0;
}
std::string ShopGiftPayment::ItemName() const {
  return buy ? buy->nombreObtenido : std::string();
}
bool ShopGiftPayment::StarCoins() const {
  return buy && buy->esDePaga;
}
// Follows the currency of the pending purchase, so the result compares directly with Total.
int ShopGiftPayment::Balance() const {
  if (!shop) return 0;
  return StarCoins() ? shop->bc : shop->gc;
}

// A star-coin gift counts one purchase whatever the quantity; a coin gift none.
void ShopGiftPayment::Pay() {
  BuyController* panel = buy.Get();
  if (!panel || !shop) return;
  GameManager& gm = GameManager::Current();
  // Amount and currency are copied before the purchase is cancelled below, because the discount
  // text and any later refund need them.
  paidTotal_ = panel->costoObtenidoDeCompra;
  paidInStars_ = panel->esDePaga;
  panel->StartCoroutine(paidInStars_ ? panel->RestaBC() : panel->RestaCoins());
  if (paidInStars_) gm.itemsComprados += 1;
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoComprar();
  panel->CancelaCompra();
  Write(paidInStars_ ? panel->descuentoPremium : panel->descuentoCoins, "-" + std::to_string(paidTotal_));
  gm.xpearned += panel->maximumQuantity;
  Write(panel->pointsOBJ, "+" + std::to_string(gm.xpearned));
  shop->UpdateShopBalances();
}

void ShopGiftPayment::ShowDiscount() {
  if (BuyController* panel = buy.Get())
    panel->StartCoroutine(paidInStars_ ? panel->TextoDescuentoPremium() : panel->TextoDescuentoCoins());
}

// Charges nothing; it only swaps the three buy panels for the not-enough panel and keeps the
// blocking image up behind it.
void ShopGiftPayment::ShowNotEnough() {
  BuyController* panel = buy.Get();
  if (!panel) return;
  Show(panel->buyPanel, false);
  Show(panel->buyPanelWings, false);
  Show(panel->buyPanelCustomShirt, false);
  Show(panel->panelMonedasInsuficientes, true);
  panel->InitLenguajePanelMonedasIsuficientes();
  Show(panel->imagenBloqueo, true);
}

void ShopGiftPayment::CloseCustomShirtPanel() {
  if (BuyController* panel = buy.Get()) panel->ActivaCustomShirtPanel(false);
}

void ShopGiftPayment::Refund() {
  LoadShop* floor = shop.Get();
  if (!floor) return;
  (paidInStars_ ? floor->bc : floor->gc) += paidTotal_;
  // Clearing the amount makes a repeated refund harmless: after paying 300, the first call returns
  // 300 and a second adds 0.
  paidTotal_ = 0;
  floor->UpdateShopBalances();
}

// False means either that the floor is gone or that ExitShop reported failure; the caller cannot
// tell which.
bool ShopGiftPayment::CommitFloor() {
  LoadShop* floor = shop.Get();
  return floor && floor->ExitShop();
}

// Beside the buy panel's own operations: it hands over to the gift purchase of the floor.
void BuyController::ComprarComoRegalo() {
  if (engine::Runtime* world = runtime())
    if (ShopFriends* friends = world->FindObjectOfType<ShopFriends>()) friends->ActivaPanelAmigosRegalos();
  Show(buyPanel, false);
  Show(buyPanelWings, false);
  Show(imagenBloqueo, false);
  GameManager::Current().giftingActivado = true;
}

}  // namespace game
