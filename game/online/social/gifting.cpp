#include "game/online/social/gifting.h"

#include "game/core/state/script_manager.h"

namespace game {

void Gifting::Register() {
  ScriptManager::RegisterManager<Gifting>("gifting", &ScriptManager::gifting);
}

void Gifting::PreparaGifting(int itemNumber) {
  itemAEnviar2 = itemNumber;
  if (engine::GameObject* panel = panelCantidad.Get()) panel->SetActive(true);
}

}  // namespace game
