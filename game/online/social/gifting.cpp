#include "game/online/social/gifting.h"

#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/online/social/get_gifts.h"

namespace game {

void Gifting::Register() {
  ScriptManager::RegisterManager<Gifting>("gifting", &ScriptManager::gifting);
}

void Gifting::PreparaGifting(int itemNumber) {
  itemAEnviar2 = itemNumber;
  if (engine::GameObject* panel = panelCantidad.Get()) panel->SetActive(true);
}

void Gifting::OcultaParteDeRegalo() {
  for (const engine::Ref<engine::GameObject>& part :
       {slotItemGift, giftingDesc, botonEnviarRegalo, panelCantidad})
    if (engine::GameObject* shown = part.Get()) shown->SetActive(false);
  if (engine::Text* line = destinatarioText.Get()) line->gameObject().SetActive(false);
  if (engine::GameObject* desc = giftingDesc.Get())
    if (auto* text = desc->GetComponent<engine::Text>()) text->SetEnabled(false);
}

void Gifting::EstadoPanelItemNeeded(bool estado) {
  engine::GameObject* panel = panelItemNeeded.Get();
  if (!panel) return;
  const Lang& lang = CurrentLanguage::Table();
  const auto write = [&](const char* child, const char* key) {
    engine::Transform* label = panel->transform().Find(child);
    if (auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr)
      text->SetText(lang.getString(key));
  };
  write("Text", "label_ticket_needed");
  write("BuyButton/Text", "label_buy");
  panel->SetActive(estado);
  if (engine::GameObject* dim = imagenBloqueadora.Get()) dim->SetActive(estado);
}

}  // namespace game
