// The house scene's properties panel of the selected room item and the item tools' rotation panel with
// its dial, as the scene sets them.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class CustomLayer;

void BuildPropertiesPanel(engine::Transform& canvas, CustomLayer& tools);

}  // namespace game
