// RemoveAt gives a new, shorter array and leaves its source alone.
#include "game/core/state/game_manager_extensions.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(GameManagerExtensions, RemoveAtKeepsTheOrderOfTheOthers) {
  // Three different texts show which element went: first, middle and last are each removed from
  // the same unchanged source.
  const std::vector<std::string> source = {"a", "b", "c"};
  EXPECT_EQ(GameManagerExtensions::RemoveAt(source, 0), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(GameManagerExtensions::RemoveAt(source, 1), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(GameManagerExtensions::RemoveAt(source, 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(source.size(), 3u);
  // 3 equals the size and is the first index past the end. The index is signed, so -1 has to be
  // refused as well.
  EXPECT_THROW(GameManagerExtensions::RemoveAt(source, 3), std::out_of_range);
  EXPECT_THROW(GameManagerExtensions::RemoveAt(source, -1), std::out_of_range);
}

}  // namespace
}  // namespace game
