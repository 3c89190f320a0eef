// The endless jumper's two scenes, built from the content's scene values: the menu "CS_StartMenu"
// (character selection, statistics, sound switch, the way to the city) and the game scene.
#pragma once

#include <string_view>

#include "game/core/scenes/scene_names.h"

namespace engine {
class Scene;
}

namespace game::Zintaloop {

inline constexpr std::string_view kStartMenu = scenes::kCSStartMenu;
// The game scene: its name prefixes its best-score key.
inline constexpr std::string_view kGameScene = scenes::kZintaloopGame;

void BuildStartMenu(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace game::Zintaloop
