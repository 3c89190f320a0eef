// The run identifier the set-up scene appends to the game session.
#include "game/items/catalogue/item_db.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

// The lower bound of GenerateGS is included and the upper one is not: 5 and 15 give lengths from 5
// to 14. Two thousand seeds are enough for every length and every character to turn up.
TEST(RunIdentifierTest, FiveToFourteenCharactersOfTheAlphabet) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::set<std::size_t> lengths;
  std::set<char> seen;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    // GenerateGS appends, so without this reset each round's text would grow on top of the last
    // one.
    ResetRunState();
    ResetRunRandom(seed);
    ItemDB::GenerateGS(5, 15);
    const std::string session = GameManager::Current().gameSession.value_or("");
    lengths.insert(session.size());
    for (char c : session) {
      ASSERT_NE(alphabet.find(c), std::string::npos) << session;
      seen.insert(c);
    }
  }
  EXPECT_EQ(*lengths.begin(), 5u);
  EXPECT_EQ(*lengths.rbegin(), 14u);
  // From 5 to 14 there are ten lengths, and none may be skipped.
  EXPECT_EQ(lengths.size(), 10u);
  EXPECT_EQ(seen.size(), alphabet.size());
  ResetRunState();
}

TEST(RunIdentifierTest, AppendsToTheSessionText) {
  ResetRunState();
  GameManager::Current().gameSession = "abc";
  // Bounds 3 and 4 leave 3 as the only length, so the session must be 3 + 3 = 6 characters, with
  // the old text in front.
  ItemDB::GenerateGS(3, 4);
  const std::string session = *GameManager::Current().gameSession;
  EXPECT_EQ(session.size(), 6u);
  EXPECT_EQ(session.substr(0, 3), "abc");
  ResetRunState();
}

}  // namespace
}  // namespace game
