// The canvas of a house scene: header, dock, inventory bar, the room list and the panels.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CoinPurchase;
class CookiePurchaseController;
class GetGifts;
class RoomNavigation;
struct HouseScene;

// The scene managers the canvas wires its buttons and panels to.
struct HouseCanvasLinks {
  RoomNavigation& navigation;
  GetGifts& gifts;
  CookiePurchaseController& cookieOffer;
  CoinPurchase& dailyShop;
};

engine::GameObject& BuildHouseCanvas(engine::Scene& scene, const HouseScene& house,
                                     const HouseCanvasLinks& links);

}  // namespace game
