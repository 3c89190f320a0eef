// What progression adds to the running game: its component kinds and its two registry managers.
#pragma once

namespace game {

void RegisterProgressComponents();

}  // namespace game
