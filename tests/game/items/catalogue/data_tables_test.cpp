// Data tables: each file under its own key, the prizes as plain text, missing files reported.
#include "game/items/catalogue/data_tables.h"
#include "game/registry/game_start.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/log.h"
#include "game/core/state/blowfish_hex_text.h"

namespace game {
namespace {

// The two keys differ, so a table decrypted with the other table's key would not come out as the
// text expected below.
const std::string kKey = "0123456789abcdef";
const std::string kVolcanoKey = "fedcba9876543210";

TEST(DataTablesTest, EachTableIsReadUnderItsKey) {
  // "regalos.txt" is stored unencrypted on purpose, and "lostForest.txt" is left out so that one
  // table is known to be missing.
  std::map<std::string, std::string> files = {
      {"fishing.txt", EncryptToHexText("1;2;3", kKey)},
      {"volcano.txt", EncryptToHexText("7;7;7;8", kVolcanoKey)},
      {"volcanoToCheck.txt", EncryptToHexText("7;8", kVolcanoKey)},
      {"regalos.txt", "1,2,3"},
      {"magic2nd_shop.txt", EncryptToHexText(R"({"itemsID":[]})", kKey)},
  };
  engine::LogCapture log;
  // The callback answers a missing file with nullopt instead of an empty text, which lets Read
  // tell the two apart.
  const bool complete = DataTables::Read(
      [&](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
      },
      kKey, kVolcanoKey);
  // A missing file makes the result false but does not stop the reading: the tables that were
  // found are still filled in, as the next checks show.
  EXPECT_FALSE(complete);
  EXPECT_EQ(DataTables::Current().peces, "1;2;3");
  EXPECT_EQ(DataTables::Current().tesorosVolcano, "7;7;7;8");
  EXPECT_EQ(DataTables::Current().tesorosVolcanoToCheck, "7;8");
  EXPECT_EQ(DataTables::Current().regalos, "1,2,3");
  EXPECT_EQ(DataTables::Current().magicShop2_config, R"({"itemsID":[]})");
  // The report names the missing file.
  EXPECT_TRUE(log.Contains("lostForest.txt"));
  ResetRunState();  // the tables belong to the run
  EXPECT_TRUE(DataTables::Current().peces.empty());
}

}  // namespace
}  // namespace game
