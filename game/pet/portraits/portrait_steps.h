// What the flat portraits share: exact look-value texts, the tolerant colour read, and writing a
// picture, place, size or scale onto an interface image (depth 0, as the portrait tables are written).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class PetParts;

namespace portrait {

// The number whose decimal text is exactly `text`, when it lies in [from, to]: "7" is 7, "07" and " 7"
// are none.
std::optional<int> ExactNumber(std::string_view text, int from, int to);
bool IsOneOf(std::string_view text, std::initializer_list<std::pair<int, int>> ranges);

// A signed decimal integer within 32 bits, blanks around it allowed; none for anything else (letters,
// nothing, a number too large). Another player's entry may hold any text.
std::optional<std::int32_t> Int32Text(std::string_view text);

// The body colour of a look text: "1" to "25" the palette, else a packed colour; none when the text is
// neither.
std::optional<engine::Color> BodyColourOf(const PetParts& parts, std::string_view text);

// What an image shows where a part has no picture of its own.
inline constexpr std::string_view kClearPicture = "UI/AlphaSquare";

// Puts the picture on the image; none puts the clear picture.
void SetPicture(engine::Image* image, std::shared_ptr<engine::Sprite> picture);
// True when the image shows a picture of its own (not none, not the clear picture).
bool HoldsPicture(const engine::Image* image);
void SetPosition(engine::Image* image, engine::Vector2 position);
void SetSize(engine::Image* image, engine::Vector2 size);
void SetScale(engine::Image* image, engine::Vector2 scale);
void SetUniformScale(engine::Image* image, float scale);
void SetShown(engine::Image* image, bool shown);
void Tint(const std::vector<engine::Ref<engine::Image>>& images, engine::Color colour);
// A worn piece's picture from its item number's text: "-1" hides the image, an unknown number leaves it.
void ShowWornPiece(engine::Image* image, std::string_view itemNumber);

}  // namespace portrait
}  // namespace game
