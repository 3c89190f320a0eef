// The panels' texts come from the language file in the current language.
#include "game/online/account/small_panels.h"

#include "engine/core/runtime.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/auto_back_up_save_data.h"
#include "game/online/account/panel_texts.h"

namespace game {
using account::Write;

// The text box is laid out for the language before the message is written into it.
void PanelError::OnEnable() {
  account::LayOutForLanguage(descripcion.Get());
  Write(titulo, "label_error");
  Write(descripcion, "label_connection_error");
}

void SavingTip::Start() {
  Write(textoTip, "label_saving_tip_one");
  Write(textoTip2, "label_saving_tip_two");
}

// The canvas object is destroyed, not hidden, so this tip cannot be shown again. Without a canvas
// nothing happens.
void SavingTip::DisableCanvas() {
  if (engine::GameObject* whole = canvas.Get()) engine::Destroy(*whole);
}

// The indicator registers itself before it hides, so AutoBackUpSaveData can reach it while it is
// inactive.
void ProcesandoSubidaGO::Start() {
  AutoBackUpSaveData::mascotitaCargando() = &gameObject();
  gameObject().SetActive(false);
}

}  // namespace game
