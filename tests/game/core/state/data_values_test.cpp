// The scene constants: fixed kind names and reset time, the picture loads at start, scene fields.
#include "game/core/state/data_values.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"

namespace game {
namespace {

class DataValuesTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(engine::text::FormatHttpDate(std::chrono::sys_seconds{values.spawnResetTime.time_since_epoch()}),
            "Fri, 30 Apr 2010 00:00:00 GMT");
}

TEST_F(DataValuesTest, StartLoadsTheFishTankPicturesReplacingTheSceneOnes) {
  std::vector<std::string> asked;
  DataValues::SetPictureLoader([&](std::string_view path) -> Picture {
    asked.emplace_back(path);
    if (path.ends_with("Full")) return nullptr;  // missing picture
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName(std::string(path));
    return sprite;
  });
  auto& values = runtime.CreateObject("Values").AddComponent<DataValues>();
  values.fishTankFull = std::make_shared<engine::Sprite>();
  runtime.Step();
  EXPECT_EQ(asked, (std::vector<std::string>{"CustomItems/FishTank/fishTankEmpty",
                                             "CustomItems/FishTank/fishTankFull"}));
  ASSERT_TRUE(values.fishTankEmpty);
  EXPECT_EQ(values.fishTankEmpty->name(), "CustomItems/FishTank/fishTankEmpty");
  EXPECT_FALSE(values.fishTankFull) << "a missing picture leaves the field empty";
}

TEST_F(DataValuesTest, ReadsNumbersTextsAndListsFromSceneFields) {
  DataValues values;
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
