// Value to picture maps of the two plush kinds. Values are compared as exact texts ("07" is no 7); a
// missing key or a value off the map shows the part's first picture.
#include "game/plush/plush_figures.h"

#include <optional>

#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager_helpers.h"

namespace game {
namespace {

// The value of the key when it is exactly a number from 1 to `last`.
std::optional<int> Listed(std::string_view contained, std::string_view key, int last) {
  const std::optional<std::string> value = GetDataValue(contained, key);
  if (!value) return std::nullopt;
  // Spelling out each number and comparing texts means "+7" or a trailing space finds no match
  // either, and no text can make a conversion fail. The largest limit used is 78, so the loop
  // stays short.
  for (int n = 1; n <= last; ++n)
    if (*value == std::to_string(n)) return n;
  return std::nullopt;
}

// A stored "0" is off the map like any unlisted text and gives 1. The transparent picture
// therefore comes only from the special cases that the two decoders below add themselves.
int Plain(std::string_view contained, std::string_view key, int last) {
  return Listed(contained, key, last).value_or(1);
}

// The child index counts within the figure's child 1, not on the figure itself. Without an order
// the renderer keeps the sorting order it already has.
void Paint(engine::GameObject& figure, int child, const std::string& path, std::optional<int> order = {}) {
  engine::Transform* parts = figure.transform().childCount() > 1 ? figure.transform().GetChild(1) : nullptr;
  engine::Transform* part =
      parts && child >= 0 && child < parts->childCount() ? parts->GetChild(child) : nullptr;
  auto* sprite = part ? part->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  sprite->SetSprite(engine::Pictures::SpriteOrPlaceholder(path));
  if (order) sprite->SetSortingOrder(*order);
}

}  // namespace

PonyPictures PonyPicturesOf(std::string_view contained) {
  PonyPictures p;
  p.body = Plain(contained, "b:", 7);
  p.head = Plain(contained, "h:", 7);
  p.ears = Plain(contained, "ea:", 7);
  p.leftHair = Plain(contained, "hl:", 78);
  p.topHair = Plain(contained, "hu:", 78);
  p.rightHair = Plain(contained, "hr:", 39);
  // A new pony can bring this value: hair group 7 gives right-hair bounds 19 and 21. The text
  // keeps 19 and only the picture number becomes 0.
  if (p.rightHair == 19) p.rightHair = 0;
  p.eyes = Plain(contained, "eyes:", 8);
  p.tail = Plain(contained, "ta:", 78);
  const std::optional<int> accessory = Listed(contained, "ac:", 22);
  // There are 22 values for 21 pictures. 1 to 20 stand for themselves, 21 is the transparent
  // picture and 22 moves down to picture 21, so the result never passes the end of the accessory
  // table.
  p.accessory = !accessory ? 1 : *accessory == 21 ? 0 : *accessory == 22 ? 21 : *accessory;
  return p;
}

bool LeftHairBehind(std::string_view contained) {
  const std::optional<int> n = Listed(contained, "hl:", 78);
  // Left hair comes in groups of six, and the last three of a group go behind. For 10, 9 % 6 is 3,
  // so it goes behind; for 7, 6 % 6 is 0, so it stays in front. 18 would count as behind (17 % 6
  // is 5) but is excepted, and a missing value gives false.
  return n && (*n - 1) % 6 >= 3 && *n != 18;
}

BunnyPictures BunnyPicturesOf(std::string_view contained) {
  BunnyPictures p;
  p.body = Plain(contained, "b:", 36);
  p.eyes = Plain(contained, "o:", 7);
  const std::optional<int> head = Listed(contained, "ha:", 19);
  // 8, 18 and 19 are transparent. The numbers after the gap don't shift: 9 still shows picture 9.
  p.headAccessory = !head ? 1 : (*head == 8 || *head >= 18) ? 0 : *head;
  p.mouth = Plain(contained, "m:", 9);
  // The first "a:" lies inside "|ha:": stored bunnies show the head-accessory number here.
  const std::optional<int> hand = Listed(contained, "a:", 7);
  // 1 to 5 are kept, 6 and 7 are transparent. A head accessory of 12 read here is beyond the limit
  // of 7, so the hand falls back to picture 1.
  p.handAccessory = !hand ? 1 : *hand >= 6 ? 0 : *hand;
  const std::optional<int> middle = Listed(contained, "ma:", 14);
  // Here the gap does close: 1 to 6 are kept, 7, 13 and 14 are transparent, and 8 to 12 become 7
  // to 11.
  p.midBodyAccessory = !middle                           ? 1
                       : (*middle == 7 || *middle >= 13) ? 0
                       : *middle >= 8                    ? *middle - 1
                                                         : *middle;
  return p;
}

std::string PonyPicturePath(std::string_view stem, int picture) {
  if (picture == 0) return "CustomItems/Pony/alpha";
  return "CustomItems/Pony/" + std::string(stem) + std::to_string(picture);
}

std::string BunnyPicturePath(std::string_view stem, int picture) {
  // Both kinds share the one transparent picture in the Pony folder.
  if (picture == 0) return "CustomItems/Pony/alpha";
  return "CustomItems/Bunny/" + std::string(stem) + std::to_string(picture);
}

// Decodes the text once, then paints each part on its own, so one missing child doesn't stop the
// rest. Pictures are looked up by path on each call, so this works without the tables a Pony
// loads.
void SetPonyPartsObject(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                        int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                        int childIndexUpHair, int childIndexRightHair, int childIndexEyes, int childIndexTail,
                        int childIndexAccessory) {
  const PonyPictures p = PonyPicturesOf(contained);
  Paint(objeto, childIndexCuerpo, PonyPicturePath("ponyBody", p.body));
  Paint(objeto, childIndexCabeza, PonyPicturePath("ponyHead", p.head));
  Paint(objeto, childIndexOrejas, PonyPicturePath("ponyEar", p.ears));
  // The order is only ever set back by another figure: a hair once behind stays behind.
  Paint(objeto, childIndexLeftHair, PonyPicturePath("ponyLeftHair", p.leftHair),
        LeftHairBehind(contained) ? std::optional<int>(-2) : std::nullopt);
  Paint(objeto, childIndexUpHair, PonyPicturePath("ponyUpHair", p.topHair));
  Paint(objeto, childIndexRightHair, PonyPicturePath("ponyRightHair", p.rightHair));
  Paint(objeto, childIndexEyes, PonyPicturePath("ponyEyes", p.eyes));
  Paint(objeto, childIndexTail, PonyPicturePath("ponyTail", p.tail));
  Paint(objeto, childIndexAccessory, PonyPicturePath("ponyAccessory", p.accessory));
}

void SetBunnyParts(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                   int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio, int childIndexAccMano,
                   int childIndexBoca) {
  const BunnyPictures p = BunnyPicturesOf(contained);
  // The stems must match the resource names exactly; the hand and middle-body stems carry no
  // "bunny" prefix.
  Paint(objeto, childIndexCuerpo, BunnyPicturePath("bunnyBody", p.body));
  Paint(objeto, childIndexOjos, BunnyPicturePath("bunnyEyes", p.eyes));
  Paint(objeto, childIndexAccCabeza, BunnyPicturePath("bunnyHeadAccessory", p.headAccessory));
  Paint(objeto, childIndexBoca, BunnyPicturePath("bunnyMouth", p.mouth));
  Paint(objeto, childIndexAccMano, BunnyPicturePath("handAccessory", p.handAccessory));
  Paint(objeto, childIndexAccMedio, BunnyPicturePath("midBodyAccessory", p.midBodyAccessory));
}

}  // namespace game
