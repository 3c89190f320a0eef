// Object templates: trees of objects and components held as data (JSON) and built into prototypes.
//
// {"name": "Lamp", "tag": "Item", "layer": 0, "active": true,
//  "transform": {"position": [x, y, z], "rotation": [x, y, z, w] | "euler": [x, y, z], "scale": [x, y, z]},
//  "components": [{"type": "SpriteRenderer", "sprite": "ItemIcons/12", ...}],
//  "children": [ ...objects of the same form... ]}
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

namespace engine {

struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Makes components by their type name; every component kind a template may name registers here.
class ComponentRegistry {
 public:
  using Factory = std::function<Component&(GameObject&)>;

  static ComponentRegistry& Global();

  template <class T>
  void Register(std::string typeName) {
    factories_[std::move(typeName)] = [](GameObject& go) -> Component& { return go.AddComponent<T>(); };
  }
  bool Has(std::string_view typeName) const;
  // Adds a component of the named type; none when the name is unknown.
  Component* Add(GameObject& object, std::string_view typeName) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

// A prototype tree that belongs to no scene and gets no callbacks; Instantiate copies it.
class ObjectTemplate {
 public:
  // Throws TemplateError naming what is wrong (malformed JSON, unknown component, bad field).
  static std::unique_ptr<ObjectTemplate> Parse(
      std::string_view jsonText, const ComponentRegistry& registry = ComponentRegistry::Global());
  static std::unique_ptr<ObjectTemplate> FromJson(
      const nlohmann::json& tree, const ComponentRegistry& registry = ComponentRegistry::Global());

  GameObject& root() const { return *objects_.front(); }

 private:
  GameObject& Build(const nlohmann::json& node, Transform* parent, const ComponentRegistry& registry,
                    const std::string& path);
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
