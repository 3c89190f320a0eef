// Builds the frog tongue game's scene "MainGameFrog" from the content's templates and scene values.
#pragma once

namespace engine {
class Scene;
}

namespace game::frog {

void BuildFrogScene(engine::Scene& scene);

}  // namespace game::frog
