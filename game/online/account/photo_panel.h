// The photo side of a house scene: the photo button, the photo panel with its mode buttons and the with-pet
// option, the photo tag, the logo, the two backdrop pieces, and the NativeShare component that runs them.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class NativeShare;

// Puts a corner button built late just after the named button of the canvas, under the panels built since.
void StandBeside(engine::Transform& button, engine::Transform& canvas, std::string_view neighbour);

struct PhotoPanelLinks {
  engine::GameObject& itemsInRoom;
  engine::GameObject& luzRoom;
};

// Adds NativeShare to `managers`; the canvas's interface it hides is found by name, so build it last.
NativeShare& BuildPhotoPanel(engine::Scene& scene, engine::Transform& canvas, engine::GameObject& managers,
                             const PhotoPanelLinks& links);

}  // namespace game
