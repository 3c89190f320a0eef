// The shops and rewards: the 25 shop floors with their controller, lift, buy panel and keepers, the
// reward popup, the sell manager, the cookie-coin purchase panel and the piece checks.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/shop/biy_panel.h"
#include "game/shop/buy_controller.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/daily_ad_reward.h"
#include "game/shop/fortune_wheel.h"
#include "game/shop/limited_items.h"
#include "game/shop/load_shop.h"
#include "game/shop/load_shop_floors.h"
#include "game/shop/local_ad_clip.h"
#include "game/shop/prize_objects.h"
#include "game/shop/purchase_pictures.h"
#include "game/shop/rewards.h"
#include "game/shop/selling.h"
#include "game/shop/shop_floor_scene.h"
#include "game/shop/shopkeepers.h"
#include "game/shop/xray.h"

namespace game {
namespace {

// Gives the registry each component type together with the text that names it. The text is
// separate from the C++ identifier, so renaming a class leaves its registered name alone, and
// changing the text affects anything that looks the component up by it.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Selling>("Selling");
  registry.Register<SumaCoinsGO>("SumaCoinsGO");
  registry.Register<CookiePurchaseController>("CookiePurchaseController");
  registry.Register<XRay>("XRay");
  registry.Register<SantaButton>("SantaButton");
  registry.Register<SantaLetter>("SantaLetter");
  registry.Register<BIYCantidad>("BIYCantidad");
  registry.Register<PanelBIY>("PanelBIY");
  registry.Register<buyBIY>("buyBIY");
  registry.Register<LoadShop>("LoadShop");
  registry.Register<PriceTag>("PriceTag");
  registry.Register<ShopController>("ShopController");
  registry.Register<LoadShopFloors>("LoadShopFloors");
  registry.Register<BuyController>("BuyController");
  registry.Register<PurchasedItemPicture>("PurchasedItemPicture");
  registry.Register<Rewards>("Rewards");
  registry.Register<MysteryBox>("MysteryBox");
  registry.Register<CoinBag>("CoinBag");
  registry.Register<PremiumBag>("PremiumBag");
  registry.Register<Bundle>("Bundle");
  registry.Register<CoinLerp>("CoinLerp");
  registry.Register<CustomMachine>("CustomMachine");
  registry.Register<CoinPurchase>("CoinPurchase");
  registry.Register<DailyShop>("DailyShop");
  registry.Register<DailyWheel>("DailyWheel");
  // Takes no registry argument, unlike the calls around it, so the prize kinds do not pass through
  // the parameter of this function.
  RegisterPrizeKinds();
  registry.Register<FortuneWheelManagerX>("FortuneWheelManagerX");
  registry.Register<DailyAdReward>("DailyAdReward");
  registry.Register<AdRewardButton>("AdRewardButton");
  registry.Register<AdClipPlayer>("AdClipPlayer");
  registry.Register<LimitedItemsShop>("LimitedItemsShop");
  registry.Register<LimitedItemsCountdown>("LimitedItemsCountdown");
  registry.Register<LimitedItemsTag>("LimitedItemsTag");
  // Adds nine more components: the seven line classes, the bubble's switch and the floating
  // keeper. They are listed beside their code, so a new shop's line class is added there and not
  // here.
  RegisterShopkeepers(registry);
}

// A second step beside the component registration: all six classes here are also registered as
// components above, and this calls the static Register of each. Doing one step does not do the
// other, so a new manager that is also a component needs an entry in both functions.
void RegisterManagers() {
  Selling::Register();
  CookiePurchaseController::Register();
  CoinPurchase::Register();
  DailyWheel::Register();
  Rewards::Register();
  DailyAdReward::Register();
}

}  // namespace

const GameModule& ShopModule() {
  // Constant data with static storage, so the returned reference stays valid for the whole run and
  // every call yields the same record. The floors' scenes come from RegisterShopFloors, which is
  // handed over as a function and not called here.
  static constexpr GameModule module{.folder = "shop",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers,
                                     .registerScenes = RegisterShopFloors};
  return module;
}

}  // namespace game
