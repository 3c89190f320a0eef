// What a custom item's template tells of its kind: the content kind its text opens with ("customShirt",
// "fishTank", ...; "shelf" for shelves). The room editor's custom item component answers it; a template
// without such a component is a plain item.
#pragma once

#include <string>

namespace game {

class CustomItemKind {
 public:
  virtual ~CustomItemKind() = default;
  virtual const std::string& CustomKind() const = 0;
};

}  // namespace game
