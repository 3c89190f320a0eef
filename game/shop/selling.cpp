/*
 * Writes the prepared values of a sale onto the sell panel, or a reason onto the refusal panel,
 * and shows the coins label. Both panels raise the same dimming image. A reference that is empty
 * makes its step drop out while the others still run.
 */
#include "game/shop/selling.h"

#include "engine/core/scene_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"

namespace game {

void Selling::Register() {
  ScriptManager::RegisterManager<Selling>("selling", &ScriptManager::selling);
}

void Selling::Awake() {
  engine::OfferService<CoinsLabel>(*this);
}

void Selling::ShowCoinsLabel(const std::string& text) {
  if (engine::Text* label = sumaCoinsText.Get()) label->SetText(text);
  if (engine::GameObject* shown = sumaCoinsGO.Get()) shown->SetActive(true);
}

// Takes cantidadAVender as it is at this moment, so it must be set before the call; a later change
// does not reach the text by itself.
void Selling::ShowSellPanel() {
  if (engine::Text* amount = cantidadAVenderText.Get()) amount->SetText(std::to_string(cantidadAVender));
  if (engine::GameObject* panel = PanelVender.Get()) panel->SetActive(true);
  if (engine::GameObject* dim = ImagenBloqueadora.Get()) dim->SetActive(true);
}

void Selling::ShowRefusal(std::string_view key, const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::GameObject* panel = PanelNoPuedeVender.Get()) panel->SetActive(true);
  if (engine::GameObject* dim = ImagenBloqueadora.Get()) dim->SetActive(true);
  if (engine::Text* text = ProhibidoVenderText.Get()) text->SetText(CurrentLanguage::Table().getString(key));
  if (engine::Image* icon = IconoItemProhibido.Get()) icon->SetSprite(picture);
}

void HoverZone(const engine::Ref<engine::GameObject>& zone, bool over) {
  const float scale = over ? 1.14f : 1.0f;
  // The scale is set outright and not multiplied, so repeated calls with the same `over` do not
  // make the zone grow.
  if (engine::GameObject* object = zone.Get()) object->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace game
