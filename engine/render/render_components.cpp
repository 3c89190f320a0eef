// Template names of the drawing components.
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// Fills the given registry with the drawing component types, each keyed by a string that matches
// its class name; changing a string here breaks the templates that use the old one.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<SortingGroup>("SortingGroup");
  registry.Register<Camera>("Camera");
  registry.Register<SpriteMask>("SpriteMask");
  registry.Register<LineRenderer>("LineRenderer");
}

}  // namespace engine
