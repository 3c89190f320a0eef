// The house's way to the city on the canvas: a button under the corner buttons.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class RoomNavigation;

void BuildCityEntry(engine::Transform& canvas, RoomNavigation& navigation);

}  // namespace game
