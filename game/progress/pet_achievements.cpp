/*
 * Fills the trophy book from the house counters. Start loads the pictures and hides every tick;
 * opening the panel then compares each counter with the thresholds, so Start has to run before the
 * first opening or earned trophies get empty pictures. Titles and descriptions are looked up again
 * at each opening, in the language then current.
 */
#include "game/progress/pet_achievements.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"

namespace game {
namespace {

template <class Each>
void ForEachTrophy(Each each) {
  // Slots come from Index, not from the loop's position: harvest at tier 2 gives 2 × 3 + 2 - 1 =
  // 7.
  for (const TrophyLineData& line : TrophyLines())
    for (int tier = 1; tier <= kTrophyTiers; ++tier)
      each(line, tier, PetAchievements::Index(line.line, tier));
}

}  // namespace

void PetAchievements::Start() {
  ForEachTrophy([this](const TrophyLineData& line, int tier, int i) {
    logroIcon[i] = engine::Pictures::LoadSprite(TrophyPicturePath(line.line, tier));
  });
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  for (auto& tick : check_img_logro)
    if (tick) tick->SetEnabled(false);
}

void PetAchievements::EstadoPanelLogros(bool estado) {
  if (panelLogros) panelLogros->SetActive(estado);
  if (botonCancelaLibro) botonCancelaLibro->SetInteractable(!estado);
  // Closing ends here without rereading any counter.
  if (!estado) return;
  if (scrollRectLogros) scrollRectLogros->SetVerticalNormalizedPosition(1);
  ChecaLogros();
  ChecaCantidadesLogros();
}

int PetAchievements::Counter(TrophyLine line) const {
  DataInicialization* data = HouseData(*this);
  return data ? data->Counter(line) : 0;
}

void PetAchievements::ChecaLogros() {
  const Lang& table = CurrentLanguage::Table();
  ForEachTrophy([&](const TrophyLineData& line, int tier, int i) {
    // Tiers count from 1 and thresholds from 0; a counter equal to the threshold already earns the
    // trophy.
    if (Counter(line.line) >= line.thresholds[tier - 1]) {
      if (check_img_logro[i]) check_img_logro[i]->SetEnabled(true);
      if (img_logro[i]) img_logro[i]->SetSprite(logroIcon[i]);
    }
    // Titles and descriptions are set outside the test, so unearned trophies show them too.
    if (logro[i]) logro[i]->SetText(table.getString(TrophyTitleKey(line.line, tier)));
    if (desc_logro[i]) desc_logro[i]->SetText(table.getString(TrophyDescriptionKey(line.line, tier)));
  });
}

void PetAchievements::ChecaCantidadesLogros() {
  ForEachTrophy([&](const TrophyLineData& line, int tier, int i) {
    if (quantity_logro[i])
      quantity_logro[i]->SetText(Progress(Counter(line.line), line.thresholds[tier - 1]));
  });
}

std::string PetAchievements::Progress(int count, int threshold) {
  const int shown = count >= threshold ? threshold : count;
  return std::to_string(shown) + "/" + std::to_string(threshold);
}

void PetAchievements::NotificacionesBox(TrophyLine line, int tier) {
  if (tier < 1 || tier > kTrophyTiers) return;
  DataInicialization* data = HouseData();
  // Without house data or its notice text the call ends quietly.
  engine::Text* text = data ? data->descNotificationBox.Get() : nullptr;
  if (text) text->SetText(CurrentLanguage::Table().getString(TrophyDescriptionKey(line, tier)));
}

}  // namespace game
