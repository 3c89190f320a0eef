// Sorting group fields; the render system reads them when it orders the frame.
#include "engine/render/sorting_group.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace engine {
namespace {
std::uint64_t nextGroupSequence = 1;
// Rises on leaving as well as joining, so a changed value means the set changed, not how many
// groups exist.
std::uint64_t groupSetVersion = 0;
}  // namespace

SortingGroup::SortingGroup() : sequence_(nextGroupSequence++) {}
// A copy takes a fresh sequence, so it never ties with its source; layer_ is not copied and starts
// at its default.
SortingGroup::SortingGroup(const SortingGroup& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      sequence_(nextGroupSequence++) {}

bool SortingGroup::isActive() const {
  // A group without an object counts as inactive.
  return enabled() && !IsRemoved() && object_ && object_->activeInHierarchy();
}

std::uint64_t SortingGroup::SetVersion() {
  return groupSetVersion;
}

void SortingGroup::OnRegister() {
  ++groupSetVersion;
}

void SortingGroup::OnUnregister() {
  ++groupSetVersion;
}

void SortingGroup::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  // Set through the setter so that layer_ forgets the old name's value.
  visit("sortingLayer",
        SetField<std::string>([this](const std::string& name) { SetSortingLayerName(name); }));
  visit("sortingOrder", sortingOrder_);
}

}  // namespace engine
