// The friend pages: the fixed tile at index -1 on page 1, 16 tiles a page, and turns held at either end.
#include "game/online/social/pagination_friends.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace game {
namespace {

TEST(PaginationFriends, PagesAndTheirIndexRanges) {
  struct Case {
    int entries, pages;
    std::vector<std::pair<int, int>> ranges;  // [lower, upper) per page
  };
  const Case cases[] = {{0, 1, {{-1, 0}}},
                        {15, 1, {{-1, 15}}},
                        {16, 2, {{-1, 15}, {15, 16}}},
                        {31, 2, {{-1, 15}, {15, 31}}},
                        {40, 3, {{-1, 15}, {15, 31}, {31, 40}}}};
  for (const Case& c : cases) {
    PaginationFriends pager(c.entries);
    EXPECT_EQ(pager.numberPages, c.pages) << c.entries;
    EXPECT_EQ(pager.totalItems, c.entries + 1);
    pager.PagAnterior();
    EXPECT_EQ(pager.actualPage, 1) << "no page before the first";
    for (std::size_t page = 0; page < c.ranges.size(); ++page) {
      EXPECT_EQ(pager.actualPage, static_cast<int>(page) + 1);
      EXPECT_EQ(pager.LowerLimit(), c.ranges[page].first) << c.entries << " page " << page + 1;
      EXPECT_EQ(pager.UpperLimit(), c.ranges[page].second) << c.entries << " page " << page + 1;
      pager.SiguientePag();
    }
    EXPECT_EQ(pager.actualPage, c.pages) << "no page after the last";
  }
}

}  // namespace
}  // namespace game
