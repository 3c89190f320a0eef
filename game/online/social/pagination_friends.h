// The page arithmetic of the friend panels: 16 tiles a page, the first tile of page 1 the panel's own
// fixed tile, so one tile more than there are entries. Index -1 stands for the fixed tile.
#pragma once

#include <string_view>

namespace game {

class PaginationFriends {
 public:
  explicit PaginationFriends(int entries);

  void calculatePages();
  void SiguientePag();
  void PagAnterior();
  // The page arrows' word: "izquierda" turns back, any other word on.
  void Turn(std::string_view direction);
  // A page is drawn for every index from LowerLimit while below UpperLimit.
  int LowerLimit() const;
  int UpperLimit() const;

  int ITEMS_PER_PAGE = 16;
  int numberPages = 1;
  int totalItems = 1;
  int actualPage = 1;  // 0 asks the panel for a new pager over the list on show
};

}  // namespace game
