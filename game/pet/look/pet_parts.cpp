// Filling the part catalogue: the colour table, the pictures of "Pet Parts/" and the portrait placements.
#include "game/pet/look/pet_parts.h"

#include <algorithm>
#include <functional>

#include "engine/render/picture_library.h"

namespace game {
namespace {

using engine::Vector2;

// Builds the catalogue of pet part pictures, colours and portrait placements. Two lists of
// declared names, each computed once and shared by all catalogues, decide which sprite fields and
// placement pairs exist, and the setters refuse names outside them. Fill writes the colours, loads
// the pictures that have a built-in name and stores the placements that have a built-in value.
// What remains is left for SetSprite and SetPlacement to supply.
void AddRange(std::vector<std::string>& out, const std::string& stem, int from, int to) {
  for (int n = from; n <= to; ++n) out.push_back(stem + std::to_string(n));
}

// The gaps are deliberate parts of the list: eye38, eye39 and eye60, for example, are not fields,
// so they are neither loaded nor accepted by SetSprite. A new picture needs its name here first.
std::vector<std::string> DeclaredSprites() {
  std::vector<std::string> f;
  AddRange(f, "head", 1, 21);
  AddRange(f, "eyebrow", 1, 32);
  f.push_back("eyebrow32x");
  f.push_back("eyebrow0");
  AddRange(f, "ear", 1, kEarStyles);
  AddRange(f, "eye", 1, 21);
  AddRange(f, "eye", 40, 56);
  f.push_back("eye56x");
  AddRange(f, "eye", 57, 59);
  AddRange(f, "eye", 61, 71);
  AddRange(f, "eye", 22, 37);
  AddRange(f, "slash", 1, 20);
  AddRange(f, "slash", 40, 55);
  AddRange(f, "slash", 57, 60);
  for (int n : {62, 63, 65, 69, 71}) f.push_back("slash" + std::to_string(n));
  AddRange(f, "slash", 22, 37);
  AddRange(f, "lashes", 53, 55);
  AddRange(f, "lashes", 57, 69);
  f.push_back("lashes71");
  AddRange(f, "mouth", 1, 30);
  AddRange(f, "mouth", 40, 59);
  AddRange(f, "nose", 1, 34);
  f.push_back("nose0");
  AddRange(f, "patron", 0, 30);
  AddRange(f, "patron", 32, 37);
  return f;
}

// The picture a sprite field loads when the catalogue fills itself; "" for the fields the scene supplies.
std::string PictureOf(const std::string& field) {
  // Reads the digits after a stem of the given length. It is used for mouths and noses, whose
  // declared names all end in a number, as std::stoi throws without one.
  auto number = [&](std::size_t stem) { return std::stoi(field.substr(stem)); };
  if (field.rfind("head", 0) == 0) return "petHead" + field.substr(4);
  // Must be tested before "eye", which is also a prefix of "eyebrow5" and would turn it into
  // "petEyesbrow5".
  if (field.rfind("eyebrow", 0) == 0) return "petEyebrow" + field.substr(7);
  if (field.rfind("ear", 0) == 0) return "petEar" + field.substr(3);
  if (field.rfind("eye", 0) == 0) return "petEyes" + field.substr(3);
  if (field.rfind("slash", 0) == 0 || field.rfind("lashes", 0) == 0 || field.rfind("patron", 0) == 0)
    return field;
  // Mouths 1 to 22 have no built-in picture, so mouth22 gives an empty name and mouth23 gives
  // "petMouth23".
  if (field.rfind("mouth", 0) == 0) return number(5) <= 22 ? "" : "petMouth" + field.substr(5);
  if (field.rfind("nose", 0) == 0) {
    const int n = number(4);
    return (n == 0 || n == 21 || n == 22) ? "" : "petNose" + field.substr(4);
  }
  return "";
}

// A pair can be declared without a value. Its name then still counts as known, which Placement and
// SetPlacement rely on.
struct PlacementPair {
  std::string name;
  std::function<std::optional<Vector2>()> value;  // none: the scene supplies it
};

// Both ends of a range are included and the given order is kept: {18, 18}, {17, 17}, {19, 21}
// gives 18, 17, 19, 20, 21.
std::vector<int> Numbers(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> out;
  for (auto [from, to] : ranges)
    for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

// A steady value inside [low, high] for part n, so the portraits vary without a hand-made row each.
float Within(float low, float high, int n, int salt) {
  // The remainder runs from 0 to 99, so dividing by 99 can reach both ends of the range. For n =
  // 19 and salt 1, 703 + 11 = 714 leaves 14, so 0.485 to 0.8 gives about 0.53. The salt keeps x,
  // y, width and height from moving together. n must not be negative, or the result could fall
  // below low.
  return low + (high - low) * static_cast<float>((n * 37 + salt * 11) % 100) / 99.0f;
}

std::vector<PlacementPair> DeclaredPairs() {
  std::vector<PlacementPair> p;
  auto add = [&](std::string name, std::function<std::optional<Vector2>()> value) {
    p.push_back({std::move(name), std::move(value)});
  };
  auto fixed = [](Vector2 v) { return [v]() -> std::optional<Vector2> { return v; }; };
  auto unset = []() -> std::optional<Vector2> { return std::nullopt; };

  for (int n : Numbers({{18, 18}, {17, 17}, {19, 21}, {23, 30}, {40, 50}})) {
    const std::string m = "mouth" + std::to_string(n);
    Vector2 pos{Within(0.485f, 0.8f, n, 1), Within(-7.1f, -5.03f, n, 2)};
    Vector2 size{Within(7.7f, 25.7f, n, 3), Within(6.75f, 12.6f, n, 4)};
    // Parts with exact values replace the computed ones here, before fixed copies them into the
    // pair.
    if (n == 17) pos = {0.8f, -5.03f}, size = {25.7f, 11.53f};
    if (n == 18) pos = {0.485f, -6.01f}, size = {8.83f, 6.75f};
    add(m + "Pos", fixed(pos));
    add(m + "Scale", fixed(size));
  }
  for (int n : Numbers({{4, 4}, {7, 7}, {15, 15}, {17, 19}, {21, 21}, {25, 30}})) {
    const std::string m = "patron" + std::to_string(n);
    Vector2 pos{Within(0.9f, 1.1f, n, 1), Within(5.9f, 6.4f, n, 2)};
    Vector2 size{Within(46.0f, 50.0f, n, 3), Within(40.0f, 44.0f, n, 4)};
    if (n == 4) pos = {1, 6.2374f}, size = {48.75f, 42.02f};
    add(m + "Pos", fixed(pos));
    add(m + "Scale", fixed(size));
  }
  add("ear9Pos", fixed({0.94f, 18.6f}));
  add("ear9Scale", fixed({80.4f, 68.9f}));
  for (int n : Numbers({{10, 11}, {23, 27}})) {
    const std::string m = "nose" + std::to_string(n);
    Vector2 pos{Within(0.51f, 0.6000671f, n, 1), Within(-1.347549f, -0.79f, n, 2)};
    Vector2 size{Within(10.41f, 15.93f, n, 3), Within(8.32f, 11.8f, n, 4)};
    if (n == 10) pos = {0.6000671f, -0.79f}, size = {15.93f, 11.8f};
    add(m + "Pos", fixed(pos));
    add(m + "Scale", fixed(size));
  }
  const std::vector<int> eyes = Numbers({{1, 20}, {22, 37}, {40, 52}});
  for (bool right : {false, true}) {
    for (int n : eyes) {
      const std::string m = "eye" + std::to_string(n);
      const char* side = right ? "R" : "L";
      Vector2 pos{right ? Within(9, 12.9f, n, 1) : Within(-10, -7.93f, n, 1), Within(-3.295f, 4.6f, n, 2)};
      Vector2 size{Within(8, 17.105f, n, 3), Within(8, 21.1f, n, 4)};
      // The comma joins both assignments into one statement, so position and size both depend on
      // the condition; a semicolon between them would resize every eye.
      if (n == 1)
        pos = right ? Vector2{10.5f, 2.1f} : Vector2{-9.689999f, 2.1f}, size = {right ? 12.4f : 12.7f, 14.3f};
      // Left eyes 51 and 52 share the placement of eyes 2 to 5, while their right sides get no
      // values below.
      if ((n >= 2 && n <= 5) || (!right && (n == 51 || n == 52)))
        pos = right ? Vector2{11.099f, -3.295f} : Vector2{-9.689f, -3.295f}, size = {11.7f, 11.5f};
      if (n == 6) pos = right ? Vector2{10.94f, 1.3f} : Vector2{-9.5956f, 1.35f}, size = {17, 16};
      if (n == 9) size = {16, 16};
      // These eyes keep their names in the list but have no built-in values. Eye 9 lies in
      // between: its position is unset but its size is 16 by 16.
      const bool noPairs = n == 8 || n == 10 || n == 11 || n == 12 || (right && (n == 51 || n == 52));
      add(m + "Pos" + side, noPairs || n == 9 ? std::function<std::optional<Vector2>()>(unset) : fixed(pos));
      // Names are matched exactly, and eyes and lashes write "scale" in lower case before the
      // side, as in "eye6scaleL", unlike "mouth17Scale".
      add(m + "scale" + side, noPairs ? std::function<std::optional<Vector2>()>(unset) : fixed(size));
    }
  }
  for (int n : Numbers({{1, 1}, {7, 7}, {13, 16}, {18, 20}, {22, 25}, {28, 37}, {40, 50}})) {
    const std::string m = "eyeLash" + std::to_string(n);
    for (bool right : {true, false}) {
      const char* side = right ? "R" : "L";
      Vector2 pos{right ? Within(10.758f, 13.132f, n, 1) : Within(-11.403f, -9.422f, n, 1),
                  Within(3.6f, 6.72f, n, 2)};
      Vector2 size{Within(16, 28.99f, n, 3), Within(14.95f, 55.4f, n, 4)};
      if (n == 1)
        pos = right ? Vector2{12.90002f, 4.2f} : Vector2{-11.399f, 4.2f},
        size = {22.62f, right ? 53.1f : 55.4f};
      // Lash 22 is declared for both sides without position or size.
      auto value = n == 22 ? std::function<std::optional<Vector2>()>(unset) : fixed(pos);
      auto sizeValue = n == 22 ? std::function<std::optional<Vector2>()>(unset) : fixed(size);
      add(m + "Pos" + side, value);
      add(m + "scale" + side, sizeValue);
    }
  }
  return p;
}

// PlacementPairs and WritePlacements both read this one list, so the accepted names and the filled
// values cannot drift apart.
const std::vector<PlacementPair>& KnownPlacementPairs() {
  static const std::vector<PlacementPair> pairs = DeclaredPairs();
  return pairs;
}

}  // namespace

const std::vector<std::string>& PetParts::SpriteFields() {
  static const std::vector<std::string> fields = DeclaredSprites();
  return fields;
}

const std::vector<std::string>& PetParts::PlacementPairs() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const PlacementPair& pair : KnownPlacementPairs()) out.push_back(pair.name);
    return out;
  }();
  return names;
}

