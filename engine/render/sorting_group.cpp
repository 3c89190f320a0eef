// Sorting group fields; the render system reads them when it orders the frame.
#include "engine/render/sorting_group.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace engine {
namespace {
std::uint64_t nextGroupSequence = 1;
}  // namespace

SortingGroup::SortingGroup() : sequence_(nextGroupSequence++) {}
SortingGroup::SortingGroup(const SortingGroup& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      sequence_(nextGroupSequence++) {}

bool SortingGroup::isActive() const {
  return enabled() && !IsRemoved() && object_ && object_->activeInHierarchy();
}

void SortingGroup::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("sortingLayer", sortingLayerName_);
  visit("sortingOrder", sortingOrder_);
}

}  // namespace engine
