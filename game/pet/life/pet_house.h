// What the living pet asks of the house scene it lives in and what its care gives there: whether it is
// the player's own room, which room it is, whether a mode's panel is open; the rising need icons, the
// floating points label, experience (with the header refreshed) and trophies. Each finds the scene's
// services; outside a house scene the answers are no and nothing is given.
#pragma once

#include <string>

#include "game/core/house/trophy_line.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

// The three need icons that rise over the pet when a need goes up.
enum class NeedIcon { kHealth, kHygiene, kFullness };

// DataInicialization.enHabitacionLocal.
bool InOwnRoom(const engine::Component& from);
// RoomNavigation.actualRoom; 0 without room navigation.
int RoomOnShowOf(const engine::Component& from);
// Any of the bag, closet or pet-care panels is open.
bool ModePanelOpen(const engine::Component& from);

void ShowNeedIcon(const engine::Component& from, NeedIcon icon);
// `sumaPointsTextGO` with `text`, rising over the pet.
void ShowPointsLabel(const engine::Component& from, const std::string& text);
// LevelController.ActualizaXP, then DataInicialization.ActualizaStatsUI.
void GrantExperience(const engine::Component& from, int points);
void AwardTrophy(const engine::Component& from, TrophyLine line);

}  // namespace game
