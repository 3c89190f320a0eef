#include "game/city/time_controller_city.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/world/night_rule.h"

namespace game {

// Once, at the start: a city left open across 08:00 or 19:00 keeps the look it started with.
void TimeControllerCity::Start() {
  if (EsDeNocheAhora()) PonNoche();
}

void TimeControllerCity::PonNoche() {
  if (engine::SpriteRenderer* palm = palmera.Get()) palm->SetSprite(palmeraNoche);
  if (engine::SpriteRenderer* backdrop = fondoCiudad.Get()) backdrop->SetSprite(ciudadNoche);
  if (engine::GameObject* fountain = fuente.Get()) fountain->SetActive(false);
  if (engine::GameObject* tree = arbolFurniture.Get()) tree->SetActive(false);
  for (const engine::Ref<engine::SpriteRenderer>& icon : iconosCiudad)
    if (engine::SpriteRenderer* renderer = icon.Get()) renderer->SetColor(colorOscuro);
}

}  // namespace game
