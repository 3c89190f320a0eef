// The panels of the gift flow in a house or visited-home scene, built over the canvas and handed to the
// scene's gift sender.
#pragma once

#include "engine/core/transform.h"

namespace game {

class Friends;
class GetGifts;
class Gifting;

// The quantity controls in the friend panel's gift parts, the message, wrap and note panels, the sending
// indicator, the notification pictures and the gift card's answer button. Built after the friend panel
// and the mailbox; `visited` adds the note button of a visited home.
void BuildGiftPanels(engine::Transform& canvas, Gifting& gifting, GetGifts& gifts, bool visited);

}  // namespace game
