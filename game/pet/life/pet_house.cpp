/*
 * Looks up the house data and scene services at the moment of each call and keeps none of them, so
 * a change of scene leaves nothing stale. The rising icons are found by name under the house
 * canvas, which has to be the one BuildNeedBubbles filled, and both they and the points label rise
 * through ShowRisingIcon.
 */
#include "game/pet/life/pet_house.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/pet/life/need_bubbles.h"

namespace game {
namespace {

// Fullness leaves the switch by break and shares the final return, so a value outside the enum
// gets the hunger icon too.
const char* IconName(NeedIcon icon) {
  switch (icon) {
    case NeedIcon::kHealth:
      return "IconoSubiendoSalud";
    case NeedIcon::kHygiene:
      return "IconoSubiendoHigiene";
    case NeedIcon::kFullness:
      break;
  }
  return "IconoSubiendoHambre";
}

}  // namespace

bool InOwnRoom(const engine::Component& from) {
  const DataInicialization* data = HouseData(from);
  return data && data->enHabitacionLocal;
}

int RoomOnShowOf(const engine::Component& from) {
  const auto* room = engine::FindService<RoomOnShow>(from);
  return room ? room->ActualRoom() : 0;
}

bool ModePanelOpen(const engine::Component& from) {
  const auto* screen = engine::FindService<InventoryScreen>(from);
  return screen && screen->PanelAbierto();
}

void ShowNeedIcon(const engine::Component& from, NeedIcon icon) {
  DataInicialization* data = HouseData(from);
  engine::GameObject* canvas = data ? data->canvas.Get() : nullptr;
  if (engine::Transform* shown = canvas ? canvas->transform().Find(IconName(icon)) : nullptr)
    ShowRisingIcon(shown->gameObject());
}

void ShowPointsLabel(const engine::Component& from, const std::string& text) {
  DataInicialization* data = HouseData(from);
  engine::GameObject* label = data ? data->sumaPointsTextGO.Get() : nullptr;
  if (!label) return;
  // The text goes in before the label is shown, so the old amount doesn't flash up. A label
  // without a Text still rises.
  if (auto* shown = label->GetComponent<engine::Text>()) shown->SetText(text);
  ShowRisingIcon(*label);
}

void GrantExperience(const engine::Component& from, int points) {
  // Experience first, so that the refresh that follows can show the new points.
  if (auto* experience = engine::FindService<Experience>(from)) experience->ActualizaXP(points);
  if (DataInicialization* data = HouseData(from)) data->ActualizaStatsUI();
}

void AwardTrophy(const engine::Component& from, TrophyLine line) {
  if (auto* experience = engine::FindService<Experience>(from)) experience->TrophyAward(line);
}

}  // namespace game
