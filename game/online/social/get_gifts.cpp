#include "game/online/social/get_gifts.h"

#include "game/core/state/script_manager.h"

namespace game {

void GetGifts::Register() {
  ScriptManager::RegisterManager<GetGifts>("getGifts", &ScriptManager::getGifts);
}

void GetGifts::SwitchImagenBloqueadora(bool _valor) {
  if (engine::GameObject* overlay = imagenBloqueadora.Get()) overlay->SetActive(_valor);
}

void GetGifts::DesactivaPanelError() {
  if (engine::GameObject* panel = panelError.Get()) panel->SetActive(false);
}

}  // namespace game
