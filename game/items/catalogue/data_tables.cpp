// Reading the data tables, each under its key (the volcano pair under the second one, the prizes plain).
#include "game/items/catalogue/data_tables.h"

#include <array>

#include "engine/base/log.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/run_state.h"

namespace game {
namespace {

// Fills the text fields of the current DataTables object from the package's files, following a
// fixed table. Each row ties a file name to the field it fills and to the way its text is opened,
// so Read is a single loop: fetch the file, decrypt or copy it, store it. DataTables::Current
// takes the object from the run state, for Read as for those who use the texts later, so Read has
// to come before they do.
enum class Cipher { kDataKey, kSecondKey, kPlain };

// The field is a pointer to member, so a row holds no address of a DataTables object and works
// with whichever one Current() gives.
struct Table {
  const char* file;
  std::string DataTables::*field;
  Cipher cipher;
};

const std::array<Table, 40>& Tables() {
  using D = DataTables;
  // The size and the rows have to change together: a size above the row count would still compile
  // and leave a last row with a null file name, which Read cannot turn into the reader's
  // std::string.
  static const std::array<Table, 40> tables = {{
      {"fishing.txt", &D::peces, Cipher::kDataKey},
      {"lostForest.txt", &D::tesoros, Cipher::kDataKey},
      {"lostForestToCheck.txt", &D::tesorosToCheck, Cipher::kDataKey},
      {"ancientEgypt.txt", &D::tesorosEgypt, Cipher::kDataKey},
      {"ancientEgyptToCheck.txt", &D::tesorosEgyptToCheck, Cipher::kDataKey},
      {"deepOcean.txt", &D::tesorosDeepOcean, Cipher::kDataKey},
      {"deepOceanToCheck.txt", &D::tesorosDeepOceanToCheck, Cipher::kDataKey},
      {"cloudLand.txt", &D::tesorosCloudLand, Cipher::kDataKey},
      {"cloudLandToCheck.txt", &D::tesorosCloudLandToCheck, Cipher::kDataKey},
      {"rwItemX.txt", &D::rwItemX, Cipher::kDataKey},
      {"rwItemXE.txt", &D::rwItemXE, Cipher::kDataKey},
      {"Poop.txt", &D::Poop, Cipher::kDataKey},
      {"volcano.txt", &D::tesorosVolcano, Cipher::kSecondKey},
      {"volcanoToCheck.txt", &D::tesorosVolcanoToCheck, Cipher::kSecondKey},
      {"food_shop.txt", &D::foodShop_config, Cipher::kDataKey},
      {"food2nd_shop.txt", &D::foodShop2_config, Cipher::kDataKey},
      {"toys_shop.txt", &D::toyShop_config, Cipher::kDataKey},
      {"toys2nd_shop.txt", &D::toyShop2_config, Cipher::kDataKey},
      {"toys3rd_shop.txt", &D::toyShop3_config, Cipher::kDataKey},
      {"toys4th_shop.txt", &D::toyShop4_config, Cipher::kDataKey},
      {"clothes_shop.txt", &D::clothesShop_config, Cipher::kDataKey},
      {"clothes2nd_shop.txt", &D::clothesShop2_config, Cipher::kDataKey},
      {"clothes3rd_shop.txt", &D::clothesShop3_config, Cipher::kDataKey},
      {"clothes4th_shop.txt", &D::clothesShop4_config, Cipher::kDataKey},
      {"itembankshop_shop.txt", &D::ItemBankShop_config, Cipher::kDataKey},
      {"diy_shop.txt", &D::diyShop_config, Cipher::kDataKey},
      {"diy2nd_shop.txt", &D::diyShop2_config, Cipher::kDataKey},
      {"diy3rd_shop.txt", &D::diyShop3_config, Cipher::kDataKey},
      {"diy4th_shop.txt", &D::diyShop4_config, Cipher::kDataKey},
      {"furniture_shop.txt", &D::furnitureShop_config, Cipher::kDataKey},
      {"furniture2nd_shop.txt", &D::furnitureShop2_config, Cipher::kDataKey},
      {"furniture3rd_shop.txt", &D::furnitureShop3_config, Cipher::kDataKey},
      {"furniture4th_shop.txt", &D::furnitureShop4_config, Cipher::kDataKey},
      {"garden_shop.txt", &D::gardenShop_config, Cipher::kDataKey},
      {"garden2nd_shop.txt", &D::gardenShop2_config, Cipher::kDataKey},
      {"garden3rd_shop.txt", &D::gardenShop3_config, Cipher::kDataKey},
      {"garden4th_shop.txt", &D::gardenShop4_config, Cipher::kDataKey},
      {"magic_shop.txt", &D::magicShop_config, Cipher::kDataKey},
      {"magic2nd_shop.txt", &D::magicShop2_config, Cipher::kDataKey},
      {"regalos.txt", &D::regalos, Cipher::kPlain},
  }};
  return tables;
}

}  // namespace

bool DataTables::Read(const FileReader& readFile, const std::string& dataKey,
                      const std::string& secondDataKey) {
  bool complete = true;
  // Each key is set up once and serves all its tables, instead of once per file.
  const HexTextKey first(dataKey), second(secondDataKey);
  DataTables& kept = Current();
  for (const Table& table : Tables()) {
    std::string& field = kept.*table.field;
    auto text = readFile(table.file);
    if (!text) {
      engine::Log::Error(std::string("the data package has no table \"") + table.file + "\"");
      // Keeps a repeated Read from leaving the text of an earlier one behind. The loop goes on, so
      // a missing file costs only its own table.
      field.clear();
      complete = false;
      continue;
    }
    // There is no default: a new Cipher value needs its own case, or its fields would keep
    // whatever they held before.
    switch (table.cipher) {
      case Cipher::kPlain:
        field = *text;
        break;
      case Cipher::kDataKey:
        field = first.Decrypt(*text);
        break;
      case Cipher::kSecondKey:
        field = second.Decrypt(*text);
        break;
    }
  }
  return complete;
}

DataTables& DataTables::Current() {
  // The run state holds the object; nothing is stored here, so each call asks the state that is
  // current.
  return RunState::Current().Get<DataTables>();
}

}  // namespace game
