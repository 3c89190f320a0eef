// The fruit catcher's scene, reached from the minigame lobby.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildFruitCatcherScene(engine::Scene& scene);

}  // namespace game