bool PetParts::IsSpriteField(std::string_view field) {
  const auto& fields = SpriteFields();
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The flag makes later calls do nothing, so pictures and placements set after the first Fill are
// kept. Those set before it are overwritten wherever a built-in one exists.
void PetParts::Fill() {
  if (filled_) return;
  filled_ = true;
  WriteColours();
  LoadSprites();
  WritePlacements();
}

// BodyColour reads these members when called, so the colours have to be written before a look is
// drawn.
void PetParts::WriteColours() {
  auto rgb = [](float r, float g, float b) { return engine::Color{r, g, b, 1}; };
  black1 = rgb(0.286f, 0.278f, 0.278f);
  black2 = rgb(0.361f, 0.361f, 0.361f);
  grey = rgb(0.624f, 0.624f, 0.624f);
  grey2 = rgb(0.808f, 0.808f, 0.808f);
  lightPink = rgb(1, 0.808f, 0.808f);
  lightPink2 = rgb(1, 0.906f, 0.906f);
  brown = rgb(0.686f, 0.565f, 0.502f);
  orange = rgb(1, 0.478f, 0.196f);
  heavyYellow = rgb(1, 0.667f, 0.137f);
  darkBrown = rgb(0.259f, 0.196f, 0.063f);
  beige = rgb(0.976f, 0.957f, 0.784f);
  yellow = rgb(0.949f, 0.925f, 0.275f);
  green = rgb(0.62f, 0.776f, 0.098f);
  lightgreen = rgb(0.463f, 0.906f, 0.471f);
  darkgreen = rgb(0.125f, 0.337f, 0.169f);
  white = rgb(0.925f, 0.941f, 0.937f);
  aquablue = rgb(0.102f, 0.8f, 0.647f);
  blue = rgb(0.553f, 0.906f, 0.957f);
  darkblue = rgb(0, 0.404f, 0.737f);
  lightblue = rgb(0.808f, 0.906f, 1);
  denim = rgb(0.345f, 0.431f, 0.6f);
  purple = rgb(0.576f, 0.333f, 1);
  darkpurple = rgb(0.235f, 0.027f, 0.51f);
  weirdpurple = rgb(0.525f, 0.361f, 0.549f);
  pink = rgb(1, 0.518f, 0.941f);
  red = rgb(0.71f, 0, 0.212f);
  wine = rgb(0.557f, 0.224f, 0.263f);
  brightred = rgb(1, 0.318f, 0.396f);
  cejaBrown = engine::Color::FromBytes(56, 36, 30);
  cejaPurple = engine::Color::FromBytes(40, 24, 55);
  cejaBlue = engine::Color::FromBytes(45, 62, 92);
  cejaBlack = engine::Color::Black();
}

std::optional<engine::Color> PetParts::BodyColour(int number) const {
  // Position in this table is the number stored in a save: 1 is black1, 2 is grey, 25 is
  // brightred. Reordering would recolour existing pets, and a longer table needs the limit below
  // and the range in LeeColor changed as well. black2, grey2 and lightPink2 cannot be chosen by
  // number.
  const engine::Color* palette[] = {
      &black1, &grey,       &lightPink,   &brown, &orange,   &heavyYellow, &darkBrown, &beige,     &yellow,
      &green,  &lightgreen, &darkgreen,   &white, &aquablue, &blue,        &darkblue,  &lightblue, &denim,
      &purple, &darkpurple, &weirdpurple, &pink,  &red,      &wine,        &brightred};
  if (number < 1 || number > 25) return std::nullopt;
  return *palette[number - 1];
}

void PetParts::LoadSprites() {
  for (const std::string& field : SpriteFields()) {
    const std::string picture = PictureOf(field);
    if (picture.empty()) continue;  // supplied by the scene
    sprites_[field] = engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + picture);
  }
}

