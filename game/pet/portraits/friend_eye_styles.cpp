/*
 * Turns a friend's eye text into pictures and placement on six portrait images. The text is
 * checked against the accepted numbers, the number picks the catalogue field names, and the
 * pictures are set before anything is placed. From style 53 on, positions, sizes and scales come
 * from a table built here; below that they come from named pairs of the part catalogue, which
 * therefore has to be filled before drawing. A text that is not accepted gets the fallback
 * pictures and no placement.
 */
#include "game/pet/portraits/friend_eye_styles.h"

#include <map>

#include "engine/ui/image.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/portrait_steps.h"

namespace game {
namespace {

using engine::Vector2;
using portrait::SetPicture;
using portrait::SetPosition;
using portrait::SetScale;
using portrait::SetSize;

std::string Named(const char* stem, int n) {
  return std::string(stem) + std::to_string(n);
}

// How an ordinary style is placed by the catalogue's pairs.
enum class OrdinaryGroup { kPicturesOnly, kEyeSizes, kEyes, kEyesAndLashes };

// The single styles are tested before the range because 17, 26 and 27 also lie within 13 to 50;
// tested later, they would come out as kEyesAndLashes and have their lashes moved too. Only styles
// below 53 are asked for here.
OrdinaryGroup GroupOf(int style) {
  if (style == 9) return OrdinaryGroup::kEyeSizes;
  if (style == 6 || style == 17 || style == 26 || style == 27) return OrdinaryGroup::kEyes;
  if (style == 7 || (style >= 13 && style <= 50)) return OrdinaryGroup::kEyesAndLashes;
  return OrdinaryGroup::kPicturesOnly;  // 1 to 5, 8, 10 to 12, 51, 52
}

// The table is built on the first call and kept in a function-local static, so references to its
// rows stay valid between calls. It has to hold a row for each style from 53 to 71, since the
// lookup has no fallback.
const std::map<int, MakeUpEyeRow>& MakeUpRows() {
  using P = MakeUpPlacement;
  static const std::map<int, MakeUpEyeRow> rows = [] {
    std::map<int, MakeUpEyeRow> r;
    // Copies one row to each listed style. The first four numbers are the eyes' left x, right x, y
    // and scale; the lower lashes come next and the upper ones last. Inside P the size stands
    // before the scale.
    auto add = [&](std::initializer_list<int> styles, MakeUpEyeRow row) {
      for (int s : styles) r[s] = row;
    };
    add({53}, {-10, 11.5f, 2.6f, 0.2206715f, P{-11.40001f, 12.99998f, 4.5f, {53, 49}, 0.3631292f},
               P{-12.99907f, 14.69998f, 2.752443f, {100, 56}, 0.1642709f}});
    add({54, 59}, {-10, 11.5f, 2.4f, 0.2206715f, P{-12.1f, 13.9f, 3.6f, {53, 49}, 0.3631292f},
                   P{-12.99907f, 14.2f, 2.752443f, {90, 61}, 0.1731649f}});
    add({55, 56, 60}, {-10.4f, 12, 1.9f, 0.2206715f, P{-12.1f, 13.7f, 2.5f, {53, 49}, 0.327791f},
                       P{-12.99907f, 14.2f, 2.752443f, {94, 62}, 0.1731649f}});
    add({57, 61}, {-10.5f, 12, 1.9f, 0.2295504f, P{-12.1f, 13.7f, 2.700008f, {53, 49}, 0.3572922f},
                   P{-13.4f, 14.9f, 1.300008f, {100, 83}, 0.1547595f}});
    add({58}, {-11.2f, 12.5f, 1.6f, 0.2295504f, P{-11.9f, 13.39999f, 1.500008f, {53, 49}, 0.2485268f},
               P{-13.4f, 14.59999f, 1.500016f, {100, 62}, 0.1547595f}});
    add({62}, {-11, 12.5f, 1.9f, 0.2295504f, P{-11.70001f, 13.1f, 1, {88, 86}, 0.1343572f},
               P{-12.50001f, 13.89999f, 2, {103, 62}, 0.1547595f}});
    add({63}, {-11, 12.5f, 1.9f, 0.2295504f, P{-12.2f, 13.8f, 1, {88, 86}, 0.1259786f},
               P{-11.6f, 13, 0.9f, {111, 90}, 0.1364539f}});
    // With no lash placements, PlaceMakeUp leaves the four lash images of style 64 where they
    // stand, though ShowPictures still gives them slash22 and lashes64.
    add({64}, {-11, 12.5f, 1.9f, 0.2295504f, std::nullopt, std::nullopt});
    add({65, 66, 67, 68}, {-10.4f, 11.5f, 3.300002f, 0.2280955f, P{-10.7f, 11.6f, 1.1f, {75, 49}, 0.1662785f},
                           P{-12.69906f, 13.6f, 2.752443f, {94, 69}, 0.1765701f}});
    add({69, 70}, {-11.2f, 13, 0.8f, 0.2247757f, P{-11.7f, 13.60001f, -0.1000156f, {82, 48}, 0.1707688f},
                   P{-12.4f, 14.00001f, 0.4999844f, {103, 60}, 0.164197f}});
    // Size and scale work together: lower lashes of 195 x 125 at 0.0633 come out at about 12.3 x
    // 7.9, so changing one means adjusting the other.
    add({71}, {-11.1f, 12.7f, 0.3f, 0.2086095f, P{-10.79996f, 12.30002f, 0.1000139f, {195, 125}, 0.06328883f},
               P{-12.39996f, 14.00002f, 2.000014f, {281, 199}, 0.05682729f}});
    return r;
  }();
  return rows;
}

void PlaceFromPairs(const PetParts& parts, engine::Image* image, const std::string& position,
                    const std::string& size) {
  // An empty name means the position is not to be touched. Position and size are looked up
  // separately, so an undeclared pair leaves just that property of the image as it was.
  if (!position.empty())
    if (auto value = parts.Placement(position)) SetPosition(image, *value);
  if (auto value = parts.Placement(size)) SetSize(image, *value);
}

void PlaceOrdinary(const PortraitEyes& eyes, const PetParts& parts, int style) {
  const OrdinaryGroup group = GroupOf(style);
  if (group == OrdinaryGroup::kPicturesOnly) return;
  const std::string eye = Named("eye", style), lash = Named("eyeLash", style);
  const bool positions = group != OrdinaryGroup::kEyeSizes;
  // Style 6 reads eye6PosL and eye6scaleL for the left eye, while style 9 passes an empty position
  // name and reads eye9scaleL alone. Despite their name, the scale pairs hold sizes and go to
  // SetSize.
  PlaceFromPairs(parts, eyes.leftEye.Get(), positions ? eye + "PosL" : "", eye + "scaleL");
  PlaceFromPairs(parts, eyes.rightEye.Get(), positions ? eye + "PosR" : "", eye + "scaleR");
  if (group != OrdinaryGroup::kEyesAndLashes) return;
  PlaceFromPairs(parts, eyes.leftLash.Get(), lash + "PosL", lash + "scaleL");
  PlaceFromPairs(parts, eyes.rightLash.Get(), lash + "PosR", lash + "scaleR");
}

// One pair of images: the mirrored side takes (-k, k), the other (k, k).
void PlacePair(engine::Image* left, engine::Image* right, float leftX, float rightX, float y, Vector2 size,
               float k, bool leftMirrored) {
  SetPosition(left, {leftX, y});
  SetPosition(right, {rightX, y});
  SetSize(left, size);
  SetSize(right, size);
  // A negative x scale flips the picture, so one drawing serves both sides. The eyes of style 53
  // get (-0.2206715, 0.2206715) on the left and the same numbers, both positive, on the right.
  SetScale(left, {leftMirrored ? -k : k, k});
  SetScale(right, {leftMirrored ? k : -k, k});
}

void PlaceMakeUp(const PortraitEyes& eyes, int style) {
  const MakeUpEyeRow& row = MakeUpEyeRowOf(style);
  PlacePair(eyes.leftEye.Get(), eyes.rightEye.Get(), row.leftX, row.rightX, row.y, {54, 56}, row.k, true);
  const bool lashesLeftMirrored = style == 71;  // the one style whose lashes mirror the left side
  if (const auto& p = row.lower)
    PlacePair(eyes.leftLash.Get(), eyes.rightLash.Get(), p->leftX, p->rightX, p->y, p->size, p->k,
              lashesLeftMirrored);
  if (const auto& p = row.upper)
    PlacePair(eyes.leftUpperLash.Get(), eyes.rightUpperLash.Get(), p->leftX, p->rightX, p->y, p->size, p->k,
              lashesLeftMirrored);
}

void ShowPictures(const PortraitEyes& eyes, const PetParts& parts, const FriendEyePictures& pictures) {
  SetPicture(eyes.leftEye.Get(), parts.Sprite(pictures.leftEye));
  SetPicture(eyes.rightEye.Get(), parts.Sprite(pictures.rightEye));
  SetPicture(eyes.leftLash.Get(), parts.Sprite(pictures.lowerLashes));
  SetPicture(eyes.rightLash.Get(), parts.Sprite(pictures.lowerLashes));
  // With an empty name the upper images keep whatever picture they had, which is why
  // DrawFriendEyes hides them for the ordinary styles.
  if (pictures.upperLashes.empty()) return;
  SetPicture(eyes.leftUpperLash.Get(), parts.Sprite(pictures.upperLashes));
  SetPicture(eyes.rightUpperLash.Get(), parts.Sprite(pictures.upperLashes));
}

}  // namespace

std::optional<int> FriendEyeStyle(std::string_view text) {
  // The ranges do not overlap, so their order does not matter. "21", "38" and "39" fall into the
  // gaps and give none.
  for (auto [from, to] : {std::pair{1, 20}, {22, 37}, {40, 71}})
    if (auto style = portrait::ExactNumber(text, from, to)) return style;
  return std::nullopt;
}

FriendEyePictures FriendEyePicturesOf(int style) {
  // The rule for a style without an entry below: 57 gives eye57 for both eyes, slash57 and
  // lashes57, while 10 gives eye10, slash10 and no upper lashes.
  FriendEyePictures p{Named("eye", style), Named("eye", style), Named("slash", style),
                      style >= 53 ? Named("lashes", style) : ""};
  // An entry replaces the whole record, not single fields, so it also has to repeat the names that
  // follow the rule. Style 60 borrows both eyes of 56 but keeps its own slash60 and lashes60.
  static const std::map<int, FriendEyePictures> differing = {
      {2, {"eye2", "eye2", "slash3", ""}},
      {3, {"eye3", "eye3", "slash2", ""}},
      {26, {"eye26", "eye26", "slash8", ""}},
      {27, {"eye27", "eye27", "slash8", ""}},
      {56, {"eye56", "eye56x", "slash55", "lashes55"}},
      {60, {"eye56", "eye56x", "slash60", "lashes60"}},
      {61, {"eye61", "eye61", "slash57", "lashes61"}},
      {64, {"eye64", "eye64", "slash22", "lashes64"}},
      {66, {"eye66", "eye66", "slash65", "lashes66"}},
      {67, {"eye67", "eye67", "slash65", "lashes67"}},
      {68, {"eye68", "eye68", "slash65", "lashes68"}},
      {70, {"eye70", "eye70", "slash69", "lashes69"}},
  };
  auto it = differing.find(style);
  return it == differing.end() ? p : it->second;
}

// at() throws std::out_of_range for a style without a row, so callers have to check the range
// first.
const MakeUpEyeRow& MakeUpEyeRowOf(int style) {
  return MakeUpRows().at(style);
}

void DrawFriendEyes(const PortraitEyes& eyes, const PetParts& parts, std::string_view text) {
  const std::optional<int> style = FriendEyeStyle(text);
  if (!style) {  // the fallback: pictures of style 3, nothing else
    ShowPictures(eyes, parts, {"eye3", "eye3", "slash2", ""});
    return;
  }
  ShowPictures(eyes, parts, FriendEyePicturesOf(*style));
  // This limit has to agree with the one in FriendEyePicturesOf and with the first row of the
  // make-up table. Returning here also skips the hiding below, as the make-up styles use the upper
  // lash images.
  if (*style >= 53) return PlaceMakeUp(eyes, *style);
  PlaceOrdinary(eyes, parts, *style);
  portrait::SetShown(eyes.leftUpperLash.Get(), false);
  portrait::SetShown(eyes.rightUpperLash.Get(), false);
}

}  // namespace game
