// Names the sound, scene-utility, creature and motion components for templates and scenes, and the
// sound manager for the scene registry.
#pragma once

namespace game {

void RegisterWorldComponents();

}  // namespace game
