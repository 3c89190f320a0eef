// The friend slot's eye step: which of the 68 style texts it knows, the pictures each style shows on
// the six eye images, and how the ordinary styles are placed by the catalogue's portrait pairs and the
// make-up styles by numbers of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace game {

class PetParts;

// The six images the step draws on; left is the viewer's left.
struct PortraitEyes {
  engine::Ref<engine::Image> leftEye, rightEye, leftLash, rightLash, leftUpperLash, rightUpperLash;
};

struct FriendEyePictures {
  std::string leftEye, rightEye, lowerLashes, upperLashes;  // catalogue fields; "" for none
};

// Where one pair of images of a make-up style goes: x of each side, the shared y, size and scale k.
struct MakeUpPlacement {
  float leftX, rightX, y;
  engine::Vector2 size;
  float k;
};
struct MakeUpEyeRow {
  float leftX, rightX, y, k;  // the eyes are always 54 x 56, the left one mirrored
  std::optional<MakeUpPlacement> lower, upper;
};

// The style number of an accepted text ("1" to "20", "22" to "37", "40" to "71"), none otherwise.
std::optional<int> FriendEyeStyle(std::string_view text);
FriendEyePictures FriendEyePicturesOf(int style);
// Styles 53 to 71.
const MakeUpEyeRow& MakeUpEyeRowOf(int style);

// Draws the style of `text` on the images (the fallback for an unknown text).
void DrawFriendEyes(const PortraitEyes& eyes, const PetParts& parts, std::string_view text);

}  // namespace game
