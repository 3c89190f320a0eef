// Draws an object and all its children as one unit at the group's own layer and order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class SortingGroup : public Component {
 public:
  SortingGroup();
  SortingGroup(const SortingGroup& other);
  // Creation order, the group's tie-break against equal neighbours.
  std::uint64_t sequence() const { return sequence_; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layer_.Forget();
  }
  int sortingLayerValue() const { return layer_.ValueOf(sortingLayerName_); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool isActive() const;
  // Grows whenever a group joins or leaves a live scene, so renderers know when to look for theirs again.
  static std::uint64_t SetVersion();

  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t sequence_ = 0;
  SortingLayerValue layer_;
};

}  // namespace engine
