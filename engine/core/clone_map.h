// Maps the objects of an original tree to their copies, so references inside a copy point into it.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

  // A reference into the copied tree becomes a reference to the copy; others stay as they are.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* target = ref.Get();
    if (!target) return ref;
    auto it = map_.find(static_cast<const Object*>(target));
    return it == map_.end() ? ref : Ref<T>(dynamic_cast<T*>(it->second));
  }
  template <class T>
  T* Remap(T* ptr) const {
    if (!ptr) return ptr;
    auto it = map_.find(static_cast<const Object*>(ptr));
    return it == map_.end() ? ptr : dynamic_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
