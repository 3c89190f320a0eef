// The friend slot template of the friend panels (house scenes and shop floors), and the fill a page
// builder gives a new slot from the friend's entry before the slot's first frame.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIFriendPetReader;

inline constexpr const char* kFriendSlotTemplate = "casillaAmigo";
inline constexpr float kFriendSlotWidth = 220, kFriendSlotHeight = 260;

// A slot under `parent`: background, portrait, gender, coin and mutual marks, mannequin, frame.
engine::GameObject& MakeFriendSlot(engine::Transform& parent, std::string name = kFriendSlotTemplate);

// Entries 0 to 10 and 13 from the entry's keys ("cabeza:" ... "visitado:", "colorCeja:"), each read as a
// record value; "mutualidad:" "1" lights the mutual mark.
void FillFriendSlot(UIFriendPetReader& reader, std::string_view friendEntry);

}  // namespace game
