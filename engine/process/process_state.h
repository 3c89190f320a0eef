// The engine's process-wide state in one reset: what a fresh process starts with.
#pragma once

namespace engine {

// The resource search folder, the picture cache, the physics materials, the fixed device clock and the
// system language and culture overrides back to a fresh process's.
void ResetProcessState();

}  // namespace engine
