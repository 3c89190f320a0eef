// The built-in property bindings and the by-class-name "enabled" binding.
#include "engine/anim/animated_properties.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using Kind = AnimatedValue::Kind;

// Wraps a plain number for the getters below; kind keeps its default, kNumber.
AnimatedValue Number(float v) {
  AnimatedValue value;
  value.number = v;
  return value;
}

// Gives the class name without its namespaces, the form clips use: "engine::SpriteRenderer"
// becomes "SpriteRenderer". typeid sees the object's actual class, so a base class name does not
// match a derived component.
std::string ShortTypeName(const Component& c) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(c).name();
  // __cxa_demangle allocates its result with malloc, so it is released with free, after name has
  // copied it. On failure the pointer is null, which free accepts.
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A vector component of a transform value: index 0..2 of x, y, z.
AnimatedProperty TransformAxis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis) {
  // Returns a reference into the caller's copy, so one lambda serves both reading and writing the
  // axis.
  auto pick = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  AnimatedProperty p;
  p.set = [=](GameObject& go, const AnimatedValue& value) {
    // The transform takes whole vectors, so the present one is read, one axis replaced and all
    // three written back. Curves for x and y of the same object therefore don't undo each other.
    Vector3 v = (go.transform().*get)();
    pick(v) = value.number;
    (go.transform().*set)(v);
    return true;
  };
  p.get = [=](GameObject& go) {
    Vector3 v = (go.transform().*get)();
    return Number(pick(v));
  };
  return p;
}

AnimatedProperty ColorChannel(int channel) {
  auto pick = [channel](Color& c) -> float& {
    return channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a;
  };
  AnimatedProperty p;
  p.set = [=](GameObject& go, const AnimatedValue& value) {
    auto* r = go.GetComponent<SpriteRenderer>();
    // False tells the caller that nothing was written, as the object has no renderer.
    if (!r) return false;
    Color c = r->color();
    pick(c) = value.number;
    r->SetColor(c);
    return true;
  };
  p.get = [=](GameObject& go) {
    auto* r = go.GetComponent<SpriteRenderer>();
    // Without a renderer every channel reads as white's, so a blend still has a value to start
    // from.
    Color c = r ? r->color() : Color::White();
    return Number(pick(c));
  };
  return p;
}

AnimatedProperty EnabledOf(std::string typeName) {
  // The component is looked up at every call and no pointer is kept, so one binding serves all
  // objects and copes with components that come and go. Removed ones still in the list are passed
  // over; the first match in list order wins.
  auto find = [typeName](GameObject& go) -> Component* {
    for (const auto& c : go.components()) {
      if (!c->IsRemoved() && ShortTypeName(*c) == typeName) return c.get();
    }
    return nullptr;
  };
  AnimatedProperty p;
  p.kind = Kind::kFlag;
  p.set = [=](GameObject& go, const AnimatedValue& value) {
    Component* c = find(go);
    if (!c) return false;
    // Clips write their flags at every update, so SetEnabled is called only when the flag really
    // changes.
    if (c->enabled() != value.flag) c->SetEnabled(value.flag);
    return true;
  };
  p.get = [=](GameObject& go) {
    AnimatedValue v;
    v.kind = Kind::kFlag;
    Component* c = find(go);
    v.flag = c && c->enabled();
    return v;
  };
  return p;
}

// Built on first use, so Register also works from another file's static initialiser. std::less<>
// lets Find search by string_view without making a string.
std::map<std::string, AnimatedProperty, std::less<>>& Table() {
  static std::map<std::string, AnimatedProperty, std::less<>> table = [] {
    std::map<std::string, AnimatedProperty, std::less<>> t;
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
      t["localPosition." + std::string(axes[i])] =
          TransformAxis(&Transform::localPosition, &Transform::SetLocalPosition, i);
      t["localEulerAngles." + std::string(axes[i])] =
          TransformAxis(&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, i);
      t["localScale." + std::string(axes[i])] =
          TransformAxis(&Transform::localScale, &Transform::SetLocalScale, i);
    }
    const char* channels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) t["SpriteRenderer.color." + std::string(channels[i])] = ColorChannel(i);
    AnimatedProperty active;
    active.kind = Kind::kFlag;
    active.set = [](GameObject& go, const AnimatedValue& v) {
      go.SetActive(v.flag);
      return true;
    };
    active.get = [](GameObject& go) {
      AnimatedValue v;
      v.kind = Kind::kFlag;
      v.flag = go.activeSelf();
      return v;
    };
    t["active"] = active;
    AnimatedProperty sprite;
    sprite.kind = Kind::kSprite;
    sprite.set = [](GameObject& go, const AnimatedValue& v) {
      auto* r = go.GetComponent<SpriteRenderer>();
      if (!r) return false;
      // Compares pointers, so a picture held over many updates is set once.
      if (r->sprite() != v.sprite) r->SetSprite(v.sprite);
      return true;
    };
    sprite.get = [](GameObject& go) {
      AnimatedValue v;
      v.kind = Kind::kSprite;
      if (auto* r = go.GetComponent<SpriteRenderer>()) v.sprite = r->sprite();
      return v;
    };
    t["SpriteRenderer.sprite"] = sprite;
    AnimatedProperty color;
    color.kind = Kind::kColor;
    color.set = [](GameObject& go, const AnimatedValue& v) {
      auto* r = go.GetComponent<SpriteRenderer>();
      if (!r) return false;
      r->SetColor(v.color);
      return true;
    };
    color.get = [](GameObject& go) {
      AnimatedValue v;
      v.kind = Kind::kColor;
      auto* r = go.GetComponent<SpriteRenderer>();
      v.color = r ? r->color() : Color::White();
      return v;
    };
    t["SpriteRenderer.color"] = color;
    return t;
  }();
  return table;
}

}  // namespace

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) {
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) return &it->second;
  constexpr std::string_view kEnabled = ".enabled";
  if (name.size() > kEnabled.size() && name.substr(name.size() - kEnabled.size()) == kEnabled) {
    const std::string typeName(name.substr(0, name.size() - kEnabled.size()));
    // Any name with something before ".enabled" gets a binding, made on first request and kept:
    // "Animator.enabled" yields the type name "Animator". Whether such a component exists shows
    // only when set returns false. Curves keep the returned pointer, which stays valid because map
    // nodes don't move on insertion.
    return &table.emplace(std::string(name), EnabledOf(typeName)).first->second;
  }
  return nullptr;
}

void AnimatedProperties::Register(std::string name, AnimatedProperty property) {
  // Registering a known name assigns into the existing entry, so curves already bound to it use
  // the new property.
  Table()[std::move(name)] = std::move(property);
}

}  // namespace engine
