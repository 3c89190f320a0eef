/*
 * Moves the player between shop floors by lift. A button's operation name is resolved to a floor,
 * the current visit is committed, and the floor's scene name goes into the next-scene holder
 * before the loader scene is loaded on top of the current one. Start has to find the holder and
 * the shop first, since without either of them a move returns false.
 */
#include "game/shop/load_shop_floors.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/shop/load_shop.h"
#include "game/shop/shop_floors.h"

namespace game {

void LoadShopFloors::Start() {
  loadingManager = NextScene::Find();
  if (engine::Runtime* world = runtime()) loadShop = world->FindObjectOfType<LoadShop>();
}

void LoadShopFloors::Activar() {
  if (engine::GameObject* panel = FloorShopPanel.Get()) panel->SetActive(true);
}

bool LoadShopFloors::GuardarAvance() {
  LoadShop* floor = loadShop.Get();
  return floor && floor->ExitShop();
}

bool LoadShopFloors::GoTo(std::string_view operation) {
  const ShopFloor* floor = FloorOfLiftOperation(operation);
  if (!floor) {
    engine::Log::Error("the lift has no button \"" + std::string(operation) + "\"");
    return false;
  }
  return GoTo(*floor);
}

bool LoadShopFloors::GoTo(const ShopFloor& floor) {
  NextScene* holder = loadingManager.Get();
  engine::Runtime* world = runtime();
  // Checked before the commit, so that a lift that cannot leave does not run ExitShop either.
  if (!holder || !world) {
    engine::Log::Error("the lift has no next-scene holder; the player stays");
    return false;
  }
  // Everything bought here is in the save text before the next floor reads it.
  if (!GuardarAvance()) return false;
  GameManager& gm = GameManager::Current();
  // A mystery floor skips the shopping sound and plays its own after the load request.
  if (!floor.mystery) gm.SonidoDeCompras();
  holder->nextScene = std::string(floor.scene);
  world->LoadScene(scenes::kSceneLoader, engine::LoadSceneMode::kAdditive);
  if (floor.mystery) gm.SonidoMystery();
  return true;
}

}  // namespace game
