// The city scene, built from the scene record of the city package, and the minigame lobby it leads to.
#pragma once

#include <string>

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

// The city package's scene name once the set-up read it, else "City".
std::string CitySceneName();

void BuildCityScene(engine::Scene& scene);
void BuildMinigamesRoom(engine::Scene& scene);
// Registers "City" and "MinigamesRoom".
void RegisterCityScenes(engine::Runtime& runtime);

}  // namespace game
