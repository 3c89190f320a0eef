// The shared material registry and its template form.
#include "engine/physics/physics_material_2d.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {
namespace {

// Holds the friction and bounciness that several users can share through one pointer. FromJson
// turns a name into a registry lookup and an inline object into a fresh, unregistered material,
// and Field wraps that for a field table. The setters raise a version number only on a real
// change, and the collider sync compares it to see when fixtures need new values.
std::unordered_map<std::string, std::shared_ptr<PhysicsMaterial2D>>& Registry() {
  static std::unordered_map<std::string, std::shared_ptr<PhysicsMaterial2D>> registry;
  return registry;
}

}  // namespace

void PhysicsMaterial2D::SetFriction(float value) {
  if (value == friction_) return;
  friction_ = value;
  ++version_;
}

void PhysicsMaterial2D::SetBounciness(float value) {
  if (value == bounciness_) return;
  bounciness_ = value;
  ++version_;
}

void PhysicsMaterial2D::Register(std::string name, std::shared_ptr<PhysicsMaterial2D> material) {
  // Registering a name again replaces the entry; holders of the earlier material keep their own
  // pointer to it.
  Registry()[std::move(name)] = std::move(material);
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Named(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::FromJson(const nlohmann::json& value) {
  if (value.is_string()) {
    auto material = Named(value.get<std::string>());
    if (!material) Log::Warning("physics material \"" + value.get<std::string>() + "\" is not registered");
    return material;
  }
  if (value.is_object()) {
    // A missing key takes its default, so {"friction": 0.2} gives friction 0.2 and bounciness 0.
    return std::make_shared<PhysicsMaterial2D>(value.value("friction", kDefaultFriction),
                                               value.value("bounciness", 0.0f));
  }
  return nullptr;
}

FieldParse PhysicsMaterial2D::Field(std::shared_ptr<PhysicsMaterial2D>& member) {
  // The function captures member by reference, so the member must outlive it.
  return [&member](const nlohmann::json& value) {
    if (!value.is_string() && !value.is_object()) return false;
    member = FromJson(value);  // an unknown name is logged there
    return true;
  };
}

void PhysicsMaterial2D::ClearRegistry() {
  Registry().clear();
}

}  // namespace engine
