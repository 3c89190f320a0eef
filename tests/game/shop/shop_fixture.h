// The game run headless with the built data package (catalogue and shop layouts) and the item packages
// loaded as the set-up scene leaves them, the sound manager on the kept object, and the steps a player
// takes on a shop floor: pan to an item, tap it, tap the panel's buttons, read the header.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/render_backend.h"
#include "game/core/state/buy_queue.h"
#include "game/core/state/save_data.h"
#include "tests/game/house/house_fixture.h"

namespace engine {
class AudioSource;
namespace assets {
class Package;
}  // namespace assets
}  // namespace engine

namespace game {

class BuyController;
class LoadShop;

inline constexpr int kOceanLamp = 139;  // 320 coins on "Furniture3rd"

class ShopFixture : public HouseFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The player's save with these balances; the live coins are the ones the house left (the same).
  static SAVEDATA Player(int coins, int starCoins);
  void StartWithSound(std::unique_ptr<engine::RenderBackend> backend = nullptr);
  // Opens a floor as the city or the lift does and lets its items be placed.
  void OpenFloor(std::string_view scene);
  bool ReachFloor(std::string_view scene);

  // The floor's copy of the item, or none.
  engine::GameObject* FloorItem(int id) const;
  // Holds the pan button until the camera stands over x (or at its limit).
  void PanTo(float x);
  // Presses and lets go on the item where it stands, as a finger would.
  void TapItem(int id);
  void TapWorld(engine::Vector2 world);

  // Focuses the named entry field, types the text into it and ends the edit.
  void Type(std::string_view field, std::string_view text);
  LoadShop& Shop() const;
  BuyController& Buy() const;
  std::string TextIn(std::string_view name) const;
  bool Shown(std::string_view name) const;
  // Silences the effects speaker; then whether an effect sounds on it.
  void SilenceEffects();
  bool EffectSounds();
  static std::vector<BuyQueue> StoredQueue() { return StoredRecord().itemsBought; }

 private:
  std::vector<std::shared_ptr<const engine::assets::Package>> packages_;
};

}  // namespace game
