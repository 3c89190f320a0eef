// Building prototypes from template JSON through the component registry.
#include "engine/core/object_template.h"

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

namespace engine {
namespace {

// A missing or null value gives the whole fallback; two numbers take only z from it. A scale of
// [2, 3] with the fallback One() becomes (2, 3, 1), so a flat scale does not squash z to nothing.
Vector3 ReadVector3(const nlohmann::json& value, const std::string& where, Vector3 fallback) {
  if (value.is_null()) return fallback;
  if (!value.is_array() || value.size() < 2 || value.size() > 3) {
    throw TemplateError(where + ": expected an array of two or three numbers");
  }
  for (const auto& v : value) {
    if (!v.is_number()) throw TemplateError(where + ": expected numbers");
  }
  return {value[0].get<float>(), value[1].get<float>(),
          value.size() == 3 ? value[2].get<float>() : fallback.z};
}

// Gives a shared null for a missing key, so callers treat "absent" and an explicit null alike. The
// null is static because a reference is returned. A node that is not an object has no members and
// gives the null too.
const nlohmann::json& Member(const nlohmann::json& node, const char* key) {
  static const nlohmann::json none;
  auto it = node.find(key);
  return it == node.end() ? none : *it;
}

}  // namespace

// The registry is made on the first call, so code that registers during static initialisation can
// use it whatever the order of the source files.
ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Has(std::string_view typeName) const {
  return factories_.count(std::string(typeName)) > 0;
}

// The factory attaches the component to the object, which owns it; the pointer returned is only
// for filling it in.
Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName) const {
  auto it = factories_.find(std::string(typeName));
  return it == factories_.end() ? nullptr : &it->second(object);
}

std::unique_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string_view jsonText,
                                                      const ComponentRegistry& registry) {
  const std::optional<nlohmann::json> tree = engine::text::ParseKeyedJson(jsonText);
  if (!tree) throw TemplateError("template is not valid JSON or nests too deep");
  return FromJson(*tree, registry);
}

std::unique_ptr<ObjectTemplate> ObjectTemplate::FromJson(const nlohmann::json& tree,
                                                         const ComponentRegistry& registry) {
  // The result is owned before building starts, so if Build throws, the objects made so far are
  // freed with it.
  auto result = std::unique_ptr<ObjectTemplate>(new ObjectTemplate());
  result->Build(tree, nullptr, registry, "template");
  return result;
}

// Makes one object from its node, then calls itself for the children. An object enters objects_
// before its children do, so the first entry is the root that root() returns. path serves the
// error messages only.
GameObject& ObjectTemplate::Build(const nlohmann::json& node, Transform* parent,
                                  const ComponentRegistry& registry, const std::string& path) {
  if (!node.is_object()) throw TemplateError(path + ": an object must be a JSON object");
  const auto& name = Member(node, "name");
  if (!name.is_null() && !name.is_string()) throw TemplateError(path + ": \"name\" must be a string");
  objects_.push_back(std::make_unique<GameObject>(name.is_string() ? name.get<std::string>() : "GameObject"));
  // The reference outlives later growth of objects_ in the recursion, because the vector holds
  // pointers and the objects stay where they are.
  GameObject& go = *objects_.back();
  // Names add up on the way down, so an error in a child called Bulb reads "template/Lamp/Bulb:
  // ...".
  const std::string here = path + "/" + go.name();
  // The parent is linked before "active" is read, because SetActive on an object without a runtime
  // looks at the parent to work out the hierarchy flag.
  if (parent) go.transform().SetParent(parent, false);

  // A tag, layer or active flag of the wrong type is passed over and the default stays, unlike a
  // bad name, which throws. A layer written as 3.0 is not an integer here and is ignored.
  if (const auto& tag = Member(node, "tag"); tag.is_string()) go.SetTag(tag.get<std::string>());
  if (const auto& layer = Member(node, "layer"); layer.is_number_integer()) go.SetLayer(layer.get<int>());
  if (const auto& active = Member(node, "active"); active.is_boolean()) go.SetActive(active.get<bool>());

  if (const auto& t = Member(node, "transform"); !t.is_null()) {
    if (!t.is_object()) throw TemplateError(here + ": \"transform\" must be an object");
    Transform& tr = go.transform();
    tr.SetLocalPosition(ReadVector3(Member(t, "position"), here + " position", {}));
    tr.SetLocalScale(ReadVector3(Member(t, "scale"), here + " scale", Vector3::One()));
    // A quaternion wins: when "rotation" is present, "euler" is not read at all.
    if (const auto& rot = Member(t, "rotation"); !rot.is_null()) {
      if (!rot.is_array() || rot.size() != 4) throw TemplateError(here + " rotation: expected [x, y, z, w]");
      tr.SetLocalRotation(
          {rot[0].get<float>(), rot[1].get<float>(), rot[2].get<float>(), rot[3].get<float>()});
    } else if (const auto& euler = Member(t, "euler"); !euler.is_null()) {
      tr.SetLocalEulerAngles(ReadVector3(euler, here + " euler", {}));
    }
  }

  if (const auto& components = Member(node, "components"); !components.is_null()) {
    if (!components.is_array()) throw TemplateError(here + ": \"components\" must be an array");
    for (const auto& fields : components) {
      const auto& type = Member(fields, "type");
      // An entry that is not an object, such as a bare string, also ends here, since Member finds
      // no type in it.
      if (!type.is_string()) throw TemplateError(here + ": a component has no \"type\"");
      Component* c = registry.Add(go, type.get<std::string>());
      if (!c) throw TemplateError(here + ": unknown component \"" + type.get<std::string>() + "\"");
      try {
        // The component is already attached, so it can reach its object while reading. It gets the
        // whole entry, "type" included.
        c->ReadFields(fields);
      } catch (const nlohmann::json::exception& e) {
        // JSON errors are turned into a TemplateError that names the object and the component, so
        // a caller can tell where in the tree the bad field sits.
        throw TemplateError(here + " " + type.get<std::string>() + ": bad field: " + e.what());
      }
    }
  }

  if (const auto& children = Member(node, "children"); !children.is_null()) {
    if (!children.is_array()) throw TemplateError(here + ": \"children\" must be an array");
    // Children come last, when this object's transform, flags and components are complete.
    for (const auto& child : children) Build(child, &go.transform(), registry, here);
  }
  return go;
}

}  // namespace engine
