// The engine's process-wide state in one reset: what a fresh process starts with.
#pragma once

namespace engine {

// The resource search folder, the picture cache, the physics materials, the fixed device clock, the
// system language and culture overrides and the rewarded-video service back to a fresh process's.
void ResetProcessState();

}  // namespace engine
