// The current language's table is the one every panel reads.
#include "game/online/account/panel_texts.h"

#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"

namespace game::account {

// The table is fetched on each call, so a language change shows the next time a text is written.
std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

void Write(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* shown = label.Get()) shown->SetText(Localised(key));
}

// The two flags passed for Arabic and for other languages are opposites, so exactly one is set.
void LayOutForLanguage(engine::Text* label) {
  const bool arabic = Lenguajes::lenguaje() == LanguageNames::kArabic;
  if (label) ui::InicializarTextoMultilinea(*label, arabic, false, !arabic);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace game::account
