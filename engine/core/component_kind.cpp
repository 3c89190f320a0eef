// Type slots, the learnt answers of component kinds and the switch of the engine's caches.
#include "engine/core/component_kind.h"

namespace engine {
namespace {
bool cachesOn = true;
std::size_t nextSlot = 0;
}  // namespace

namespace caches {
bool Enabled() {
  return cachesOn;
}
void SetEnabled(bool on) {
  cachesOn = on;
}
}  // namespace caches

std::size_t detail::NewTypeSlot() {
  return nextSlot++;
}

bool ComponentKind::Learn(std::size_t slot, bool yes) const {
  if (slot >= answers_.size()) answers_.resize(slot + 1, kUnknown);
  answers_[slot] = yes ? kYes : kNo;
  return yes;
}

}  // namespace engine
