/*
 * Paints a friend slot's pet from the look texts in siluetaMascota. Start finds the part catalogue
 * and then runs the steps, each of which reads its own entry, picks a picture from the catalogue
 * and, for certain styles, places it. The steps use the catalogue without checking it, so it must
 * be set before they run. An unlisted head, ear, brow, mouth or nose text leaves the template's
 * image alone, while an unlisted pattern draws the plain one.
 */
#include "game/pet/portraits/ui_friend_pet_reader.h"

#include "engine/base/log.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/pet_look_reader.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/friend_eye_styles.h"
#include "game/pet/portraits/portrait_steps.h"

namespace game {
namespace {

using engine::Vector2;
using portrait::ExactNumber;
using portrait::IsOneOf;

// A placement written in the step itself: position, size and one scale for both axes.
struct FixedPlacement {
  Vector2 position, size;
  // Multiplies the size on both axes, so the drawn width is size.x times this value.
  float scale;
};

void Apply(engine::Image* image, const FixedPlacement& place) {
  portrait::SetPosition(image, place.position);
  portrait::SetSize(image, place.size);
  portrait::SetUniformScale(image, place.scale);
}

// Position and size from the catalogue's pairs of the part being drawn ("mouth17Pos", "mouth17Scale").
void ApplyPairs(const PetParts& parts, engine::Image* image, const std::string& part) {
  // The two pairs are looked up separately: if the catalogue has just one of them, the other
  // property keeps its present value.
  if (auto position = parts.Placement(part + "Pos")) portrait::SetPosition(image, *position);
  if (auto size = parts.Placement(part + "Scale")) portrait::SetSize(image, *size);
}

// Mouths that bring their own placement; none sends the caller on to the catalogue. Large sizes go
// with small scales: for mouth 19, 60 times 0.111799 is about 6.7 units wide.
std::optional<FixedPlacement> FixedMouth(int n) {
  if (n == 19 || n == 20) return FixedPlacement{{0.7f, -6.2f}, {60, 63}, 0.111799f};
  if (n == 49 || n == 50) return FixedPlacement{{0.7f, -6.2f}, {108, 63}, 0.111799f};
  if (n >= 51 && n <= 53) return FixedPlacement{{0.6000671f, -6.747551f}, {9.8f, 4.3f}, 0.9891267f};
  if (n == 54) return FixedPlacement{{0.2f, -6.4f}, {4.29f, 5.19f}, 1.118751f};
  if (n == 55) return FixedPlacement{{0.9f, -6.8f}, {9.94f, 5.19f}, 1.318206f};
  if (n >= 56 && n <= 59) return FixedPlacement{{0.4f, -6.1f}, {8.86f, 5.19f}, 1.318206f};
  return std::nullopt;
}

// The size is the same for all of these, so the scale alone decides how large a pattern is: 32
// comes out about 67.8 units wide and 37 about 8.
std::optional<FixedPlacement> FixedPattern(int n) {
  if (n == 32 || n == 33) return FixedPlacement{{0.3f, -4.4f}, {46.2f, 33.4f}, 1.468202f};
  if (n == 34 || n == 35) return FixedPlacement{{0.3f, -4.4f}, {46.2f, 33.4f}, 0.9536647f};
  if (n == 36) return FixedPlacement{{0.3f, -1}, {46.2f, 33.4f}, 1.004288f};
  if (n == 37) return FixedPlacement{{0.3f, 9.9f}, {46.2f, 33.4f}, 0.1740827f};
  return std::nullopt;
}

// The brows 26 to 32: pictures, both placed, the right one mirrored.
struct ColouredBrowRow {
  const char* rightSuffix;  // appended to the right picture's name
  Vector2 left, right, size;
};

// Expects 26 to 32, which the caller has checked. The last row serves 26 to 28, and style 32 alone
// names a separate right picture, "eyebrow32x".
ColouredBrowRow ColouredBrow(int n) {
  if (n == 29) return {"", {-8.8f, 11.5f}, {10, 11.5f}, {76, 26}};
  if (n == 30 || n == 31) return {"", {-10.1f, 11.5f}, {11.1049f, 11.5f}, {68, 17}};
  if (n == 32) return {"x", {-10.1f, 11.5f}, {11.1049f, 11.5f}, {79, 41}};
  return {"", {-10.1f, 11.5f}, {11.1049f, 11.5f}, {76, 26}};
}

// Brings the brow sizes down to portrait units: 76 by 26 becomes about 12.7 by 4.3.
constexpr float kColouredBrowScale = 0.1671988f;

}  // namespace

void UIFriendPetReader::Start() {
  // References that are already set are kept; the scene is searched just for the missing ones.
  if (!petParts) petParts = runtime()->FindObjectOfType<PetParts>();
  if (!database) database = runtime()->FindObjectOfType<ItemDB>();
  if (!petParts) {
    engine::Log::Error("a friend slot found no part catalogue in its scene");
    return;
  }
  InicializaBoton();
}

// A copied slot's references have to be turned from the template's objects to the copy's own, or
// the copy would draw on the template. An image field added to the class needs an entry here too.
// The catalogue and database are left out because Start finds them in the scene, not inside the
// slot.
void UIFriendPetReader::RemapReferences(const engine::CloneMap& map) {
  for (engine::Ref<engine::Image>* image :
       {&petEyeRightUI, &petEyeLeftUI, &petMouthUI, &petNoseUI, &petEyebrowUI, &petEyebrowUIR,
        &petEyelashLeft, &petEyelashRight, &petEyelashLeftUP, &petEyelashRightUP, &petHeadUI, &petEarsUI,
        &petFaceFillUI, &genderUI, &petGlassesUI, &petHatUI, &petMaskUI, &mutualidad})
    *image = map.Remap(*image);
  for (auto& image : cabeza) image = map.Remap(image);
  for (auto& image : cejas) image = map.Remap(image);
  coinImg = map.Remap(coinImg);
  maniquiImg = map.Remap(maniquiImg);
}

// The list may be shorter than the index asked for. The static empty text keeps the returned
// reference valid, and since it parses as no number, the part is treated like one with an
// unreadable value.
const std::string& UIFriendPetReader::Entry(std::size_t index) const {
  static const std::string kNone;
  return index < siluetaMascota.size() ? siluetaMascota[index] : kNone;
}

void UIFriendPetReader::InicializaBoton() {
  // The coin shows for exactly "0"; a missing or empty entry hides it as any other text does.
  if (engine::GameObject* coin = coinImg.Get()) coin->SetActive(Entry(10) == "0");
  AsignaCabeza();
  AsignaOrejas();
  AsignaOjos();
  AsignaCejas();
  DefineColorCabeza();
  AsignaBoca();
  AsignaNariz();
  AsignaColorGenero();
  AsignaPatron();
}

void UIFriendPetReader::AsignaCabeza() {
  if (auto n = ExactNumber(Entry(0), 1, 20))
    portrait::SetPicture(petHeadUI.Get(), petParts->Sprite("head", *n));
}

void UIFriendPetReader::AsignaOrejas() {
  auto n = ExactNumber(Entry(1), 1, 20);
  if (!n) return;
  portrait::SetPicture(petEarsUI.Get(), petParts->Sprite("ear", *n));
  // Ear 9 alone takes its position and size from the catalogue, under "ear9Pos" and "ear9Scale".
  // The others use the template's placement.
  if (*n == 9) ApplyPairs(*petParts, petEarsUI.Get(), "ear9");
}

void UIFriendPetReader::AsignaOjos() {
  DrawFriendEyes(
      {petEyeLeftUI, petEyeRightUI, petEyelashLeft, petEyelashRight, petEyelashLeftUP, petEyelashRightUP},
      *petParts, Entry(2));
}

void UIFriendPetReader::AsignaCejas() {
  // Brows 0 to 25 put one picture on both sides and leave placement and tint alone. The second
  // range below sets all of these itself.
  if (auto n = ExactNumber(Entry(4), 0, 25)) {
    portrait::SetPicture(petEyebrowUI.Get(), petParts->Sprite("eyebrow", *n));
    portrait::SetPicture(petEyebrowUIR.Get(), petParts->Sprite("eyebrow", *n));
    return;
  }
  auto n = ExactNumber(Entry(4), 26, 32);
  if (!n) return;
  const ColouredBrowRow row = ColouredBrow(*n);
  const std::string left = "eyebrow" + std::to_string(*n);
  portrait::SetPicture(petEyebrowUI.Get(), petParts->Sprite(left));
  portrait::SetPicture(petEyebrowUIR.Get(), petParts->Sprite(left + row.rightSuffix));
  // A friend's brow colour that is no number takes the plain black, as "0" does.
  const std::string& colour = Entry(13);
  // "0" is taken out before parsing, because Int32Text would accept it and produce the packed
  // colour 0 instead of black1.
  const std::optional<std::int32_t> packed = colour == "0" ? std::nullopt : portrait::Int32Text(colour);
  AsignarColorCeja(packed ? PackedPetColour(*packed) : petParts->black1);
  portrait::SetPosition(petEyebrowUI.Get(), row.left);
  portrait::SetPosition(petEyebrowUIR.Get(), row.right);
  portrait::SetSize(petEyebrowUI.Get(), row.size);
  portrait::SetSize(petEyebrowUIR.Get(), row.size);
  portrait::SetScale(petEyebrowUI.Get(), {kColouredBrowScale, kColouredBrowScale});
  // The negative horizontal scale mirrors the right brow, including the separate right picture of
  // style 32.
  portrait::SetScale(petEyebrowUIR.Get(), {-kColouredBrowScale, kColouredBrowScale});
}

void UIFriendPetReader::DefineColorCabeza() {
  // A colour that is neither a palette number nor a 32-bit integer keeps the template's tint.
  if (auto colour = portrait::BodyColourOf(*petParts, Entry(3))) AsignarColor(*colour);
}

void UIFriendPetReader::AsignaBoca() {
  const std::string& text = Entry(8);
  // Numbers 22 and 31 to 39 are gaps: they return here and keep the template's mouth.
  if (!IsOneOf(text, {{1, 21}, {23, 30}, {40, 59}})) return;
  // Safe to dereference, since the check above has matched an exact number inside 1 to 59.
  const int n = *ExactNumber(text, 1, 59);
  portrait::SetPicture(petMouthUI.Get(), petParts->Sprite("mouth", n));
  // Fixed placements win over the catalogue. Mouth 19 stops here, mouth 40 goes on to "mouth40Pos"
  // and "mouth40Scale", and mouth 16 gets neither and stays where the template put it.
  if (auto fixed = FixedMouth(n)) return Apply(petMouthUI.Get(), *fixed);
  if (n >= 17) ApplyPairs(*petParts, petMouthUI.Get(), "mouth" + std::to_string(n));
}

void UIFriendPetReader::AsignaNariz() {
  const std::string& text = Entry(7);
  auto n = ExactNumber(text, 0, 34);
  if (!n) return;
  portrait::SetPicture(petNoseUI.Get(), petParts->Sprite("nose", *n));
  // Noses 31 to 34 share this one placement; of the rest, just 10, 11 and 23 to 27 take theirs
  // from the catalogue.
  if (*n >= 31) return Apply(petNoseUI.Get(), {{0.33f, 0.5f}, {6.49f, 10.78f}, 0.6949368f});
  if (IsOneOf(text, {{10, 11}, {23, 27}}))
    ApplyPairs(*petParts, petNoseUI.Get(), "nose" + std::to_string(*n));
}

void UIFriendPetReader::AsignaColorGenero() {
  // The background is the image on the slot's own object. If there is none, SetPicture ignores the
  // null and the gender mark is still set.
  engine::Image* background = gameObject().GetComponent<engine::Image>();
  auto show = [&](const std::shared_ptr<engine::Sprite>& back, const std::shared_ptr<engine::Sprite>& mark) {
    portrait::SetPicture(background, back);
    portrait::SetPicture(genderUI.Get(), mark);
  };
  const std::string& gender = Entry(5);
  if (gender == "F") show(spriteHembra, generoF);
  if (gender == "T") show(spriteVaron, generoM);
  // "R" has a background of its own but shares the mark of "T". A text other than these three
  // leaves both pictures unchanged.
  if (gender == "R") show(spriteR, generoM);
}

void UIFriendPetReader::AsignaPatron() {
  const std::string& text = Entry(9);
  const std::optional<int> n = ExactNumber(text, 0, 37);
  // Pattern 31 is treated like unreadable text: both draw pattern 0 and return before any
  // placement is applied.
  if (!n || *n == 31) return portrait::SetPicture(petFaceFillUI.Get(), petParts->Sprite("patron0"));
  portrait::SetPicture(petFaceFillUI.Get(), petParts->Sprite("patron", *n));
  // Reached by 32 to 37, which return here. From the numbers below, the listed ones are placed
  // from the catalogue and the others, such as 5, stay put.
  if (auto fixed = FixedPattern(*n)) return Apply(petFaceFillUI.Get(), *fixed);
  if (IsOneOf(text, {{4, 4}, {7, 7}, {15, 15}, {17, 19}, {21, 21}, {25, 30}}))
    ApplyPairs(*petParts, petFaceFillUI.Get(), "patron" + std::to_string(*n));
}

void UIFriendPetReader::AsignarColor(engine::Color colour) {
  portrait::Tint(cabeza, colour);
}

void UIFriendPetReader::AsignarColorCeja(engine::Color colour) {
  portrait::Tint(cejas, colour);
}

// An absent entry reads as empty text, which is neither "-1" nor a number, so the image is left as
// it is.
void UIFriendPetReader::ShowOutfit(engine::Image* image, std::size_t entry) {
  portrait::ShowWornPiece(image, Entry(entry));
}

void UIFriendPetReader::AsignaLentes() {
  ShowOutfit(petGlassesUI.Get(), 10);
}

void UIFriendPetReader::AsignaSombrero() {
  ShowOutfit(petHatUI.Get(), 11);
}

void UIFriendPetReader::AsignaMascara() {
  ShowOutfit(petMaskUI.Get(), 12);
}

}  // namespace game
