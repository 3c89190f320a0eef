// The run's mutable state in one object. Each subsystem keeps its share as a part of its own type,
// made on first use; a new run replaces the whole object (ResetRunState) and a new player at the
// title clears every part that belongs to the player (ClearPlayer) in one call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/type_key.h"

namespace game {

// A part is any default-constructible type; one with a `void ClearPlayer()` member is cleared when
// another player comes to the title.
template <class T>
concept PlayerPart = requires(T& part) {
  part.ClearPlayer();
};

class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // The run's state, kept by the game's services for the whole process.
  static RunState& Current();
  // A fresh run: every part back to its first value, as in a new process.
  static void Replace();

  template <class T>
  T& Get() {
    if (void* found = Find(engine::KeyOf<T>())) return *static_cast<T*>(found);
    auto part = std::make_shared<T>();
    T& ref = *part;
    std::function<void()> clear;
    if constexpr (PlayerPart<T>) clear = [&ref] { ref.ClearPlayer(); };
    parts_.push_back({engine::KeyOf<T>(), std::move(part), std::move(clear)});
    return ref;
  }

  // Clears what the previous player left in every part, in the order the parts were made.
  void ClearPlayer();

 private:
  struct Part {
    engine::TypeKey key;
    std::shared_ptr<void> value;
    std::function<void()> clearPlayer;
  };
  void* Find(engine::TypeKey key) const;

  std::vector<Part> parts_;
};

}  // namespace game
