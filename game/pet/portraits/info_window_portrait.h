// The small portrait on the header of the pet info window: the own pet in the house, the visited pet
// in a visited room.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class UIPetInfoPetReader;

inline constexpr const char* kInfoHeaderPortrait = "HeaderPortrait";

UIPetInfoPetReader& MakeInfoWindowPortrait(engine::Transform& panel, bool visitedPet);

}  // namespace game
