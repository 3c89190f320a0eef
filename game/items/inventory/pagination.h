// The paging state of one inventory panel: 7 slots a page, 5 in the pantry; page 0 is "not laid out".
#pragma once

#include <cstdint>

namespace game {

class Pagination {
 public:
  Pagination() = default;
  Pagination(std::int32_t _totalItems, bool _isFood);

  void calculatePages();
  void RecalculateLimits(std::int32_t _totalItems);
  void SiguientePag();
  void PagAnterior();

  int ITEMS_PER_PAGE() const { return isFoodPaginator ? 5 : 7; }
  int LowerLimit() const { return ITEMS_PER_PAGE() * (actualPage - 1); }
  int UpperLimit() const;

  std::int32_t numberPages = 1;
  std::int32_t totalItems = 0;
  std::int32_t actualPage = 0;
  bool isFoodPaginator = false;
};

}  // namespace game
