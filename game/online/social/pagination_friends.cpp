/*
 * Keeps the page number between its bounds and turns it into a range of list indices, the end
 * excluded.
 */
#include "game/online/social/pagination_friends.h"

#include <algorithm>

namespace game {

PaginationFriends::PaginationFriends(int entries) : totalItems(std::max(entries, 0) + 1) {
  calculatePages();
}

void PaginationFriends::calculatePages() {
  numberPages = std::max((totalItems + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE, 1);
}

void PaginationFriends::SiguientePag() {
  if (actualPage < numberPages) ++actualPage;
}

void PaginationFriends::PagAnterior() {
  if (actualPage >= 2) --actualPage;
}

void PaginationFriends::Turn(std::string_view direction) {
  if (direction == "izquierda")
    PagAnterior();
  else
    SiguientePag();
}

int PaginationFriends::LowerLimit() const {
  return ITEMS_PER_PAGE * (actualPage - 1) - 1;
}

// With 20 entries there are 21 tiles on 2 pages; page 2 runs from 15 to below 20.
int PaginationFriends::UpperLimit() const {
  return std::min(ITEMS_PER_PAGE * actualPage - 1, totalItems - 1);
}

}  // namespace game
