// The rope game's scenes: the menu, the level selection and one scene a level.
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void RegisterRopeScenes(engine::Runtime& runtime);

}  // namespace game
