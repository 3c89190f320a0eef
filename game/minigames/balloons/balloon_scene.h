// The balloon popper's scene, loaded directly from the city's minigame panel.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildBalloonScene(engine::Scene& scene);

}  // namespace game
