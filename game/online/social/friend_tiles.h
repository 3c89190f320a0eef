// The friend tiles both friend panels show, the room's and the shop's: made from the panel's tile,
// filled from a friend entry and laid out in rows under the container's top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

class FriendButton;

namespace friend_tiles {

// Tiles a row and the size of one, in the panel's units.
struct Grid {
  int columns = 4;
  float width = 220, height = 250, gap = 12;
};

// The container's children that are not on their way out, in order.
std::vector<engine::GameObject*> Of(const engine::GameObject* container);

// A copy of `prototype` in `container`, filled from `entry` (its first text shows `shownName` when
// given) with its portrait; a click runs `click` on its button. None when a part is missing.
FriendButton* Make(engine::GameObject* prototype, engine::GameObject* container, const std::string& entry,
                   void (FriendButton::*click)(), const std::string* shownName = nullptr);

// The shown tiles in rows from the top left; the container grows with the rows so its view scrolls over
// all of them.
void LayOut(engine::GameObject* container, const Grid& grid);

// Every tile's selection outline off.
void OutlinesOff(const engine::GameObject* container);

// The entries that hold `word`, ignoring the case of plain letters, in their order. The whole entry text
// is searched, its key names too.
std::vector<std::string> Matching(const std::vector<std::string>& entries, std::string_view word);

}  // namespace friend_tiles
}  // namespace game
