// The fishing spot's scene.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildFishingScene(engine::Scene& scene);

}  // namespace game
