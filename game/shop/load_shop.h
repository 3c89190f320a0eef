// A shop floor's controller: the floor built from its downloaded layout, the save read by the floor
// itself, the two balances kept on the floor while the player shops, and the commit of the visit (the
// balances, the buy queue and its counters) back into the save text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/buy_queue.h"
#include "game/core/state/save_data.h"
#include "game/core/state/shop_data.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NextScene;
class ScriptManager;

// A balance as the header shows it: "{0:n0}" in the device's number format.
std::string GroupedFigure(std::int32_t value);

// On the two price-tag templates: true on the star-coin one (the layout tool writes it as `tagsType`).
class PriceTag : public engine::Behaviour {
 public:
  bool type = false;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// A control that loads the city directly; the floor's visit is committed first.
class ShopController : public engine::Behaviour {
 public:
  void GoToCity();
};

class LoadShop : public engine::Behaviour {
 public:
  static constexpr int kItemLayer = 8;  // what the buy panel's tap test hits

  // The layout this floor placed, and the save as the floor read it.
  SHOPDATA itemData;
  nlohmann::json userData;
  engine::Ref<ScriptManager> scriptManager;
  std::string tiendaACargar;  // one of the 25 layout names
  // The star-coin and coin price-tag templates; child 1 of each carries the price.
  engine::Ref<engine::GameObject> pricetbc, pricetgc;
  SAVEDATA Progreso;
  std::string jsonString;
  std::int32_t gc = 0;  // the floor's coins
  std::int32_t bc = 0;  // the floor's star coins
  engine::Ref<engine::Text> txt_gc, txt_bc, txt_gcs, txt_bcs;
  engine::Ref<NextScene> loadingManager;

  // Floor start: the save read, the balances and the queue rebuilt, the placing task begun.
  void Start() override;

  // "{0:n0}" of gc and bc into the header figures and their shadows.
  void UpdateShopBalances();
  // The commit of the visit; false (logged) when nothing could be stored, so the player stays.
  bool ExitShop();
  // The balances only; the queue and its counters stay as they are, in memory and in the save.
  bool Save();
  // What the visit bought so far written into the save at once, the visit still open: a purchase the
  // header shows as paid outlives the game closed on the floor. The floor's record and the house's live
  // balance wait for the commit.
  bool SavePurchases();
  // The city by the loading scene, with the pet's greeting flags of a return; it does not commit.
  void GoToCity();
  // The city button: the commit, then GoToCity; the player stays when the commit fails.
  void ExitToCity();

  // Every component but the transform, the sprite renderer, ObjetoInfo, the box collider, the four
  // garment measures and the animator (the object's own; its children keep theirs).
  static void DestroyAllComponent1(engine::GameObject& object);
  // One frame after the start: the layout's items, price tags and camera limits.
  engine::Task InicializaObjetosEnTienda();

  // The floor read a save it can write back.
  bool saveRead() const { return saveRead_; }

 private:
  bool ReadSave();
  void RebuildQueue();
  // `commit` false writes the save text alone: the floor's record and the live balance stay as they were.
  bool Store(bool withQueue, bool commit = true);
  void PlaceItems(engine::GameObject& container);
  void PlaceTags();
  void SetCameraLimits();

  bool saveRead_ = false;
  // What earlier commits of this visit stored and the static queue no longer holds.
  std::vector<BuyQueue> committedQueue_;
  std::int32_t committedBought_ = 0, committedXp_ = 0;
};

}  // namespace game
