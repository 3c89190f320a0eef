// The screens of the whole game's road in the order a player meets them, as the contact sheet shows them:
// A's and B's road, then a look into each minigame from the lobby.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// A 9:16 portrait size, since 270 / 9 and 480 / 16 both give 30; change the two numbers together
// or the shape changes with them.
inline constexpr int kScreenShotWidth = 270, kScreenShotHeight = 480;

// The list is built on the first call and every later call returns a reference to that same
// vector, so callers can keep the reference without copying. Because the function is inline, all
// sources including this header share the one list.
inline const std::vector<std::string>& WholeGameScreenOrder() {
  // Position is the only thing that carries the order, so a new screen goes in where it is met,
  // not at the end. Indices 0 to 19 are the road, 20 to 26 the looks into minigames. The prefix
  // does not separate the two groups: minigame_lobby sits at index 4. Each name appears once, even
  // for a screen the road comes back to, such as room.
  static const std::vector<std::string> order = {"title",
                                                 "pet_creator",
                                                 "room",
                                                 "city",
                                                 "minigame_lobby",
                                                 "balloon_popper",
                                                 "shop_floor",
                                                 "buy_panel",
                                                 "edit_mode",
                                                 "garden",
                                                 "care_mode",
                                                 "dressing_mode",
                                                 "friend_list",
                                                 "gift_friend",
                                                 "gift_sent",
                                                 "visit",
                                                 "settings_window",
                                                 "mailbox",
                                                 "gift_received",
                                                 "visited_garden",
                                                 "minigame_rocket_runner",
                                                 "minigame_column_hop",
                                                 "minigame_tongue_frog",
                                                 "minigame_strawberry_drop",
                                                 "minigame_treasure_map",
                                                 "minigame_fishing",
                                                 "minigame_fruit_catcher"};
  return order;
}

}  // namespace e2e
