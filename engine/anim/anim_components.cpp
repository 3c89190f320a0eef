// The animation component names templates use.
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<ClipPlayer>("Animation");
}

}  // namespace engine
