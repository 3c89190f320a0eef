/*
 * Drives the rope game's menus from the stored level number. The selection screen reads the save
 * once at its start, then opens the buttons up to that number and moves the pulse to the highest
 * one; inside a level, the manager turns its own currentLevel into the next scene and a save
 * patch. Labels and objects are held as references that may be empty, and an empty one is skipped.
 */
#include "game/minigames/rope/rope_menus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/rope/rope_levels.h"

namespace game {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* t = label.Get()) t->SetText(CurrentLanguage::Table().getString(std::string(key)));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void RopeCutMainMenu::Start() {
  SetLabel(playButtonText, "label_play_balloon_popper");
  SetLabel(slideFigerText, "label_slide_finger_st");
  SetLabel(bewareTimerText, "label_beware_timer_st");
  SetLabel(avoidTrapText, "label_avoid_trap_st");
  SetLabel(deliverStrawberryText, "label_deliver_st");
  SetLabel(minigameTitle, "label_title_st");
}

void RopeCutMainMenu::Play() {
  game::GoToScene(scenes::kRopeCutLevelSelection);
}

void RopeCutMainMenu::Exit() {
  // An empty city path falls back to the default city scene.
  game::GoToScene(ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath());
  GameManager::Current().enMinijuego = false;
  // The time scale is global and outlives this menu, so it is put back to normal before the city
  // runs.
  engine::Time::SetTimeScale(1);
  // With this switch off the music volume is left as it is.
  if (!Lenguajes::sonido()) return;
  if (Sonidos* sonidos = Sonidos::Find())
    if (engine::AudioSource* music = sonidos->bocinas[0].Get()) music->SetVolume(1);
}

void ButtonPulse::Update() {
  // With the defaults the scale swings between 0.92 and 1.08, once in about 1.57 seconds (2 pi /
  // 4). It is computed from the clock and so cannot creep away from 1.
  const float s = 1 + amplitude * std::sin(speed * engine::Time::time());
  transform().SetLocalScale({s, s, 1});
}

void RopeCutLevelSelection::Start() {
  // The title is set only when the save was read; otherwise the scene's own text stays.
  if (CargaDatos()) SetLabel(textoLevelSelection, "label_level_selection");
}

bool RopeCutLevelSelection::CargaDatos() {
  engine::Input::SetMultiTouchEnabled(false);
  // On failure the pages and buttons stay as the scene set them. Multi-touch is already off by
  // then.
  if (!save.ReadStored()) return false;
  engine::Log::Info("Tu nivel actual es: " + std::to_string(StoredLevel()));
  GoToPage1();
  return true;
}

std::int32_t RopeCutLevelSelection::StoredLevel() const {
  // No save data, no entry or a value that is not an integer all count as 0, which opens nothing
  // beyond the first level.
  if (!save.itemData) return 0;
  const auto stored = save.itemData->find("currentSTLevel");
  return stored != save.itemData->end() && stored->is_number_integer() ? stored->get<std::int32_t>() : 0;
}

void RopeCutLevelSelection::ShowPage(int page) {
  Show(panelPage1, page == 1);
  Show(panelPage2, page == 2);
  Show(panelPage3, page == 3);
}

void RopeCutLevelSelection::SetOpen(std::size_t index, bool open) {
  engine::GameObject* button = index < levels.size() ? levels[index].Get() : nullptr;
  if (!button) return;
  // A playable list shorter than levels, or an empty one, closes nothing: indexes past its end
  // count as readable.
  const bool readable = index >= playable.size() || playable[index];
  if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(open && readable);
}

void RopeCutLevelSelection::GoToPage1() {
  ShowPage(1);
  // Index 0 is level one, and both loops start at 1, so its button keeps its own state. The others
  // are closed first and then opened up to the stored level.
  for (std::size_t i = 1; i < levels.size(); ++i) SetOpen(i, false);
  // A stored value above the list opens every level and no more.
  const std::int32_t n = std::min<std::int32_t>(StoredLevel(), static_cast<std::int32_t>(levels.size()));
  // From level two on, the pulse moves away from the first button. With n = 3 the loop below opens
  // indexes 1 and 2, and the pulse goes to index 2, the button of level three.
  if (n >= 2)
    if (engine::GameObject* first = levelOneButton.Get())
      if (auto* pulse = first->GetComponent<ButtonPulse>()) runtime()->Destroy(*pulse);
  for (std::int32_t i = 1; i < n; ++i) SetOpen(static_cast<std::size_t>(i), true);
  if (n >= 2)
    if (engine::GameObject* last = levels[static_cast<std::size_t>(n - 1)].Get())
      if (!last->GetComponent<ButtonPulse>()) last->AddComponent<ButtonPulse>();
}

void RopeCutLevelSelection::GoToPage2() {
  ShowPage(2);
}

void RopeCutLevelSelection::GoToPage3() {
  ShowPage(3);
}

void UIMinigameCutManager::Start() {
  // Outside a level the manager neither touches the input setting nor reads the save.
  if (!insideALevel) return;
  engine::Input::SetMultiTouchEnabled(false);
  if (save.ReadStored())
    engine::Log::Info("Tu nivel actual es: " + std::to_string(save.Progreso.currentSTLevel));
}

void UIMinigameCutManager::ResetLevel() {
  game::GoToScene(RopeLevelScene(currentLevel));
}

// The last level leads back to the selection; the stored level never passes the list.
void UIMinigameCutManager::NextLevel() {
  // Level 14 leads to "Level15ST" and level 15 to the selection.
  game::GoToScene(currentLevel >= kRopeLevelCount ? std::string(scenes::kRopeCutLevelSelection)
                                                  : RopeLevelScene(currentLevel + 1));
  // The patch gets the number of the level just played; currentLevel itself is not raised here.
  save.Apply(
      LevelPatch{.currentLevel = currentLevel, .insideALevel = insideALevel, .levelCount = kRopeLevelCount});
}

void UIMinigameCutManager::GoToScene(const std::string& scene) {
  // The game:: is needed: inside the class the plain name means this method, which would then call
  // itself without end.
  game::GoToScene(scene);
}

}  // namespace game
