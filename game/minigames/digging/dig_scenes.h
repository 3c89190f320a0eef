// The treasure map's and the five dig areas' scenes.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

void BuildTreasureMapScene(engine::Scene& scene);
void RegisterDigScenes(engine::Runtime& runtime);

}  // namespace game
