/*
 * Shows the help panel one tab at a time in the current language and decides when it opens by
 * itself. Enabling Tutorial or choosing a tab leads to ActivaTab, which refreshes texts, panels
 * and button colours together. Closing through EstadoPanelTutorial saves the mark
 * tutorialRealizado, and HelpPanelOpener reads that mark once, in Start, so the save has to be
 * loaded by then. GuideOnScreenOrDue combines the tour's flag, the visible panel and the pending
 * opening into one answer.
 */
#include "game/progress/help_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/online/social/get_gifts.h"
#include "game/progress/level_controller.h"

namespace game {
namespace {

struct TabKeys {
  const char* title;
  const char* description;
};
// The rows must keep the order of Tutorial::TabIndex, because the row number selects the tab:
// kPlanting is 3, and row 3 holds the planting keys.
constexpr std::array<TabKeys, kHelpTabs> kTabKeys = {{
    {"label_deco_title_tutorial", "label_deco_desc_tutorial"},
    {"label_feeding_title_tutorial", "label_feeding_desc_tutorial"},
    {"label_dressing_title_tutorial", "label_dressing_desc_tutorial"},
    {"label_planting_title_tutorial", "label_planting_desc_tutorial"},
    {"label_selling_title_tutorial", "label_selling_desc_tutorial"},
    {"label_gifting_title_tutorial", "label_gifting_desc_tutorial"},
}};

std::string Localised(const char* key) {
  return CurrentLanguage::Table().getString(key);
}

void SetText(const engine::Ref<engine::Text>& text, const char* key) {
  if (text) text->SetText(Localised(key));
}

// Arabic upper right, the others centred.
void LayOutLong(const engine::Ref<engine::Text>& text) {
  const bool arabic = CurrentLanguage::Get() == LanguageNames::kArabic;
  if (text) ui::InicializarTextoMultilinea(*text, arabic, false, !arabic);
}

void SwitchDimming(engine::Runtime& runtime, bool shown) {
  if (auto* gifts = runtime.FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(shown);
}

void ShowMayor(engine::Runtime& runtime, bool shown) {
  auto* level = runtime.FindObjectOfType<LevelController>();
  if (level && level->Mayor) level->Mayor->SetActive(shown);
}

// PetInfoBoard.EstadoPanelInfo(false): the pet info panel of the canvas put away.
void ClosePetInfo(engine::Runtime& runtime) {
  engine::GameObject* canvas = runtime.FindWithTag("Canvas");
  if (engine::Transform* info = canvas ? canvas->transform().Find("PanelPetInfo") : nullptr)
    info->gameObject().SetActive(false);
}

}  // namespace

// Runs at each enabling, so the tab left open last time is not remembered.
void Tutorial::OnEnable() {
  ActivaDecoration();
}

void Tutorial::Start() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
}

// Visits all the tabs, so showing one also hides the others: with kSelling, index 4 turns on and
// green while the rest turn off and white.
void Tutorial::ActivaTab(int tab) {
  AjustaIdioma();
  for (int i = 0; i < kHelpTabs; ++i) {
    const Tab& t = tabs[static_cast<std::size_t>(i)];
    if (t.panel) t.panel->SetActive(i == tab);
    if (t.button) t.button->SetColor(i == tab ? colorVerde : colorBlanco);
  }
}

// Called on every tab change, so a language switched in the meantime reaches the title and all six
// tabs, not just the visible one.
void Tutorial::AjustaIdioma() {
  LayOutLong(tabs[kDressing].description);
  LayOutLong(tabs[kPlanting].description);
  SetText(tutorialTitle, "label_title_tutorial");
  for (int i = 0; i < kHelpTabs; ++i) SetText(tabs[static_cast<std::size_t>(i)].title, kTabKeys[i].title);
  for (int i = 0; i < kHelpTabs; ++i)
    SetText(tabs[static_cast<std::size_t>(i)].description, kTabKeys[i].description);
}

void Tutorial::ActivaTutorial() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  ClosePetInfo(*runtime());
  // No tab is chosen here: switching the object on runs OnEnable, which picks the first.
  gameObject().SetActive(true);
  SwitchDimming(*runtime(), true);
}

// Opening only shows the panel. Closing also puts the mayor away and, the first time, saves the
// mark.
void Tutorial::EstadoPanelTutorial(bool _estado) {
  if (!panelTutorial) return;
  panelTutorial->SetActive(_estado);
  if (_estado) return;
  ShowMayor(*runtime(), false);
  auto* data = runtime()->FindObjectOfType<DataInicialization>();
  // Later closings stop here, so they do not write the save again.
  if (!data || data->tutorialRealizado) return;
  // Stored at once: the next house scene reloads the save and would open the panel again.
  data->tutorialRealizado = true;
  data->GuardarJuego();
}

// Shared by both tips; title and text are keys of the language table, not the words to show.
void DescripcionesTutorial::Muestra(const std::shared_ptr<engine::Sprite>& picture, const char* title,
                                    const char* text) {
  LayOutLong(descripcion);
  if (panelDescripcion) panelDescripcion->SetActive(true);
  if (imagenDescripcion) imagenDescripcion->SetSprite(picture);
  SetText(descripcion, text);
  SetText(tituloDescripcion, title);
}

void DescripcionesTutorial::MuestraDescripcionRegisterMachine() {
  Muestra(cajaRegistradora, "label_selling", "label_selling_description");
}

void DescripcionesTutorial::MuestraDescripcionGiftingBox() {
  Muestra(cajaRegalo, "label_gifting", "label_gifting_description");
}

void DescripcionesTutorial::DesactivaPanelDescripcion() {
  if (panelDescripcion) panelDescripcion->SetActive(false);
}

void HelpPanelOpener::Start() {
  auto* data = runtime()->FindObjectOfType<DataInicialization>();
  // An unreadable save cannot tell whether the help was seen, so no opening is planned then.
  if (!data || data->saveUnreadable || data->tutorialRealizado) return;
  // Raised before the wait begins, so GuideOnScreenOrDue reports the opening for the whole 5 s.
  due_ = true;
  Invoke([this] { ActivaPanelTutorial(); }, kDelay);
}

// The guided tour opens the panel at its own end.
void HelpPanelOpener::ActivaPanelTutorial() {
  // Cleared even when the tour keeps the panel shut below; otherwise GuideOnScreenOrDue would
  // report an opening that never comes.
  due_ = false;
  if (GameManager::Current().primeraVezJugando) return;
  if (panelTutorial) panelTutorial->SetActive(true);
  SwitchDimming(*runtime(), true);
  ShowMayor(*runtime(), true);
}

bool GuideOnScreenOrDue(engine::Runtime& runtime) {
  if (GameManager::Current().primeraVezJugando) return true;
  const auto* help = runtime.FindObjectOfType<Tutorial>();
  // activeInHierarchy also takes the parents into account, so a panel switched on under a hidden
  // parent does not count as showing.
  if (help && help->panelTutorial && help->panelTutorial->activeInHierarchy()) return true;
  const auto* opener = runtime.FindObjectOfType<HelpPanelOpener>();
  return opener && opener->Due();
}

}  // namespace game
