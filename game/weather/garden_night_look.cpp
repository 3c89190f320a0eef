/*
 * Dresses a garden for the night by swapping sprites and switching objects on or off. Start asks
 * the night rule once and hands over to PonNoche, which works through the controller's references.
 * Nothing here brings the day look back, so PonNoche is a one-way step.
 */
#include "game/weather/garden_night_look.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/world/night_rule.h"

namespace game {
namespace {

// Every renderer in the list gets the same shared picture; an entry whose Ref yields null is
// skipped.
void Show(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers,
          const std::shared_ptr<engine::Sprite>& picture) {
  for (const engine::Ref<engine::SpriteRenderer>& ref : renderers)
    if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetSprite(picture);
}

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (const engine::Ref<engine::GameObject>& ref : objects)
    if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
}

}  // namespace

// Once, at the start: a garden left open across 08:00 or 19:00 keeps the look it started with.
void GardenTimeController::Start() {
  if (EsDeNocheAhora()) PonNoche();
}

void GardenTimeController::PonNoche() {
  if (engine::SpriteRenderer* sun = rendererSol.Get()) sun->SetSprite(spriteLuna);
  if (engine::SpriteRenderer* wall = rendererWallpaper.Get()) wall->SetSprite(spriteWallGardenNight);
  Show(renderersFloor, spriteFloorGardenNight);
  SetShown(nubes, false);
  SetShown(estrellas, true);
  Show(renderersDirtPlots, dirtPlotNight);
  if (engine::GameObject* shade = oscuridadCapa.Get()) shade->SetActive(true);
}

}  // namespace game
