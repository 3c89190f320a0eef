// Three small behaviours of the house panels: the connection-error panel's texts, the once-per-run
// saving tip and the upload indicator's registration.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

// Every showing brings back "label_error" and "label_connection_error", whatever a screen wrote before.
class PanelError : public engine::Behaviour {
 public:
  void OnEnable() override;

  engine::Ref<engine::Text> titulo;
  engine::Ref<engine::Text> descripcion;
};

class SavingTip : public engine::Behaviour {
 public:
  void Start() override;
  // The close button: the whole tip goes.
  void DisableCanvas();

  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Text> textoTip;
  engine::Ref<engine::Text> textoTip2;
};

class ProcesandoSubidaGO : public engine::Behaviour {
 public:
  void Start() override;
};

// Seconds after a house scene starts before the saving tip shows, once per run of the game.

}  // namespace game
