// Whether something still lives, shared by it and everyone who must not outlive it: the objects of
// the scene and the timers and references that point at them.
#pragma once

namespace engine {

// Shared by an object and every reference to it; cleared by Destroy.
struct LifeToken {
  bool alive = true;
};

}  // namespace engine