void PetParts::WritePlacements() {
  // Pairs without a value are not stored, which leaves Placement to answer for them.
  for (const PlacementPair& pair : KnownPlacementPairs())
    if (auto value = pair.value()) placements_[pair.name] = *value;
}

// Null can mean an unknown name or a declared field that has no picture yet; IsSpriteField tells
// the two apart.
std::shared_ptr<engine::Sprite> PetParts::Sprite(std::string_view field) const {
  auto it = sprites_.find(field);
  return it == sprites_.end() ? nullptr : it->second;
}

// Joins kind and number into a field name, so "eye" and 7 look up "eye7".
std::shared_ptr<engine::Sprite> PetParts::Sprite(std::string_view kind, int number) const {
  return Sprite(std::string(kind) + std::to_string(number));
}

bool PetParts::SetSprite(std::string_view field, std::shared_ptr<engine::Sprite> sprite) {
  if (!IsSpriteField(field)) return false;
  sprites_[std::string(field)] = std::move(sprite);
  return true;
}

// A stored value comes first, then a zero vector for a declared pair without one, then none for an
// unknown name. Before any SetPlacement, "eye8PosL" gives (0, 0) and "eye99PosL" gives none.
std::optional<engine::Vector2> PetParts::Placement(std::string_view pair) const {
  auto it = placements_.find(pair);
  if (it != placements_.end()) return it->second;
  const auto& names = PlacementPairs();
  if (std::find(names.begin(), names.end(), pair) != names.end()) return engine::Vector2{};
  return std::nullopt;
}

// Returns false and stores nothing for an undeclared name; otherwise the new value replaces the
// old one without a range check.
bool PetParts::SetPlacement(std::string_view pair, engine::Vector2 value) {
  const auto& names = PlacementPairs();
  if (std::find(names.begin(), names.end(), pair) == names.end()) return false;
  placements_[std::string(pair)] = value;
  return true;
}

}  // namespace game
