#include "game/shop/cookie_purchase_controller.h"

#include "game/core/state/script_manager.h"

namespace game {

void CookiePurchaseController::Register() {
  ScriptManager::RegisterManager<CookiePurchaseController>("cookiePurchaseController",
                                                           &ScriptManager::cookiePurchaseController);
}

void CookiePurchaseController::EstadoPanelCompra(bool estado) {
  if (engine::GameObject* panel = panelCompra.Get()) panel->SetActive(estado);
  if (engine::GameObject* blocker = imagenBloqueadora.Get()) blocker->SetActive(estado);
}

}  // namespace game
