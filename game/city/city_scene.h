// The city scene, built from the scene record of the city package, and the minigame lobby it leads to.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

// A minigame's tile on the city's panel and in the lobby: its destination, its picture and the label key
// of the game's name.
struct MinigameTile {
  std::string_view operation;
  std::string_view picture;
  std::string_view nameKey;
};
// The arcade games first, then the fishing place (the lobby shows all of them).
std::span<const MinigameTile> MinigameTiles();

// The city package's scene name once the set-up read it, else "City".
std::string CitySceneName();

void BuildCityScene(engine::Scene& scene);
void BuildMinigamesRoom(engine::Scene& scene);
// Registers "City" and "MinigamesRoom".
void RegisterCityScenes(engine::Runtime& runtime);

}  // namespace game
