// The rocket runner's scene: the world, the spawner, the kill zone, the background layers and the three
// panels, from the content's templates, pictures, clips and scene values ("Rocket/Level").
#pragma once

namespace engine {
class Scene;
}

namespace game::rocket {

void BuildRocketScene(engine::Scene& scene);

}  // namespace game::rocket
