// Container insertion: when the finger lifts over a fish tank, a custom wig or a snow globe, the mover
// that carried the item opens the confirmation panel; confirming puts the fish into the tank's next
// free place, dyes the wig's nine parts or moves the item into the globe, and rewrites the container's
// content text.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The openers the movers run on release; each does nothing unless its item is over its container.
void OpenWigDyeConfirmation();
// The room item mover shows both catalogue pictures at 90 x 90 and hides the scale tools.
void OpenSnowglobeConfirmation(bool fromRoomItemMover);
void OpenFishConfirmation(engine::GameObject* carried);

// A tank takes a fish while it has a free place and its text holds fewer fish than it has places.
bool TankHasRoom(engine::GameObject& tank);

}  // namespace game
