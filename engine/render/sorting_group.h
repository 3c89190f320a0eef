// Draws an object and all its children as one unit at the group's own layer and order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  SortingGroup();
  SortingGroup(const SortingGroup& other);
  // Creation order, the group's tie-break against equal neighbours.
  std::uint64_t sequence() const { return sequence_; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool isActive() const;

  void VisitFields(FieldVisitor& visit) override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
