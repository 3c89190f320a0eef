// The notice's fade: the trigger "Desaparece" on the state machines of the text and the icon.
#include "game/core/scenes/notice_scene.h"

namespace game {

void PreloadScene::FireFade() {}

void AddFadeMachines(PreloadScene&, std::initializer_list<engine::GameObject*>) {}

}  // namespace game
