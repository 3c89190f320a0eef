#include "game/shop/cookie_purchase_controller.h"

#include "engine/core/scene_services.h"
#include "game/core/state/script_manager.h"

namespace game {

void CookiePurchaseController::Register() {
  ScriptManager::RegisterManager<CookiePurchaseController>("cookiePurchaseController",
                                                           &ScriptManager::cookiePurchaseController);
}

void CookiePurchaseController::Awake() {
  engine::OfferService<PurchasePanel>(*this);
}

bool CookiePurchaseController::AbrePanelCompra(int item, bool anItem, bool machineItem) {
  if (!panelCompra) return false;
  purchasingItem = item;
  isAnItem = anItem;
  isMachineItem = machineItem;
  isDailyItem = false;
  isCookieItem = false;
  EstadoPanelCompra(true);
  return true;
}

void CookiePurchaseController::EstadoPanelCompra(bool estado) {
  if (engine::GameObject* panel = panelCompra.Get()) panel->SetActive(estado);
  if (engine::GameObject* blocker = imagenBloqueadora.Get()) blocker->SetActive(estado);
}

}  // namespace game
