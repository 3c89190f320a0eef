/*
 * Moves, sizes and scales portrait images by looking up the name of the sprite they hold in fixed
 * tables. Single-image tables may set just some of the three values, while pair tables set all of
 * them for a left and a right image chosen by the left picture's name. The sprite must therefore
 * be assigned before an Apply function is called. A name outside the tables changes nothing, so
 * whatever the caller set before stays in force.
 */
#include "game/pet/portraits/pet_book_rows.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/pet/portraits/portrait_steps.h"

namespace game {
namespace {

using engine::Vector2;
using Names = std::vector<std::string_view>;  // kept by the tables, unlike an initializer list

// The empty result stands for "no picture", and `Lists` rejects it. The view refers to the
// sprite's name, so use it before the image gets another picture.
std::string_view NameOf(const engine::Image* image) {
  if (!portrait::HoldsPicture(image)) return {};  // no picture matches no row
  return image->sprite()->name();
}

// Names must be equal in full: "petEyes5" does not match a row for "petEyes53". Linear search is
// enough for tables this short.
bool Lists(const Names& names, std::string_view name) {
  if (name.empty()) return false;
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// Row for one image. An empty optional means "leave this value as it is", which differs from
// writing zero.
struct One {
  Names names;
  std::optional<Vector2> position, size, scale;
};

// Row for a left and a right image. Nothing is optional here, so a match overwrites position, size
// and scale on both sides.
struct Pair {
  Names names;
  Vector2 leftPosition, rightPosition, leftSize, rightSize, leftScale, rightScale;
};

// Takes optionals so that both row kinds can share it: the plain vectors of a `Pair` convert to
// filled optionals and are always written.
void Write(engine::Image* image, const std::optional<Vector2>& position, const std::optional<Vector2>& size,
           const std::optional<Vector2>& scale) {
  if (position) portrait::SetPosition(image, *position);
  if (size) portrait::SetSize(image, *size);
  if (scale) portrait::SetScale(image, *scale);
}

// The first row listing the name wins, so a name repeated in a later row would have no effect. The
// result points into the table, which lives as long as the program.
template <std::size_t N>
const One* Match(const One (&rows)[N], std::string_view name) {
  for (const One& row : rows)
    if (Lists(row.names, name)) return &row;
  return nullptr;
}

template <std::size_t N>
const Pair* Match(const Pair (&rows)[N], std::string_view name) {
  for (const Pair& row : rows)
    if (Lists(row.names, name)) return &row;
  return nullptr;
}

template <std::size_t N>
bool ApplyPair(const Pair (&rows)[N], engine::Image* key, engine::Image* left, engine::Image* right) {
  // Only the key image's picture is looked at. The right image gets its half of the row even if it
  // holds a different picture or none.
  const Pair* row = Match(rows, NameOf(key));
  if (!row) return false;
  Write(left, row->leftPosition, row->leftSize, row->leftScale);
  Write(right, row->rightPosition, row->rightSize, row->rightScale);
  return true;
}

// The image is both key and target: its own picture decides where it goes.
template <std::size_t N>
void ApplyOne(const One (&rows)[N], engine::Image* image) {
  if (const One* row = Match(rows, NameOf(image))) Write(image, row->position, row->size, row->scale);
}

// Fields run position, size, scale. "petEyes49" only moves the eye to (-0.827, -0.29); "petEyes6"
// only scales it, with a negative x of -1.543222 that flips the picture left to right. No row sets
// a size, so the natural size given by the caller stays.
const One kLeftEye[] = {
    {{"petEyes49", "petEyes50"}, Vector2{-0.827f, -0.29f}, {}, {}},
    {{"petEyes46", "petEyes47"}, Vector2{-0.789f, -0.29f}, {}, {}},
    {{"petEyes43"}, Vector2{-0.81f, -0.29f}, {}, {}},
    {{"petEyes48"}, Vector2{-0.781f, -0.29f}, {}, {}},
    {{"petEyes1"}, Vector2{-0.741f, -0.29f}, {}, {}},
    {{"petEyes6", "petEyes27", "petEyes32", "petEyes33", "petEyes34", "petEyes35"},
     {},
     {},
     Vector2{-1.543222f, 1.537157f}},
    {{"petEyes30", "petEyes31", "petEyes36", "petEyes37"},
     Vector2{-0.78f, -0.29f},
     {},
     Vector2{1.543222f, 1.537157f}},
    {{"petEyes16"}, Vector2{-0.602f, -0.29f}, {}, {}},
};

// Shared by both eyes of each two-eye row, in place of the pictures' natural sizes. Being
// constexpr, it is ready when the table below is built by function calls.
constexpr Vector2 kEyeSize{0.54f, 0.56f};

// `scale` is the right eye's; the left eye gets it with x negated, which mirrors the picture. For
// "petEyes71", 1.450629 becomes -1.450629 on the left and stays positive on the right, with y at
// 1.444928 on both.
Pair EyePair(Names names, Vector2 left, Vector2 right, Vector2 scale) {
  return {names, left, right, kEyeSize, kEyeSize, {-scale.x, scale.y}, scale};
}

// Left and right places are separate numbers because they are not mirror images: "petEyes71"
// stands at x -0.73 on the left and 0.8 on the right. Changing one side does not imply the same
// change on the other.
const Pair kTwoEyes[] = {
    EyePair({"petEyes71"}, {-0.73f, -0.36f}, {0.8f, -0.3600001f}, {1.450629f, 1.444928f}),
    EyePair({"petEyes53"}, {-0.66f, -0.2700001f}, {0.72f, -0.2700001f}, {1.459669f, 1.453932f}),
    EyePair({"petEyes54", "petEyes59"}, {-0.6849996f, -0.3499992f}, {0.72f, -0.3499992f},
            {1.547249f, 1.541168f}),
    EyePair({"petEyes55", "petEyes56", "petEyes56x"}, {-0.6851196f, -0.3799491f}, {0.75f, -0.3799491f},
            {1.547249f, 1.541168f}),
    EyePair({"petEyes57", "petEyes61"}, {-0.6851196f, -0.349949f}, {0.7199707f, -0.349949f},
            {1.547249f, 1.541168f}),
    EyePair({"petEyes58"}, {-0.74f, -0.349949f}, {0.83f, -0.349949f}, {1.547249f, 1.541168f}),
    EyePair({"petEyes62"}, {-0.75f, -0.349949f}, {0.83f, -0.349949f}, {1.547249f, 1.541168f}),
    EyePair({"petEyes63"}, {-0.7739993f, -0.381f}, {0.8120006f, -0.381f}, {1.547249f, 1.541168f}),
    EyePair({"petEyes65", "petEyes66", "petEyes67", "petEyes68"}, {-0.7739993f, -0.3499998f},
            {0.8120006f, -0.3499998f}, {1.455188f, 1.449468f}),
    EyePair({"petEyes69", "petEyes70"}, {-0.7739993f, -0.381f}, {0.82f, -0.381f}, {1.62981f, 1.623405f}),
};

// One size serves both sides, but each scale is passed in full, as the flipped side varies:
// "slash71" has its negative x on the left, "slash53" on the right.
Pair Same(Names names, Vector2 left, Vector2 right, Vector2 size, Vector2 leftScale, Vector2 rightScale) {
  return {names, left, right, size, size, leftScale, rightScale};
}

// The right scales are as written, not always the left one mirrored.
const Pair kLowerLashes[] = {
    Same({"slash71"}, {-0.7280105f, -0.3300001f}, {0.77f, -0.3300001f}, {1.95f, 1.25f},
         {-0.4431925f, 0.4444035f}, {0.4421556f, 0.4444035f}),
    Same({"slash53"}, {-0.76f, -0.1500001f}, {0.8402182f, -0.1500001f}, {0.53f, 0.49f}, {2.672259f, 2.67956f},
         {-2.666007f, 2.67956f}),
    Same({"slash54", "slash59"}, {-0.79f, -0.27f}, {0.87f, -0.27f}, {0.504f, 0.49f}, {2.672259f, 2.67956f},
         {-2.672259f, 2.67956f}),
    Same({"slash55"}, {-0.8f, -0.32f}, {0.86f, -0.32f}, {0.504f, 0.49f}, {2.30475f, 2.311047f},
         {-2.30475f, 2.311047f}),
    Same({"slash57"}, {-0.76f, -0.236f}, {0.816f, -0.236f}, {0.566f, 0.584f}, {2.189512f, 2.195495f},
         {-2.189512f, 2.195495f}),
    Same({"slash58"}, {-0.82f, -0.34f}, {0.9f, -0.34f}, {0.566f, 0.584f}, {1.647747f, 1.652249f},
         {-1.647747f, 1.652249f}),
    Same({"slash60"}, {-0.81f, -0.35f}, {0.8799999f, -0.35f}, {0.53f, 0.49f}, {2.089795f, 2.095505f},
         {-2.089795f, 2.095505f}),
    Same({"slash62"}, {-0.758f, -0.445f}, {0.815f, -0.445f}, {0.53f, 0.49f}, {-1.471837f, 1.475858f},
         {1.471837f, 1.475858f}),
    Same({"slash63"}, {-0.83f, -0.445f}, {0.8710017f, -0.445f}, {0.53f, 0.49f}, {1.471837f, 1.475858f},
         {-1.471837f, 1.475858f}),
    Same({"slash65"}, {-0.814f, -0.4379998f}, {0.8710017f, -0.4379998f}, {0.75f, 0.49f},
         {1.196645f, 1.196645f}, {-1.196645f, 1.196645f}),
    Same({"slash69"}, {-0.854f, -0.454f}, {0.895f, -0.454f}, {0.75f, 0.49f}, {1.256477f, 1.256477f},
         {-1.256477f, 1.256477f}),
};

// The sizes here are paired with small scales, so the two must be changed together: "lashes71" is
// 2.628 wide at 0.4331479, about 1.14 in effect. The "lashes64" row is spelled out without `Same`
// because its sides differ in width, 2.3717 on the left and 2.533 on the right.
const Pair kUpperLashes[] = {
    Same({"lashes71"}, {-0.8539773f, -0.2570001f}, {0.9f, -0.2570001f}, {2.628f, 1.946f},
         {-0.4331479f, 0.349515f}, {0.4331479f, 0.349515f}),
    Same({"lashes53"}, {-0.8579999f, -0.3200001f}, {0.92f, -0.3200001f}, {2.628f, 1.946f},
         {0.4434392f, 0.3578192f}, {-0.4434392f, 0.3578192f}),
    Same({"lashes54", "lashes59"}, {-0.8549996f, -0.3200001f}, {0.92f, -0.3200001f}, {2.439f, 1.946f},
         {0.4434392f, 0.3578192f}, {-0.4434392f, 0.3578192f}),
    Same({"lashes55"}, {-0.8551636f, -0.3200684f}, {0.9199219f, -0.3200684f}, {2.439f, 1.946f},
         {0.4434392f, 0.3578192f}, {-0.4434392f, 0.3578192f}),
    Same({"lashes57", "lashes61"}, {-0.887999f, -0.331f}, {0.96f, -0.331f}, {2.533f, 2.416f},
         {0.4212674f, 0.3399283f}, {-0.4212674f, 0.3399283f}),
    Same({"lashes58"}, {-0.887999f, -0.379f}, {0.96f, -0.379f}, {2.533f, 2.136f}, {0.4212674f, 0.3399283f},
         {-0.4212674f, 0.3399283f}),
    Same({"lashes60"}, {-0.82f, -0.36f}, {0.8799999f, -0.36f}, {2.533f, 2.136f}, {0.3904273f, 0.3150429f},
         {-0.3904273f, 0.3150429f}),
    Same({"lashes62"}, {-0.82f, -0.36f}, {0.8799999f, -0.36f}, {2.533f, 2.136f}, {0.4193743f, 0.3384009f},
         {-0.4193743f, 0.3384009f}),
    Same({"lashes63"}, {-0.7879993f, -0.4263f}, {0.8320015f, -0.4263f}, {2.533f, 2.5278f},
         {0.4193743f, 0.3384009f}, {-0.4193743f, 0.3384009f}),
    {{"lashes64"},
     {-0.824f, -0.4263f},
     {0.864f, -0.4263f},
     {2.3717f, 2.5278f},
     {2.533f, 2.5278f},
     {0.3966685f, 0.3200792f},
     {-0.3966685f, 0.3200792f}},
    Same({"lashes65", "lashes66", "lashes67", "lashes68", "lashes69"}, {-0.904f, -0.3952997f},
         {0.9440001f, -0.3952997f}, {0.95f, 0.69f}, {1.143398f, 1.143398f}, {-1.143398f, 1.143398f}),
};

// These rows supply the size too, since the reader does not size brows after their picture.
// "petEyebrow26" is 14.9 by 2.8 scaled by about 0.057 and 0.083, which comes to roughly 0.85 by
// 0.23.
const Pair kBrows[] = {
    Same({"petEyebrow26", "petEyebrow27", "petEyebrow28", "petEyebrow29", "petEyebrow30", "petEyebrow31"},
         {-0.69f, 0.228f}, {0.7659936f, 0.228f}, {14.9f, 2.8f}, {0.05702021f, 0.08307181f},
         {-0.05702021f, 0.08307181f}),
    Same({"petEyebrow32"}, {-0.671f, 0.181f}, {0.7659936f, 0.228f}, {0.79f, 0.41f}, {1.17113f, 1.17113f},
         {-1.17113f, 1.17113f}),
};

// Each row replaces the natural size set just before. "petMouth51" becomes 0.94 by 0.36, then is
// scaled to about 0.64 by 0.27.
const One kMouths[] = {
    {{"petMouth51", "petMouth52", "petMouth53"},
     Vector2{0.01801185f, -0.84f},
     Vector2{0.94f, 0.36f},
     Vector2{0.6763569f, 0.7546856f}},
    {{"petMouth55"}, Vector2{0.01f, -0.86f}, Vector2{0.95f, 0.56f}, Vector2{0.7150724f, 0.7978849f}},
    {{"petMouth56", "petMouth57", "petMouth58", "petMouth59"},
     Vector2{0.02f, -0.78f},
     Vector2{0.95f, 0.56f},
     Vector2{0.7537879f, 0.8410839f}},
};

// Size is left empty because the reader sizes the nose after its picture once the row is applied.
// A size added here would be overwritten by that step.
const One kNoses[] = {
    {{"petNose31", "petNose32"}, Vector2{0.02f, -0.37f}, {}, Vector2{1.096502f, 1.096502f}},
    {{"petNose33", "petNose34"}, Vector2{0.01f, -0.4f}, {}, Vector2{1.165067f, 1.165067f}},
};

// Every row sets a size, the one value the reader does not otherwise give a pattern. Position and
// scale appear only where needed: "patron4" gets just 2.65 by 1.44, while "patron32" is also moved
// and enlarged.
const One kPatterns[] = {
    {{"patron25", "patron26", "patron27", "patron28", "patron29", "patron30"}, {}, Vector2{2.65f, 1.72f}, {}},
    {{"patron4", "patron7"}, {}, Vector2{2.65f, 1.44f}, {}},
    {{"patron11"}, {}, Vector2{2.29f, 1.58f}, {}},
    {{"patron12", "patron15"}, Vector2{-0.01389569f, -0.247f}, Vector2{2.55f, 2.56f}, {}},
    {{"patron10"}, Vector2{-0.01389569f, -0.44f}, Vector2{2.55f, 1.57f}, {}},
    {{"patron18", "patron19"}, Vector2{-0.01389569f, 0.118f}, Vector2{2.55f, 1.57f}, {}},
    {{"patron5"}, Vector2{-0.01389569f, -0.28f}, Vector2{2.29f, 1.58f}, {}},
    {{"patron20"}, Vector2{0.09f, -0.17f}, Vector2{2.65f, 1.44f}, {}},
    {{"patron32", "patron33"}, Vector2{0.05f, -0.76f}, Vector2{2.65f, 1.44f}, Vector2{1.520238f, 1.585191f}},
    {{"patron34", "patron35"}, Vector2{0.001f, -0.77f}, Vector2{1.3f, 0.23f}, Vector2{2.009289f, 2.095137f}},
    {{"patron36"}, Vector2{0.001f, -0.52f}, Vector2{1.44f, 0.61f}, Vector2{2.009289f, 2.095137f}},
    {{"patron37"}, Vector2{0.001f, 0.17f}, Vector2{0.27f, 0.22f}, Vector2{1.791715f, 1.868267f}},
};

}  // namespace

void ApplyLeftEyeRows(engine::Image* leftEye) {
  ApplyOne(kLeftEye, leftEye);
}

// The left eye is passed twice, first as the key and then as the left target.
void ApplyTwoEyeRows(engine::Image* leftEye, engine::Image* rightEye) {
  ApplyPair(kTwoEyes, leftEye, leftEye, rightEye);
}

// If the left lash holds no picture, neither side is placed, even when the right one has one.
void ApplyLowerLashRows(engine::Image* leftLash, engine::Image* rightLash) {
  ApplyPair(kLowerLashes, leftLash, leftLash, rightLash);
}

void ApplyUpperLashRows(engine::Image* leftUpper, engine::Image* rightUpper,
                        const std::vector<engine::Ref<engine::Image>>& eyeParts) {
  // Tested by name because `ApplyPair` tells only that some row matched, not which. The zero alpha
  // in the tint below is what hides the other eye parts; their pictures stay assigned.
  const bool lashes64 = NameOf(leftUpper) == "lashes64";
  ApplyPair(kUpperLashes, leftUpper, leftUpper, rightUpper);
  // Of the whole eye only the upper lashes show.
  if (lashes64) portrait::Tint(eyeParts, {1, 1, 1, 0});
}

// The table covers "petEyebrow26" to "petEyebrow32"; other brows keep their present place, size
// and scale.
void ApplyBrowRows(engine::Image* leftBrow, engine::Image* rightBrow) {
  ApplyPair(kBrows, leftBrow, leftBrow, rightBrow);
}

void ApplyMouthRows(engine::Image* mouth) {
  ApplyOne(kMouths, mouth);
}

void ApplyNoseRows(engine::Image* nose) {
  ApplyOne(kNoses, nose);
}

// Keyed by the pattern's own picture, with no link to the head or ears it is shown with.
void ApplyPatternRows(engine::Image* pattern) {
  ApplyOne(kPatterns, pattern);
}

void ApplyEarRow(const engine::Image* ears, engine::Transform* portrait) {
  // The position is absolute, so repeated calls do not add up. The null test covers a panel
  // without the "Pet" child.
  if (portrait && NameOf(ears) == "petEar9") portrait->SetLocalPosition({-188, 224, 0});
}

}  // namespace game
