// A garden as the player meets it: a house scene of the game on a fixed device clock, the downloaded
// item packages and catalogue, and the reference server's network-time page on loopback, whose offset
// moves the network time on; with the bag's drags to carry a seed or a fertiliser onto a plot.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/math.h"
#include "engine/text/date_time_text.h"
#include "game/core/state/save_data.h"
#include "tests/game/house/house_fixture.h"

namespace server {
class PetHouseServer;
}

namespace game {

class DataInicialization;
class DirtPlot;

class GardenFixture : public HouseFixture {
 protected:
  static constexpr int kAppleSeed = 32000, kAppleTree = 32001, kApple = 32002, kCherrySeed = 32003,
                       kSunflowerSeed = 32009, kSunflower = 32010, kCarrotSeed = 32018, kCarrot = 32019,
                       kTreeFertiliser = 32100, kFlowerFertiliser = 32101, kVegetableFertiliser = 32102,
                       kAppleBonsai = 32030;

  GardenFixture();
  ~GardenFixture() override;
  void SetUp() override;
  void TearDown() override;

  // The device clock's start: 5 March 2024, 14:07:09, local time equal to universal time.
  static engine::text::LocalTime Now();
  static std::string TimeText(engine::text::LocalTime time);
  // A new pet's save with `bag` in the bag, one of each.
  static SAVEDATA PetWith(std::initializer_list<int> bag = {});
  // The friend's save the visit leaves for the visited scenes.
  static void Visit(const SAVEDATA& friendSave);
  // Plot `plot` of the record planted with `tree` at `planted` (its text), the fruit slots as given.
  static void Planted(SAVEDATA& save, int plot, int tree, engine::text::LocalTime planted,
                      std::vector<bool> fruit = std::vector<bool>(5, false));

  // The reference server's network time this far ahead of the device clock, or failing with a 500.
  void NetworkAhead(std::chrono::seconds ahead);
  void NetworkFailing(bool failing);
  // The page the gardens read: the reference server's (as set up), the house fixture's own (it counts
  // the reads), or a port nobody answers on.
  void UseServer();
  void UseTimePage();
  void NetworkGone();
  server::PetHouseServer& Server() const { return *server_; }

  // The game closed and started again on this device: a new run over the same stored save.
  void Restart();
  // Opens a garden scene and lets its restore and first frames run.
  void OpenGarden(std::string_view scene);
  DirtPlot* Plot(int plot) const;
  DataInicialization& Data() const;
  // The name of the picture on the plot's young plant ("Sprout", "PlantPhase2", "PlantPhase3"); empty when
  // it is hidden.
  std::string YoungLook(int plot) const;

  // The bag open in the edit mode; pulls one unit of `id` from its slot onto the plot and lets go.
  void OpenBag();
  void CarryOntoPlot(int id, int plot);
  engine::Vector2 ScreenOf(engine::Vector3 world) const;
  // The object at `path` under the first object named `parent` (inactive ones too), and a tap on the
  // middle of such a shown interface element.
  engine::GameObject* Under(std::string_view parent, std::string_view path) const;
  void TapUnder(std::string_view parent, std::string_view path);
  // A finger down and up at a world point.
  void TapWorld(engine::Vector3 world);
  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at, int frames = 2);
  void Release(engine::Vector2 at);
  int InBag(int id) const;
  // The first room item of item number `id`, or none.
  engine::GameObject* RoomItem(int id) const;
  int RoomItemCount() const;
  // A counter's trophies: each case's step brings the counter from count - 1 to count; the case's trophy
  // (0: none) lands in the bag and in a save made at once, and a step without a trophy saves nothing.
  void ExpectTrophyTiers(std::int32_t SAVEDATA::*stored, std::int32_t DataInicialization::*live,
                         void (*step)(DataInicialization&), std::initializer_list<int> trophies,
                         std::initializer_list<std::pair<int, int>> cases);

 private:
  static void LoadContent();
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread serving_;
  std::filesystem::path serverData_;
  int port_ = 0;
};

}  // namespace game
