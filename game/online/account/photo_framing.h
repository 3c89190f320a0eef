// How the framed screen photo sees a room: the camera's place and size by the exact screen size and the
// room, and the drawing orders of the two backdrop pieces by room.
#pragma once

#include <optional>

namespace game {

struct PhotoFraming {
  float cameraX = 0;
  float orthographicSize = 0;
};

// The camera of the screen photo of an own room (1 to 35) on a screen of width×height pixels; none for any
// other room (a visited home, a scene with the pet alone), whose camera stays as it is.
std::optional<PhotoFraming> FramingFor(int room, int width, int height);

struct BackdropOrders {
  int fotoRetratoImg = 0;
  int tapeWall = 0;
};

// None for a room outside 1 to 35: the pieces keep their orders.
std::optional<BackdropOrders> BackdropOrdersFor(int room);

}  // namespace game
