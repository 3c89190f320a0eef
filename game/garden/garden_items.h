// What the garden's item templates carry: a seed names the tree it grows into and its plant kind, a
// tree names the bonsai it leaves when removed and the seed that grows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

// The three plant kinds a seed and a fertiliser name.
namespace plant_kind {
inline constexpr std::string_view kArbol = "arbol";
inline constexpr std::string_view kFlor = "flor";
inline constexpr std::string_view kVegetal = "vegetal";
}  // namespace plant_kind

class TreeSeed : public engine::Behaviour {
 public:
  std::int32_t treeID = 0;
  std::string tipoDePlanta;

  void VisitFields(engine::FieldVisitor& visit) override;
};

class BonsaiID : public engine::Behaviour {
 public:
  std::int32_t bonsaiID = 0;
  std::int32_t semillaID = 0;

  void VisitFields(engine::FieldVisitor& visit) override;
};

struct Item;

// The component on an item's template, or none (no item, no template, no component).
const TreeSeed* SeedOf(const Item* item);
const BonsaiID* BonsaiOf(const Item* item);

}  // namespace game
