// The project's sorting layers by name, drawn in list order ("Default" first unless set otherwise).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the list; "Default" is added at the front when missing.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // Position in the drawing order; an unknown name is logged once and draws as "Default".
  static int ValueOf(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace engine
