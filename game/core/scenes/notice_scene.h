// The app's first scene: a notice that the game has online functions, in the device language; it fades
// after 5 s and loads the set-up scene "EscenaCero" directly.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class PreloadScene : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> texto;
  // The state machines of the text and the icon; "Desaparece" fades them.
  std::vector<engine::Ref<engine::Animator>> animadores;

  void Awake() override;
  void Start() override;
  void SwitchTextLanguage();
  void FadeOut();
  void IniciarEscenaCargado();

  // The notice for the device language (English for any not listed).
  static std::string NoticeText();

 private:
  void FireFade();
};

// Gives each object a state machine whose trigger "Desaparece" fades it out in 1 s.
void AddFadeMachines(PreloadScene& notice, std::initializer_list<engine::GameObject*> objects);

void RegisterNoticeScene(engine::Runtime& runtime);

}  // namespace game
