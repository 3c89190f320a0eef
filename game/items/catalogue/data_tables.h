// The data tables of the data package: item lists of the minigames and rewards, and the shop layouts.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

// Text fields kept for the whole run (a part of the run state), read by the fishing spot, the dig areas, the
// collection checks, pet care, the shop floors and the seasonal letter.
struct DataTables {
  static DataTables& Current();

  std::string peces, tesoros, tesorosToCheck, tesorosEgypt, tesorosEgyptToCheck, tesorosDeepOcean,
      tesorosDeepOceanToCheck, tesorosCloudLand, tesorosCloudLandToCheck, rwItemX, rwItemXE, Poop,
      tesorosVolcano, tesorosVolcanoToCheck;
  std::string foodShop_config, foodShop2_config, toyShop_config, toyShop2_config, toyShop3_config,
      toyShop4_config, clothesShop_config, clothesShop2_config, clothesShop3_config, clothesShop4_config,
      ItemBankShop_config, diyShop_config, diyShop2_config, diyShop3_config, diyShop4_config,
      furnitureShop_config, furnitureShop2_config, furnitureShop3_config, furnitureShop4_config,
      gardenShop_config, gardenShop2_config, gardenShop3_config, gardenShop4_config, magicShop_config,
      magicShop2_config;
  std::string regalos;

  // Reads every table in order from the package's files. A missing file leaves its field empty and is
  // logged; `false` when any was missing.
  using FileReader = std::function<std::optional<std::string>(const std::string& name)>;
  static bool Read(const FileReader& readFile, const std::string& dataKey, const std::string& secondDataKey);
};

}  // namespace game
