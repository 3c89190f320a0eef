// The friend tile's copy of a friend's entry into the own room's call holder, the one way a friend's
// look reaches a called pet.
#pragma once

#include <string_view>

namespace game {

class ClickToCallFriend;

// Copies a complete entry (one holding "makeUpNariz": the friend's home was visited) into `holder`:
// the look, the name, the worn items, the four face flags, and the custom texts the entry holds (the
// others keep what the holder had). Another player's data: a missing or malformed value takes its
// default, a wig whose colours are not colours the default wig, and nothing throws. False, and the
// holder untouched, for an entry that is not complete.
bool CopyFriendToCall(std::string_view entry, ClickToCallFriend& holder);

}  // namespace game
