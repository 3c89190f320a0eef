// The seasonal letter against the reference server: the chosen prize is recorded for the player and the
// note-sent notice shows; with the server stopped the error panel shows and nothing is kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/save_data.h"
#include "game/shop/xray.h"
#include "server/lib/database.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

class SeasonalLetterRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("gus", "pw");
    driver_.StoreSave("gus", TitleDriver::ReturningPlayerSave("gus"));
    driver_.LogInToTheHouse("gus", "pw");
  }
  bool Shown(std::string_view name) {
    engine::GameObject* canvas = driver_.game().runtime().Find("Canvas");
    engine::GameObject* object = canvas ? FindChild(*canvas, name) : nullptr;
    return object && object->activeInHierarchy();
  }
  // The letter opened, its third prize chosen and sent, then until its closing after the answer.
  void SendTheThirdPrize() {
    driver_.Tap("LetterButton");
    driver_.Tap("b3");
    driver_.Tap("SendButton");
    ASSERT_TRUE(driver_.game().RunUntil([&] { return !Shown("PanelSendingLetter"); }, 10));
    driver_.game().RunFor(0.2f);
  }
  std::vector<std::int64_t> Letters() {
    std::vector<std::int64_t> items;
    for (const auto& row : driver_.context().db.Query("SELECT item FROM season_letters WHERE account = ?",
                                                      {std::string("gus")}))
      items.push_back(std::get<std::int64_t>(row.at(0)));
    return items;
  }

  TitleDriver driver_{"season-letter"};
};

TEST_F(SeasonalLetterRoad, TheChosenPrizeReachesTheServerAndTheNoticeShows) {
  SendTheThirdPrize();
  EXPECT_EQ(Letters(), (std::vector<std::int64_t>{302}));
  EXPECT_TRUE(Shown("NotificationBox"));
  EXPECT_FALSE(Shown("PanelErrorConexion"));
  EXPECT_TRUE(game::GameManager::Current().santaLSent);
}

TEST_F(SeasonalLetterRoad, WithTheServerStoppedTheErrorShowsAndNothingIsKept) {
  driver_.server().Stop();
  SendTheThirdPrize();
  EXPECT_TRUE(Shown("PanelErrorConexion"));
  EXPECT_FALSE(Shown("SantaLetter"));
  EXPECT_FALSE(game::GameManager::Current().santaLSent);
  driver_.server().Restart();
  EXPECT_TRUE(Letters().empty());
}

}  // namespace
}  // namespace e2e
