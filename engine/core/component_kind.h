// The concrete class of each component and the classes it answers to, so finders and casts look the
// answer up by a number per asked class instead of walking the class tree with dynamic_cast each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// The engine's lookup and layout caches; benchmarks switch them off to measure what they save.
namespace caches {
bool Enabled();
void SetEnabled(bool on);
}  // namespace caches

namespace detail {
std::size_t NewTypeSlot();
}  // namespace detail

// A small dense number for each class asked about, given on first use.
template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = detail::NewTypeSlot();
  return slot;
}

// One per concrete component class; every component made as that class points at it. Whether the
// class is a T is learnt once from the first component asked (one cast) and kept.
class ComponentKind {
 public:
  ComponentKind() = default;
  ComponentKind(const ComponentKind&) = delete;
  ComponentKind& operator=(const ComponentKind&) = delete;

  template <class T>
  bool Is(const Component& member) const {
    if constexpr (std::is_base_of_v<T, Component>) return true;  // every component is one
    const std::size_t slot = TypeSlot<std::remove_cv_t<T>>();
    if (slot < answers_.size() && answers_[slot] != kUnknown) return answers_[slot] == kYes;
    return Learn(slot, dynamic_cast<const T*>(&member) != nullptr);
  }

 private:
  enum : std::uint8_t { kUnknown, kNo, kYes };
  bool Learn(std::size_t slot, bool yes) const;
  mutable std::vector<std::uint8_t> answers_;
};

template <class T>
const ComponentKind& KindOf() {
  static const ComponentKind kind;
  return kind;
}

}  // namespace engine
