// The content version record as the set-up scene reads it, and the data-version rule of the cache.
#include "game/items/catalogue/version_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/store/preference_store.h"
#include "game/core/state/game_manager.h"

namespace game {
namespace {

// The record as the encrypter writes it, with every switch set.
const std::string kRecord =
    "gameversion:18|status:1|city:3|clothes:4|data:12|decoration:5|food:6|icons:7|materials:8|banner:9|"
    "dsi:591199|DailyShop:1|diprc:25|dsi0:591038|dsi2:590257|dsi3:590149|getTimeFromServer:True|"
    "accountLogout:false|dipz:30335|dwPE:30337|di0Enabled:True|di1Enabled:FALSE|di2Enabled: true |"
    "di3Enabled:True|RewardItemEnabled:False|numItemsForReward:4|desierto:True|oceano:False|nubes:True";

// Replaces the value after the first occurrence of `key`, up to the next bar or, for the last
// pair, to the end. The key must be present and include its colon, which keeps "dsi:" apart from
// "dsi0:". With "status:" and "0", "status:1" becomes "status:0".
std::string With(std::string record, const std::string& key, const std::string& value) {
  const std::size_t at = record.find(key) + key.size();
  return record.replace(at, record.find('|', at) - at, value);
}

class VersionRecordTest : public ::testing::Test {
 protected:
  GameManager manager;
};

// Several keys land in members of another name: "data" in bundleVersion, kept as text, "dipz" in
// dwPz, "diprc" in dsIP and "accountLogout" in canLogOut. The switches are read without regard to
// case, as "True", "FALSE" and " true " show.
TEST_F(VersionRecordTest, AWellFormedRecordSetsEverySwitch) {
  const VersionRecordReading reading = ReadVersionRecord(kRecord, manager);
  EXPECT_TRUE(reading.Ok());
  EXPECT_FALSE(reading.maintenance);
  EXPECT_EQ(manager.bundleVersion, "12");
  EXPECT_EQ(manager.dailyItem, 591199);
  EXPECT_EQ(manager.dwPz, 30335);
  EXPECT_EQ(manager.dwPE, 30337);
  EXPECT_EQ(manager.dsIP, 25);
  EXPECT_EQ(manager.numItemsForReward, 4);
  EXPECT_TRUE(manager.di0Enabled);
  EXPECT_FALSE(manager.di1Enabled);
  EXPECT_TRUE(manager.di2Enabled);  // blanks around a switch are fine
  EXPECT_TRUE(manager.di3Enabled);
  EXPECT_FALSE(manager.RewardItemEnabled);
  EXPECT_TRUE(manager.getTimeFromServer);
  EXPECT_FALSE(manager.canLogOut);
  EXPECT_TRUE(manager.desierto);
  EXPECT_FALSE(manager.oceano);
  EXPECT_TRUE(manager.nubes);
}

// A value counts only if the whole of it is an integer that fits; otherwise it reads as 0 and the
// record is still Ok. So "12x" gives 0 and not 12, and 99999999999 gives 0 and not a clipped
// number.
TEST_F(VersionRecordTest, IntegersAreLenient) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {{"591199", 591199}, {"abc", 0}, {"", 0}, {"12x", 0}, {"99999999999", 0}, {"-3", -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The value set beforehand shows that a bad text really writes 0 and does not leave the old
    // number standing.
    manager.dailyItem = 77;
    EXPECT_TRUE(ReadVersionRecord(With(kRecord, "dsi:", c.value), manager).Ok());
    EXPECT_EQ(manager.dailyItem, c.expected);
  }
  // The encrypter never writes "diprc0:": its price reads as 0.
  manager.dsIP0 = 5;
  ReadVersionRecord(kRecord, manager);
  EXPECT_EQ(manager.dsIP0, 0);
}

TEST_F(VersionRecordTest, ABadSwitchStopsTheReadingWhereItStands) {
  for (const char* value : {"yes", "1", "", "Tru"}) {
    SCOPED_TRACE(value);
    // A new manager for each value keeps the switches of one round from showing in the next.
    GameManager fresh;
    const VersionRecordReading reading = ReadVersionRecord(With(kRecord, "accountLogout:", value), fresh);
    EXPECT_EQ(reading.badKey, "accountLogout:");
    EXPECT_TRUE(fresh.getTimeFromServer);  // read before the bad switch
    EXPECT_FALSE(fresh.desierto);          // after it: untouched
  }
  std::string missing = kRecord;
  // "nubes" is the last pair, so cutting from its bar to the end removes it alone. A missing
  // switch is reported just like an unreadable one.
  missing.erase(missing.find("|nubes:"));
  EXPECT_EQ(ReadVersionRecord(missing, manager).badKey, "nubes:");
}

// Maintenance is a state and not an error: Ok stays true, and the reading goes on to the last
// switch, "nubes".
TEST_F(VersionRecordTest, MaintenanceStillSetsTheSwitchesBeforeIt) {
  const VersionRecordReading reading = ReadVersionRecord(With(kRecord, "status:", "0"), manager);
  EXPECT_TRUE(reading.maintenance);
  EXPECT_TRUE(reading.Ok());
  EXPECT_EQ(manager.dailyItem, 591199);
  EXPECT_TRUE(manager.nubes);
  // The status is compared as text: "00" has the value zero but does not mean maintenance.
  EXPECT_FALSE(ReadVersionRecord(With(kRecord, "status:", "00"), manager).maintenance);
}

// Unlike the lenient integers above, a malformed, empty or absent version gives nullopt and never
// 0, so the caller can tell "no version" from a number.
TEST_F(VersionRecordTest, PackageVersionsAreStrict) {
  EXPECT_EQ(PackageVersion(kRecord, "banner:"), 9);
  EXPECT_EQ(PackageVersion(kRecord, "materials:"), 8);
  EXPECT_EQ(PackageVersion(With(kRecord, "city:", "3a"), "city:"), std::nullopt);
  EXPECT_EQ(PackageVersion(With(kRecord, "city:", ""), "city:"), std::nullopt);
  EXPECT_EQ(PackageVersion("data:1", "city:"), std::nullopt);
}

class ThemeVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the run's seed go into the folder name, so tests do not share a store.
    folder_ = std::filesystem::temp_directory_path() /
              ("theme-version-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an earlier run could hold a stored version, and the first step below would then
    // no longer be a first run.
    std::filesystem::remove_all(folder_);
    prefs_.emplace(folder_ / "prefs.db");
  }
  void TearDown() override {
    // The store is closed before its folder is deleted, since some platforms refuse to remove a
    // file that is still open.
    prefs_.reset();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::optional<engine::PreferenceStore> prefs_;
};

// All steps share one store, so their order matters: 13 is refused only because 15 was stored
// before it, and 16 is then measured against 15 and not 13.
TEST_F(ThemeVersionTest, TheStoredNumberOnlyRises) {
  const struct {
    int dataVersion;
    bool clears;
    int stored;
  } steps[] = {
      {12, true, 12},   // first run: stored, cache cleared once
      {12, false, 12},  // unchanged
      {15, true, 15},   // raised
      {13, false, 15},  // lower: nothing changes
      {16, true, 16},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.dataVersion);
    // The result says whether the cache is to be cleared, which happens exactly when the stored
    // number rises.
    EXPECT_EQ(ApplyThemeVersion(step.dataVersion, *prefs_), step.clears);
    EXPECT_EQ(prefs_->GetInt(kThemeVersionKey), step.stored);
  }
}

}  // namespace
}  // namespace game
