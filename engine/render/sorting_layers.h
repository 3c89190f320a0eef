// The project's sorting layers by name, drawn in list order ("Default" first unless set otherwise).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_kind.h"

namespace engine {

class SortingLayers {
 public:
  // Replaces the list; "Default" is added at the front when missing.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // Position in the drawing order; an unknown name is logged once and draws as "Default".
  static int ValueOf(std::string_view name);
  static bool Exists(std::string_view name);
  // Grows with every Set, so a value kept by a renderer knows when to be looked up again.
  static std::uint64_t Version();
};

// A layer name's value, kept until the list of layers changes.
class SortingLayerValue {
 public:
  int ValueOf(std::string_view name) const {
    if (seen_ != SortingLayers::Version() || !caches::Enabled()) {
      value_ = SortingLayers::ValueOf(name);
      seen_ = SortingLayers::Version();
    }
    return value_;
  }
  void Forget() { seen_ = 0; }

 private:
  mutable int value_ = 0;
  mutable std::uint64_t seen_ = 0;
};

}  // namespace engine
