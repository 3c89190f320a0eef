/*
 * Turns look texts into numbers or colours and writes pictures and placements onto interface
 * images for the portrait readers. Parsing reports bad text as no value, and the image helpers
 * accept a null image and do nothing, so a reader can run its steps without checking each part
 * first.
 */
#include "game/pet/portraits/portrait_steps.h"

#include <charconv>

#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/pet_look_reader.h"
#include "game/pet/look/pet_parts.h"

namespace game::portrait {

// The parse must use up the whole text and stay within the range, so "7x", an empty text and an
// overflowing number all give none.
std::optional<int> ExactNumber(std::string_view text, int from, int to) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < from || value > to) return std::nullopt;
  // Writing the number back catches spellings the parser accepts: "07" parses to 7, but "7"
  // differs from "07".
  if (std::to_string(value) != text) return std::nullopt;  // leading zeros, a plus sign
  return value;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::pair<int, int>> ranges) {
  for (auto [from, to] : ranges)
    if (ExactNumber(text, from, to)) return true;
  return false;
}

std::optional<std::int32_t> Int32Text(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // The parser itself takes a minus sign but no plus, so a leading plus is removed here: "+12"
  // gives 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<engine::Color> BodyColourOf(const PetParts& parts, std::string_view text) {
  // The palette is tried first and needs the exact spelling. "25" is a palette colour, while "26"
  // and "07" go on to be read as the packed values 26 and 7.
  if (auto number = ExactNumber(text, 1, 25)) return parts.BodyColour(*number);
  if (auto packed = Int32Text(text)) return PackedPetColour(*packed);
  return std::nullopt;
}

void SetPicture(engine::Image* image, std::shared_ptr<engine::Sprite> picture) {
  if (!image) return;
  // An image without a picture would draw a plain square: a part that has none (nose 0) shows nothing.
  if (!picture) picture = engine::Pictures::SpriteOrPlaceholder(kClearPicture);
  image->SetSprite(std::move(picture));
}

bool HoldsPicture(const engine::Image* image) {
  const auto& picture = image ? image->sprite() : nullptr;
  // Compares sprite pointers, not picture contents, so it depends on the library giving the same
  // sprite for the clear picture as SetPicture received.
  return picture && picture != engine::Pictures::SpriteOrPlaceholder(kClearPicture);
}

void SetPosition(engine::Image* image, engine::Vector2 position) {
  if (image) image->transform().SetLocalPosition({position.x, position.y, 0});
}

void SetSize(engine::Image* image, engine::Vector2 size) {
  if (!image) return;
  if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

void SetScale(engine::Image* image, engine::Vector2 scale) {
  if (image) image->transform().SetLocalScale({scale.x, scale.y, 0});
}

void SetUniformScale(engine::Image* image, float scale) {
  SetScale(image, {scale, scale});
}

void SetShown(engine::Image* image, bool shown) {
  if (image) image->SetEnabled(shown);
}

// References whose image is gone are skipped, so the rest of the group still takes the colour.
void Tint(const std::vector<engine::Ref<engine::Image>>& images, engine::Color colour) {
  for (const auto& image : images)
    if (engine::Image* shown = image.Get()) shown->SetColor(colour);
}

// The "-1" test comes before parsing, since -1 is also a valid number and would otherwise be
// looked up as an item.
void ShowWornPiece(engine::Image* image, std::string_view itemNumber) {
  if (!image) return;
  if (itemNumber == "-1") return image->SetEnabled(false);
  const std::optional<std::int32_t> number = Int32Text(itemNumber);
  Item* item = number ? ItemDB::Catalogue().InitDatabaseItem(*number) : nullptr;
  if (item) image->SetSprite(item->SpritePet);
}

}  // namespace game::portrait
