// The operator's switches and the canonical number rule for the game version answer.
#include "server/lib/operator_settings.h"

#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server {
namespace {

// Checks which texts pass as a version number and that settings are kept in the database rather
// than in the object. Signs, spaces, exponents, leading zeros and a dot lacking digits on either
// side are refused.
TEST(OperatorSettingsTest, CanonicalDecimals) {
  for (const char* good : {"0", "7", "102.0", "103.25", "18"}) EXPECT_TRUE(IsCanonicalDecimal(good)) << good;
  for (const char* bad : {"", "07", "+7", " 7", "7 ", "1.", ".5", "1e3", "1.2.3", "-1", "1|2"}) {
    EXPECT_FALSE(IsCanonicalDecimal(bad)) << bad;
  }
}

TEST(OperatorSettingsTest, DefaultsThenStoredValuesSurviveReopening) {
  // Declared before the databases, so it is destroyed after them and the file outlives both.
  testing::TempFolder folder;
  {
    Database db(folder.Path() / "a.db");
    OperatorSettings settings(db);
    EXPECT_EQ(settings.GameVersion(), "102.0");
    EXPECT_FALSE(settings.Maintenance());
    EXPECT_FALSE(settings.UidRule());
    EXPECT_EQ(settings.TimeOffsetSeconds(), 0);
    EXPECT_THROW(settings.SetGameVersion("soon"), std::invalid_argument);
    settings.SetGameVersion("104.0");
    settings.SetMaintenance(true);
    settings.SetTimeOffsetSeconds(-3600);
  }
  // The first database was closed at the end of the block, so these values come from the file.
  Database db(folder.Path() / "a.db");
  OperatorSettings settings(db);
  EXPECT_EQ(settings.GameVersion(), "104.0");
  EXPECT_TRUE(settings.Maintenance());
  EXPECT_EQ(settings.TimeOffsetSeconds(), -3600);
}

}  // namespace
}  // namespace server
