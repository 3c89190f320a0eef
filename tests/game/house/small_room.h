// One room for a test of one of its behaviours, built by the house scene's own builders but holding only
// what such a test reads: the camera, the room's darkness, item container and pet's place, the scene
// registry and the house data loaded from the stored save, the living pet on its floor, and a canvas
// (with the care parts when asked: need bars, hunger bubble, rising icons, points label, the care
// manager and its droppings). Tests that walk the player's road through a house scene stay on the real
// house (HouseFixture::Open).
#pragma once

#include "tests/game/house/house_fixture.h"

namespace game {

struct SmallRoomParts {
  bool pet = true;
  bool care = false;
};

class SmallRoomFixture : public HouseFixture {
 protected:
  static constexpr const char* kSmallRoom = "SmallRoom";
  // Opens the room as a house scene opens (the save loaded as it builds) and lets it start.
  void OpenSmallRoom(SmallRoomParts parts = {});
};

}  // namespace game
