// The pet info window's content on the panel "PanelPetInfo": the card's lines, the pet-book portrait
// under the child "Pet", the small header portrait and the close button; the card's board goes on
// `boardHolder`, an object that stays active.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class PetInfoBoard;

inline constexpr const char* kPetBookPortrait = "Pet";

PetInfoBoard& BuildPetInfoPanel(engine::GameObject& panel, engine::GameObject& boardHolder, bool visitedHome);

}  // namespace game
