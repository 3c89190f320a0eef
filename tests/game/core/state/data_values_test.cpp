// The scene constants: fixed kind names and reset time, the picture loads at start, scene fields.
#include "game/core/state/data_values.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

// Gives each test its own runtime, destroyed with the fixture after the test body, so components
// made in a test live until then.
class DataValuesTest : public ::testing::Test {
 protected:
  // The picture loader is set through a static call and outlives the test that set it. One test's
  // loader captures a local list by reference, so a later start that called it would write to a
  // destroyed list.
  void TearDown() override { DataValues::SetPictureLoader(nullptr); }
  engine::Runtime runtime;
};

TEST_F(DataValuesTest, KindNamesAndResetTimeAreFixed) {
  DataValues values;
  EXPECT_EQ(values.typeOfPony, "pony");
  EXPECT_EQ(values.typeOfBunny, "bunny");
  EXPECT_EQ(values.typeOfFishTank, "fishTank");
  EXPECT_EQ(values.typeOfCustomWig, "customWig");
  EXPECT_EQ(values.typeOfCustomShirt, "customShirt");
  // Rewraps the stored tick count as system time with no zone shift, so the GMT text shows exactly
  // the date and hour the field holds.
  EXPECT_EQ(engine::text::FormatHttpDate(std::chrono::sys_seconds{values.spawnResetTime.time_since_epoch()}),
            "Fri, 30 Apr 2010 00:00:00 GMT");
}

// Stand-ins told apart by address; the loads are never drawn here.
Picture Mark(int& mark) {
  // The picture owns only the small int, while its pointer shows the address of mark. Releasing it
  // therefore never frees mark, and the pointer may be compared but not dereferenced.
  return Picture(std::make_shared<int>(0), reinterpret_cast<engine::Sprite*>(&mark));
}

TEST_F(DataValuesTest, StartLoadsTheFishTankPicturesReplacingTheSceneOnes) {
  static int empty = 0;
  static int sceneSet = 0;
  std::vector<std::string> asked;
  DataValues::SetPictureLoader([&](std::string_view path) -> Picture {
    asked.emplace_back(path);
    // Only fishTankFull ends this way, so one load succeeds and one fails within the same start.
    return path.ends_with("Full") ? nullptr : Mark(empty);  // the full picture is missing
  });
  auto& values = runtime.CreateObject("Values").AddComponent<DataValues>();
  // Filled beforehand, so an empty field at the end proves that start overwrote it with the failed
  // load.
  values.fishTankFull = Mark(sceneSet);
  runtime.Step();
  // Comparing whole lists also pins the order of the loads and that nothing else is asked for.
  EXPECT_EQ(asked, (std::vector<std::string>{"CustomItems/FishTank/fishTankEmpty",
                                             "CustomItems/FishTank/fishTankFull"}));
  EXPECT_EQ(values.fishTankEmpty.get(), reinterpret_cast<engine::Sprite*>(&empty));
  EXPECT_FALSE(values.fishTankFull) << "a missing picture leaves the field empty";
}

TEST_F(DataValuesTest, WithoutThePicturesInTheResourcesTheFieldsReadNone) {
  static int sceneSet = 0;
  engine::LogCapture log;
  auto& values = runtime.CreateObject("Values").AddComponent<DataValues>();
  // Set beforehand for the same reason: a start that skipped failed loads would leave this mark in
  // place.
  values.fishTankEmpty = Mark(sceneSet);
  runtime.Step();
  EXPECT_FALSE(values.fishTankEmpty);
  EXPECT_FALSE(values.fishTankFull);
}

TEST_F(DataValuesTest, ReadsNumbersTextsAndListsFromSceneFields) {
  DataValues values;
  // The key "unknown" matches no field and must be passed over without an error.
  values.ReadFields(nlohmann::json::parse(
      R"({"starterCoins":500,"starterRoomItems":[1,2,3],"fertilizanteFlor1":"FertFlor","room18":9018,
          "typeOfPony":"pony","unknown":1})"));
  EXPECT_EQ(values.starterCoins, 500);
  EXPECT_EQ(values.starterRoomItems, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(values.fertilizanteFlor1, "FertFlor");
  EXPECT_EQ(values.room18, 9018);
}

}  // namespace
}  // namespace game
