// The shops and rewards: the sell manager, the cookie-coin purchase panel and the piece checks.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/selling.h"
#include "game/shop/xray.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Selling>("Selling");
  registry.Register<CookiePurchaseController>("CookiePurchaseController");
  registry.Register<XRay>("XRay");
}

void RegisterManagers() {
  Selling::Register();
  CookiePurchaseController::Register();
}

}  // namespace

const GameModule& ShopModule() {
  static constexpr GameModule module{
      .folder = "shop", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
