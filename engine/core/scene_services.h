// The services a scene offers: one implementation per interface, found by the interface's type from
// where a component runs. An implementation is a component of the scene; once it is destroyed it
// reads as none. A caller whose scenes offer none gets none and the log says so, once per scene.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/life_token.h"
#include "engine/base/type_key.h"
#include "engine/core/component.h"

namespace engine {

class Scene;

// Each interface names itself for the log: `static constexpr std::string_view kServiceName = "...";`.
template <class I>
concept SceneService = requires {
  { I::kServiceName } -> std::convertible_to<std::string_view>;
};

class ServiceTable {
 public:
  template <SceneService I, class T>
  requires std::is_base_of_v<I, T> && std::is_base_of_v<Component, T>
  void Offer(T& implementation) { Set(Key<I>(), static_cast<I*>(&implementation), implementation.Token()); }
  template <SceneService I>
  void Withdraw() {
    Set(Key<I>(), nullptr, nullptr);
  }
  template <SceneService I>
  I* Find() const {
    return static_cast<I*>(Get(Key<I>()));
  }
  // The live implementation kept under `key`; none.
  void* Get(const void* key) const;

  // True the first time `key` is reported missing here; later asks stay quiet.
  bool FirstMiss(const void* key) const;

  template <class I>
  static const void* Key() {
    return KeyOf<I>();
  }

 private:
  struct Entry {
    const void* key;
    void* service;
    std::shared_ptr<const LifeToken> owner;
  };
  void Set(const void* key, void* service, std::shared_ptr<const LifeToken> owner);

  std::vector<Entry> entries_;
  mutable std::vector<const void*> missed_;
};

namespace detail {
// Asks the scenes nearest first: the caller's own, the active one, the other loaded ones, the kept one;
// reports a miss in the log once per scene.
void* Lookup(const Scene& own, const void* key, std::string_view name);
ServiceTable* TableOf(Component& component);
// The live scene of a component; none for a template or a destroyed one.
const Scene* SceneOf(const Component& component);
}  // namespace detail

// Offers `implementation` as the I of the scene its object belongs to.
template <SceneService I, class T>
void OfferService(T& implementation) {
  if (ServiceTable* table = detail::TableOf(implementation)) table->template Offer<I>(implementation);
}

// The I that serves `scene`: its own, else the active scene's, another loaded scene's or the kept one's.
template <SceneService I>
I* FindService(const Scene& scene) {
  return static_cast<I*>(detail::Lookup(scene, ServiceTable::Key<I>(), I::kServiceName));
}

// The I that serves the scene `from` runs in; none (logged once) for a template or a scene without one.
template <SceneService I>
I* FindService(const Component& from) {
  const Scene* scene = detail::SceneOf(from);
  return scene ? FindService<I>(*scene) : nullptr;
}

}  // namespace engine
