// Which object layers make contacts with which: project data, all pairs colliding by default.
#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayerCollisionMatrix {
 public:
  static constexpr int kLayers = 32;

  bool Collides(int layerA, int layerB) const;
  void SetCollides(int layerA, int layerB, bool collide);
  void Reset();
  // The layers `layer` collides with, as a mask.
  std::uint32_t MaskFor(int layer) const;
  // {"ignore": [[8, 9], [8, 8]]}: listed pairs make no contacts, every other pair does.
  // Throws std::invalid_argument on layers out of range or a malformed list.
  static LayerCollisionMatrix FromJson(const nlohmann::json& data);
  std::uint64_t version() const { return version_; }

 private:
  std::array<std::uint32_t, kLayers> rows_ = Full();
  std::uint64_t version_ = 1;
  static std::array<std::uint32_t, kLayers> Full();
};

}  // namespace engine
