/*
 * At Start, and only by night, swaps the sun and background sprites and hides the objects that the
 * subclass returns from Hidden().
 */
#include "game/core/world/title_night_look.h"

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "game/core/world/night_rule.h"

namespace game {

void SkyNightLook::Start() {
  if (!EsDeNocheAhora()) return;  // by day the scene keeps its own look
  // A sprite that is already set wins; the path is only the fallback, and an empty path loads
  // nothing.
  if (!luna && !moonPicture.empty()) luna = engine::Pictures::SpriteOrPlaceholder(moonPicture);
  if (!imagenFondoNoche && !nightBackgroundPicture.empty())
    imagenFondoNoche = engine::Pictures::SpriteOrPlaceholder(nightBackgroundPicture);
  for (const engine::Ref<engine::GameObject>& object : Hidden())
    if (engine::GameObject* hidden = object.Get()) hidden->SetActive(false);
  if (engine::Image* sun = rendererSol.Get()) sun->SetSprite(luna);
  if (engine::Image* background = rendererimagenFondo.Get()) background->SetSprite(imagenFondoNoche);
}

}  // namespace game
