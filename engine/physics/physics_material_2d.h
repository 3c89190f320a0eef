// Friction and bounciness shared by the colliders (and bodies) that name the same material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/field_table.h"

namespace engine {

class PhysicsMaterial2D {
 public:
  PhysicsMaterial2D() = default;
  PhysicsMaterial2D(float friction, float bounciness) : friction_(friction), bounciness_(bounciness) {}

  float friction() const { return friction_; }
  float bounciness() const { return bounciness_; }
  // Changes reach every collider that shares the material at the next step.
  void SetFriction(float value);
  void SetBounciness(float value);
  std::uint64_t version() const { return version_; }

  // Materials named in templates ("bounceMaterial") are registered once and shared by every user.
  static void Register(std::string name, std::shared_ptr<PhysicsMaterial2D> material);
  static std::shared_ptr<PhysicsMaterial2D> Named(std::string_view name);
  // A name, or an inline {"friction": f, "bounciness": b}; none (logged) for an unknown name.
  static std::shared_ptr<PhysicsMaterial2D> FromJson(const nlohmann::json& value);
  // A field table entry for a material member, read as FromJson reads it.
  static FieldParse Field(std::shared_ptr<PhysicsMaterial2D>& member);
  static void ClearRegistry();

  static constexpr float kDefaultFriction = 0.4f;

 private:
  float friction_ = kDefaultFriction;
  float bounciness_ = 0;
  std::uint64_t version_ = 1;
};

}  // namespace engine
