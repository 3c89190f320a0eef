// The panels' texts come from the language file in the current language.
#include "game/online/account/small_panels.h"

#include "engine/core/runtime.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/auto_back_up_save_data.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* shown = label.Get()) shown->SetText(CurrentLanguage::Table().getString(key));
}

}  // namespace

void PanelError::OnEnable() {
  const bool arabic = Lenguajes::lenguaje == LanguageNames::kArabic;
  if (engine::Text* description = descripcion.Get())
    ui::InicializarTextoMultilinea(*description, arabic, false, !arabic);
  Write(titulo, "label_error");
  Write(descripcion, "label_connection_error");
}

void SavingTip::Start() {
  Write(textoTip, "label_saving_tip_one");
  Write(textoTip2, "label_saving_tip_two");
}

void SavingTip::DisableCanvas() {
  if (engine::GameObject* whole = canvas.Get()) engine::Destroy(*whole);
}

void ProcesandoSubidaGO::Start() {
  AutoBackUpSaveData::mascotitaCargando = &gameObject();
  gameObject().SetActive(false);
}

}  // namespace game
