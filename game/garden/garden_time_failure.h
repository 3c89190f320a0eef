// A garden whose restore could not read the network time sends the player to "Room1"; the connection
// error waits for the arriving scene, where the player sees it.
#pragma once

namespace engine {
class Runtime;
}  // namespace engine

namespace game {

class GetGifts;

// Switches the error on in the garden too, then loads "SceneLoader" in place of the garden.
void LeaveGardenForRoom1(engine::Runtime& runtime);
// The next house scene's start: the waiting error shown on its shared panel with the dimming overlay.
void ShowCarriedGardenError(GetGifts& gifts);

}  // namespace game
