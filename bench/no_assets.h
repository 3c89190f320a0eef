// A catalogue asset source with no pictures, templates or materials: the benchmarks measure the lookups
// and lists alone.
#pragma once

#include <memory>
#include <string>

#include "game/items/catalogue/item_catalogue.h"

namespace bench {

class NoAssets final : public game::ItemAssetSource {
 public:
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string&) const override {
    return nullptr;
  }
};

}  // namespace bench
