// The mailbox's screens on a house canvas: the mailbox panel with its grid of entries, the gift card and
// its decline confirmation, and the mail button that opens them.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class GetGifts;

void BuildMailboxPanels(engine::Transform& canvas, GetGifts& gifts);

}  // namespace game
