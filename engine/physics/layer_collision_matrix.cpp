// The layer pair table and its data form.
#include "engine/physics/layer_collision_matrix.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Stores which layers collide as 32 rows of 32 bits, where bit b of row a answers for the pair (a,
// b). SetCollides() writes the pair in both directions, so the table stays symmetric and a lookup
// needs one row. Changes through SetCollides() and Reset() raise version_, so a reader can detect
// them by comparing numbers.
bool InRange(int layer) {
  return layer >= 0 && layer < LayerCollisionMatrix::kLayers;
}

}  // namespace

std::array<std::uint32_t, LayerCollisionMatrix::kLayers> LayerCollisionMatrix::Full() {
  std::array<std::uint32_t, kLayers> rows{};
  rows.fill(~0u);
  return rows;
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
  // A layer outside 0 to 31 has no row and would make the shift invalid; it counts as colliding,
  // in line with the full mask from MaskFor().
  if (!InRange(layerA) || !InRange(layerB)) return true;
  return (rows_[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

void LayerCollisionMatrix::SetCollides(int layerA, int layerB, bool collide) {
  if (!InRange(layerA) || !InRange(layerB)) return;
  auto set = [&](int row, int column) {
    auto& bits = rows_[static_cast<std::size_t>(row)];
    // Clearing the pair (8, 9) removes 0x200 from row 8 and then 0x100 from row 9.
    bits = collide ? bits | (1u << column) : bits & ~(1u << column);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  ++version_;
}

void LayerCollisionMatrix::Reset() {
  rows_ = Full();
  ++version_;
}

std::uint32_t LayerCollisionMatrix::MaskFor(int layer) const {
  return InRange(layer) ? rows_[static_cast<std::size_t>(layer)] : ~0u;
}

LayerCollisionMatrix LayerCollisionMatrix::FromJson(const nlohmann::json& data) {
  LayerCollisionMatrix matrix;
  if (!data.is_object()) throw std::invalid_argument("layer collision data is not an object");
  const auto it = data.find("ignore");
  if (it == data.end()) return matrix;
  if (!it->is_array()) throw std::invalid_argument("\"ignore\" is not a list of layer pairs");
  for (const auto& pair : *it) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
        !pair[1].is_number_integer()) {
      throw std::invalid_argument("layer pair " + pair.dump() + " is not two layer numbers");
    }
    const int a = pair[0].get<int>();
    const int b = pair[1].get<int>();
    // SetCollides() silently ignores such layers, so the check here is what turns bad data into an
    // error.
    if (!InRange(a) || !InRange(b))
      throw std::invalid_argument("layer pair " + pair.dump() + " is out of range");
    matrix.SetCollides(a, b, false);
  }
  return matrix;
}

}  // namespace engine
