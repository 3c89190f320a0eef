/*
 * Turns an item count into a page count and keeps the current page within it, so that LowerLimit
 * and UpperLimit bound a half-open index range.
 */
#include "game/items/inventory/pagination.h"

#include <algorithm>
#include <cmath>

namespace game {

Pagination::Pagination(std::int32_t _totalItems, bool _isFood)
    : totalItems(_totalItems), isFoodPaginator(_isFood) {
  calculatePages();
  actualPage = 1;
}

void Pagination::calculatePages() {
  // Fifteen items at 7 a page give 2.14, so 3 pages; an empty list still has one.
  const float pages = std::ceil(static_cast<float>(totalItems) / static_cast<float>(ITEMS_PER_PAGE()));
  numberPages = std::max<std::int32_t>(1, static_cast<std::int32_t>(pages));
}

void Pagination::RecalculateLimits(std::int32_t _totalItems) {
  totalItems = _totalItems;
  calculatePages();
  if (actualPage > numberPages) actualPage = numberPages;
}

void Pagination::SiguientePag() {
  if (actualPage < numberPages) ++actualPage;
}

void Pagination::PagAnterior() {
  if (actualPage >= 2) --actualPage;
}

int Pagination::UpperLimit() const {
  return std::min(actualPage * ITEMS_PER_PAGE(), static_cast<int>(totalItems));
}

}  // namespace game
