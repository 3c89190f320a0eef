// Friend slots as a friend page makes them in a house scene: a copy of the panel's slot template,
// filled from a friend entry, drawn in its first frame; the placeholder of a newly followed player,
// the part tables, the genders, the eye styles, and entries another player may have garbled.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/friend_eye_styles.h"
#include "game/pet/portraits/friend_slot.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/pet/portraits/portrait_checks.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testing::Near;
using testing::PictureOf;
using testing::PositionOf;
using testing::ScaleOf;
using testing::SizeOf;

// The entry a newly followed player gets, key by key in its order.
const std::vector<std::pair<std::string, std::string>> kPlaceholder = {
    {"ID", "5"},     {"Siguiendo", "luna"}, {"genero", "R"},        {"color", "-271426"}, {"cabeza", "1"},
    {"orejas", "9"}, {"cejas", "0"},        {"pestanas", "2"},      {"ojos", "3"},        {"nariz", "0"},
    {"boca", "29"},  {"patron", "0"},       {"nombre", "cute pet"}, {"visitado", "0"},    {"colorCeja", "0"},
};

// Writes a friend entry as key:value pairs joined by "|", in the placeholder's order, with the
// given values swapped in. For example {"color", "7"} gives
// "ID:5|Siguiendo:luna|genero:R|color:7|cabeza:1" and so on. A key that is neither in the
// placeholder nor "mutualidad" is dropped without notice, so a misspelt key tests the plain
// placeholder.
std::string EntryWith(const std::map<std::string, std::string>& changes) {
  std::string entry;
  // Each pair is copied on purpose: value is overwritten below, and kPlaceholder must stay as it
  // is for the next entry.
  for (auto [key, value] : kPlaceholder) {
    if (auto it = changes.find(key); it != changes.end()) value = it->second;
    entry += (entry.empty() ? "" : "|") + key + ":" + value;
  }
  // The placeholder has no "mutualidad", so it is appended only on request and the entry without
  // the key can be tested too.
  for (const auto& [key, value] : changes)
    if (key == "mutualidad") entry += "|mutualidad:" + value;
  return entry;
}

// Opens a house scene once per test and lets the test make as many slots as it needs. Slot turns a
// set of changes into an entry, fills a copy of the template and steps the runtime; Part then
// reads an image from that copy, while TemplatePart reads the same path on the template as the
// measure for "left alone".
class FriendSlotPortrait : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    // The scene has to be open before the lookup below, since PetParts is an object in it.
    Open("Room1");
    parts = runtime->FindObjectOfType<PetParts>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
    // parts without checking it.
    ASSERT_NE(parts, nullptr);
    FindAny("PanelAmigos")->SetActive(true);  // the friend panel on show, as its pages are built
  }
  // A slot as a page builder makes one: a copy of the template with a fresh array, filled, then shown.
  engine::GameObject& Slot(const std::map<std::string, std::string>& changes = {}) {
    engine::GameObject* slotTemplate = FindAny(kFriendSlotTemplate);
    EXPECT_NE(slotTemplate, nullptr);
    engine::GameObject& slot = runtime->Instantiate(*slotTemplate, &FindAny("PanelAmigos")->transform());
    auto& reader = *slot.GetComponent<UIFriendPetReader>();
    // Starts from kFriendLookTexts empty strings, so whatever a test sees was put there by its own
    // entry.
    reader.siluetaMascota = std::vector<std::string>(kFriendLookTexts);
    // The slot is filled before it is activated, so its first frame already has the entry to draw
    // from.
    FillFriendSlot(reader, EntryWith(changes));
    slot.SetActive(true);
    // A single step is all a slot gets: the portrait must be complete after its first frame.
    runtime->Step();
    return slot;
  }
  // The path is relative to the given object, so the same paths serve the slots and the template
  // they are copied from.
  static engine::Image& Part(engine::GameObject& slot, std::string_view path) {
    engine::Transform* found = slot.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject().GetComponent<engine::Image>();
  }
  engine::Image& TemplatePart(std::string_view path) const {
    return Part(*FindAny(kFriendSlotTemplate), path);
  }
  // The name must exist in the catalogue, because the optional is dereferenced unchecked. The test
  // that goes through all the pair names calls Placement itself for that reason.
  Vector2 Pair(const std::string& name) const { return *parts->Placement(name); }

  // Belongs to the open scene, not to the fixture.
  PetParts* parts = nullptr;
};

// Runs the untouched placeholder through the whole portrait; the later tests change a key or a few
// and look only at what those affect.
TEST_F(FriendSlotPortrait, TheNewlyFollowedPlaceholderShowsItsBackgroundCoinEarNineAndSkinTint) {
  engine::GameObject& slot = Slot();
  EXPECT_EQ(PictureOf(*slot.GetComponent<engine::Image>()), "FriendBackNew");
  EXPECT_EQ(PictureOf(Part(slot, "Genero")), "GenderMale");
  // "visitado" is "0" here, the one text among those tested that leaves the coin on show.
  EXPECT_TRUE(slot.transform().Find("Coin")->gameObject().activeSelf());
  EXPECT_FALSE(Part(slot, "Mutualidad").enabled());
  engine::Image& ears = Part(slot, "Pet/Ears");
  EXPECT_EQ(PictureOf(ears), "petEar9");
  EXPECT_TRUE(Near(PositionOf(ears), Pair("ear9Pos")));
  EXPECT_TRUE(Near(SizeOf(ears), Pair("ear9Scale")));
  // The placeholder's -271426 is 0xFFFBDBBE as 32 bits; the low three bytes FB, DB and BE are 251,
  // 219 and 190.
  const Color skin = Color::FromBytes(251, 219, 190);
  EXPECT_TRUE(Near(Part(slot, "Pet/Head").color(), skin));
  EXPECT_TRUE(Near(ears.color(), skin));
  engine::Image& mouth = Part(slot, "Pet/Mouth");
  EXPECT_EQ(PictureOf(mouth), "petMouth29");
  EXPECT_TRUE(Near(PositionOf(mouth), Pair("mouth29Pos")));
  EXPECT_TRUE(Near(SizeOf(mouth), Pair("mouth29Scale")));
  EXPECT_EQ(PictureOf(Part(slot, "Pet/FaceFill")), "patron0");
  EXPECT_EQ(PictureOf(Part(slot, "Pet/Head")), "petHead1");
  EXPECT_EQ(PictureOf(Part(slot, "Pet/EyeLeft")), "petEyes3");
  // The lower lashes come from the eye style: style 3 uses slash2. "pestanas" happens to be 2 as
  // well, but it stays 2 in the eye tests below while the lashes change.
  EXPECT_EQ(PictureOf(Part(slot, "Pet/EyelashRight")), "slash2");
  // The template itself is untouched: the slot drew its own copy.
  EXPECT_EQ(PictureOf(TemplatePart("Pet/Ears")), "petEar1");

  EXPECT_TRUE(Part(Slot({{"mutualidad", "1"}}), "Mutualidad").enabled());
}

// "7" matches a palette entry, but "07" does not and is read as the packed number 7, which is red
// 0, green 0, blue 7. In the same way 16711680 is 0xFF0000, pure red, and -16777216 is 0xFF000000,
// black with a full top byte.
TEST_F(FriendSlotPortrait, BodyColourIsAPaletteNumberOnlyAsItsExactText) {
  const struct {
    const char* colour;
    Color expected;
  } cases[] = {
      {"7", parts->darkBrown},
      {"07", Color::FromBytes(0, 0, 7)},
      {"25", parts->brightred},
      {"-16777216", Color::FromBytes(0, 0, 0)},
      {"16711680", Color::FromBytes(255, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    engine::GameObject& slot = Slot({{"color", c.colour}});
    EXPECT_TRUE(Near(Part(slot, "Pet/Head").color(), c.expected));
    // The ears carry the body colour as well, so both parts are checked for each text.
    EXPECT_TRUE(Near(Part(slot, "Pet/Ears").color(), c.expected));
  }
}

// Covers two groups: brows from 26 up get a place, a size, a mirrored scale and a tint, while
// those up to 25 change only their picture. A brow colour of "0" or an empty one gives black1;
// -13434880 is 0xFF330000, so 51, 0, 0.
TEST_F(FriendSlotPortrait, ColouredBrowsArePlacedMirroredAndTintedWhileThePlainOnesAreNot) {
  // One scale serves all the coloured brows; the right one uses it with a negative x.
  const float k = 0.1671988f;
  // The rows are chosen for their differences: 29 sits at its own x positions, 31 and 32 have
  // their own sizes, and 32 has a separate picture for the right side.
  const struct {
    const char* brow;
    const char* colour;
    const char* left;
    const char* right;
    Vector2 leftAt, rightAt, size;
    Color tint;
  } cases[] = {
      {"26",
       "0",
       "petEyebrow26",
       "petEyebrow26",
       {-10.1f, 11.5f},
       {11.1049f, 11.5f},
       {76, 26},
       parts->black1},
      {"28", "", "petEyebrow28", "petEyebrow28", {-10.1f, 11.5f}, {11.1049f, 11.5f}, {76, 26}, parts->black1},
      {"29",
       "-13434880",
       "petEyebrow29",
       "petEyebrow29",
       {-8.8f, 11.5f},
       {10, 11.5f},
       {76, 26},
       Color::FromBytes(51, 0, 0)},
      {"31",
       "255",
       "petEyebrow31",
       "petEyebrow31",
       {-10.1f, 11.5f},
       {11.1049f, 11.5f},
       {68, 17},
       Color::FromBytes(0, 0, 255)},
      {"32",
       "0",
       "petEyebrow32",
       "petEyebrow32x",
       {-10.1f, 11.5f},
       {11.1049f, 11.5f},
       {79, 41},
       parts->black1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brow);
    engine::GameObject& slot = Slot({{"cejas", c.brow}, {"colorCeja", c.colour}});
    engine::Image& left = Part(slot, "Pet/EyebrowLeft");
    engine::Image& right = Part(slot, "Pet/EyebrowRight");
    EXPECT_EQ(PictureOf(left), c.left);
    EXPECT_EQ(PictureOf(right), c.right);
    EXPECT_TRUE(Near(PositionOf(left), c.leftAt)) << testing::Show(PositionOf(left));
    EXPECT_TRUE(Near(PositionOf(right), c.rightAt));
    EXPECT_TRUE(Near(SizeOf(left), c.size));
    EXPECT_TRUE(Near(SizeOf(right), c.size));
    EXPECT_TRUE(Near(ScaleOf(left), Vector3{k, k, 0}));
    // The negative x turns the picture over, so the right brow faces the left one even where both
    // use the same picture.
    EXPECT_TRUE(Near(ScaleOf(right), Vector3{-k, k, 0}));
    EXPECT_TRUE(Near(left.color(), c.tint));
    EXPECT_TRUE(Near(right.color(), c.tint));
  }
  // Brows 0 to 25 take their picture alone: the brow colour does not reach them.
  for (const char* brow : {"0", "12", "25"}) {
    SCOPED_TRACE(brow);
    // A strong dark red is passed so that a tint leaking onto a plain brow would show against the
    // template's colour.
    engine::GameObject& slot = Slot({{"cejas", brow}, {"colorCeja", "-13434880"}});
    engine::Image& left = Part(slot, "Pet/EyebrowLeft");
    EXPECT_EQ(PictureOf(left), std::string("petEyebrow") + brow);
    EXPECT_EQ(PictureOf(Part(slot, "Pet/EyebrowRight")), std::string("petEyebrow") + brow);
    EXPECT_TRUE(Near(left.color(), TemplatePart("Pet/EyebrowLeft").color()));
    EXPECT_TRUE(Near(PositionOf(left), PositionOf(TemplatePart("Pet/EyebrowLeft"))));
  }
}

// Where a row table leaves a part: at the catalogue's pair, at fixed numbers, or where the template put it.
struct Row {
  // The one key that differs from the placeholder, with its text in value.
  const char* key;
  const char* value;
  // Path of the image inside the slot, also used to find the template's image to compare with.
  const char* image;
  const char* picture;
  // Decides which of the fields below count: none for kTemplate, pairs for kPairs, and position,
  // size and scale for kFixed.
  enum { kTemplate, kPairs, kFixed } placed;
  const char* pairs = "";  // "mouth17": mouth17Pos and mouth17Scale
  Vector2 position{}, size{};
  // Applied to x and y alike, with z at 0; read only for kFixed rows.
  float scale = 1;
};

// Pattern texts with no row, such as "31", "38" and "04", fall back to patron0 at the template's
// place. "04" shows that the match is on the exact text, since pattern 4 has a pair of its own.
TEST_F(FriendSlotPortrait, MouthNoseAndPatternRowsPlaceAsTheirTablesSay) {
  const Row rows[] = {
      {"boca", "3", "Pet/Mouth", "petMouth3", Row::kTemplate},
      {"boca", "16", "Pet/Mouth", "petMouth16", Row::kTemplate},
      {"boca", "17", "Pet/Mouth", "petMouth17", Row::kPairs, "mouth17"},
      {"boca", "21", "Pet/Mouth", "petMouth21", Row::kPairs, "mouth21"},
      {"boca", "44", "Pet/Mouth", "petMouth44", Row::kPairs, "mouth44"},
      {"boca", "20", "Pet/Mouth", "petMouth20", Row::kFixed, "", {0.7f, -6.2f}, {60, 63}, 0.111799f},
      {"boca", "50", "Pet/Mouth", "petMouth50", Row::kFixed, "", {0.7f, -6.2f}, {108, 63}, 0.111799f},
      {"boca",
       "52",
       "Pet/Mouth",
       "petMouth52",
       Row::kFixed,
       "",
       {0.6000671f, -6.747551f},
       {9.8f, 4.3f},
       0.9891267f},
      {"boca", "54", "Pet/Mouth", "petMouth54", Row::kFixed, "", {0.2f, -6.4f}, {4.29f, 5.19f}, 1.118751f},
      {"boca", "55", "Pet/Mouth", "petMouth55", Row::kFixed, "", {0.9f, -6.8f}, {9.94f, 5.19f}, 1.318206f},
      {"boca", "58", "Pet/Mouth", "petMouth58", Row::kFixed, "", {0.4f, -6.1f}, {8.86f, 5.19f}, 1.318206f},
      {"nariz", "0", "Pet/Nose", "AlphaSquare", Row::kTemplate},  // nose 0 is no nose
      {"nariz", "14", "Pet/Nose", "petNose14", Row::kTemplate},
      {"nariz", "29", "Pet/Nose", "petNose29", Row::kTemplate},
      {"nariz", "11", "Pet/Nose", "petNose11", Row::kPairs, "nose11"},
      {"nariz", "25", "Pet/Nose", "petNose25", Row::kPairs, "nose25"},
      {"nariz", "33", "Pet/Nose", "petNose33", Row::kFixed, "", {0.33f, 0.5f}, {6.49f, 10.78f}, 0.6949368f},
      {"patron", "5", "Pet/FaceFill", "patron5", Row::kTemplate},
      {"patron", "24", "Pet/FaceFill", "patron24", Row::kTemplate},
      {"patron", "7", "Pet/FaceFill", "patron7", Row::kPairs, "patron7"},
      {"patron", "28", "Pet/FaceFill", "patron28", Row::kPairs, "patron28"},
      {"patron", "33", "Pet/FaceFill", "patron33", Row::kFixed, "", {0.3f, -4.4f}, {46.2f, 33.4f}, 1.468202f},
      {"patron",
       "35",
       "Pet/FaceFill",
       "patron35",
       Row::kFixed,
       "",
       {0.3f, -4.4f},
       {46.2f, 33.4f},
       0.9536647f},
      {"patron", "36", "Pet/FaceFill", "patron36", Row::kFixed, "", {0.3f, -1}, {46.2f, 33.4f}, 1.004288f},
      {"patron", "37", "Pet/FaceFill", "patron37", Row::kFixed, "", {0.3f, 9.9f}, {46.2f, 33.4f}, 0.1740827f},
      {"patron", "31", "Pet/FaceFill", "patron0", Row::kTemplate},
      {"patron", "38", "Pet/FaceFill", "patron0", Row::kTemplate},
      {"patron", "04", "Pet/FaceFill", "patron0", Row::kTemplate},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + row.value);
    // Each row gets a new slot, so a place set by one row cannot carry over to the next.
    engine::Image& image = Part(Slot({{row.key, row.value}}), row.image);
    const engine::Image& plain = TemplatePart(row.image);
    EXPECT_EQ(PictureOf(image), row.picture);
    // The expected values start as the template's and are replaced only as the row demands, so a
    // kTemplate row checks that nothing moved.
    Vector2 position = PositionOf(plain), size = SizeOf(plain);
    Vector3 scale = ScaleOf(plain);
    // The catalogue's "Scale" entry is the size of the image, not its transform scale. For
    // "mouth17" the place is mouth17Pos and the size mouth17Scale, while the transform scale stays
    // the template's.
    if (row.placed == Row::kPairs)
      position = Pair(row.pairs + std::string("Pos")), size = Pair(row.pairs + std::string("Scale"));
    // Fixed rows set all three. Mouth 20 goes to 0.7, -6.2 with size 60 by 63 and is then shrunk
    // by 0.111799, so size and scale have to be changed together.
    if (row.placed == Row::kFixed)
      position = row.position, size = row.size, scale = {row.scale, row.scale, 0};
    EXPECT_TRUE(Near(PositionOf(image), position)) << testing::Show(PositionOf(image));
    EXPECT_TRUE(Near(SizeOf(image), size)) << testing::Show(SizeOf(image));
    EXPECT_TRUE(Near(ScaleOf(image), scale));
  }
}

// Numbers without a row leave head, mouth, nose and ears as the template has them. Patterns
// differ: an unknown one is replaced by patron0.
TEST_F(FriendSlotPortrait, UnknownHeadMouthAndNoseKeepTheTemplateAndAVisitedFlagHidesTheCoin) {
  engine::GameObject& slot =
      Slot({{"cabeza", "21"}, {"boca", "22"}, {"nariz", "35"}, {"orejas", "0"}, {"visitado", "1"}});
  for (const char* part : {"Pet/Head", "Pet/Mouth", "Pet/Nose", "Pet/Ears"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(PictureOf(Part(slot, part)), PictureOf(TemplatePart(part)));
    EXPECT_TRUE(Near(PositionOf(Part(slot, part)), PositionOf(TemplatePart(part))));
  }
  // The flag is compared as text: an empty value, "00" and " 0" all count as visited and hide the
  // coin.
  for (const char* visited : {"1", "", "00", " 0"}) {
    SCOPED_TRACE(visited);
    EXPECT_FALSE(Slot({{"visitado", visited}}).transform().Find("Coin")->gameObject().activeSelf());
  }
}

// Only "F" and "T" have a background of their own, and capitals matter: "f" is treated like an
// unknown letter. The mark is female for "F" and male for the rest, an empty letter included.
TEST_F(FriendSlotPortrait, TheGenderLetterPicksTheBackgroundAndTheMark) {
  const struct {
    const char* letter;
    const char* background;
    const char* mark;
  } cases[] = {
      {"F", "FriendBackFemale", "GenderFemale"}, {"T", "FriendBackMale", "GenderMale"},
      {"R", "FriendBackNew", "GenderMale"},      {"M", "FriendBackNew", "GenderMale"},
      {"f", "FriendBackNew", "GenderMale"},      {"", "FriendBackNew", "GenderMale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    engine::GameObject& slot = Slot({{"genero", c.letter}});
    EXPECT_EQ(PictureOf(*slot.GetComponent<engine::Image>()), c.background);
    EXPECT_EQ(PictureOf(Part(slot, "Genero")), c.mark);
  }
}

// The texts cover a word, nothing at all, 2^32 (one past the largest unsigned 32-bit number), one
// below the smallest signed one, trailing letters and hex notation. A bad body colour keeps the
// template's tint, whereas a bad brow colour turns black1.
TEST_F(FriendSlotPortrait, AGarbledColourKeepsTheTemplateTintAndTheRestIsStillDrawn) {
  const Color plain = TemplatePart("Pet/Head").color();
  for (const char* colour : {"pink", "", "4294967296", "-2147483649", "12a", "0x10"}) {
    SCOPED_TRACE(colour);
    // Gender and mouth are set away from the placeholder's "R" and "29", so the checks below prove
    // that this entry was drawn past its bad colours.
    engine::GameObject& slot =
        Slot({{"color", colour}, {"cejas", "27"}, {"colorCeja", colour}, {"genero", "F"}, {"boca", "20"}});
    EXPECT_TRUE(Near(Part(slot, "Pet/Head").color(), plain));
    EXPECT_TRUE(Near(Part(slot, "Pet/EyebrowLeft").color(), parts->black1)) << "an unreadable brow colour";
    EXPECT_EQ(PictureOf(Part(slot, "Pet/Mouth")), "petMouth20");
    EXPECT_EQ(PictureOf(*slot.GetComponent<engine::Image>()), "FriendBackFemale");
    EXPECT_EQ(PictureOf(Part(slot, "Pet/FaceFill")), "patron0");
  }
  // Blanks around a number still read as the number.
  EXPECT_TRUE(Near(Part(Slot({{"color", " 255"}}), "Pet/Head").color(), Color::FromBytes(0, 0, 255)));
}

// Checks the catalogue itself rather than a slot: a missing or unset pair would otherwise surface
// only when a friend happened to wear that part.
TEST_F(FriendSlotPortrait, EveryPairThePortraitsReadIsSetInAHouseScene) {
  // Eye 9 has sizes but no positions, because that style leaves the eyes where the template put
  // them.
  std::vector<std::string> pairs = {"ear9Pos", "ear9Scale", "eye9scaleL", "eye9scaleR"};
  // Expands inclusive ranges into names: stem "mouth" with {17, 18} and the suffixes "Pos" and
  // "Scale" adds mouth17Pos, mouth17Scale, mouth18Pos and mouth18Scale.
  auto add = [&](const char* stem, std::initializer_list<std::pair<int, int>> ranges,
                 std::initializer_list<const char*> suffixes) {
    for (auto [from, to] : ranges)
      for (int n = from; n <= to; ++n)
        for (const char* suffix : suffixes) pairs.push_back(stem + std::to_string(n) + suffix);
  };
  add("mouth", {{17, 18}, {21, 21}, {23, 30}, {40, 48}}, {"Pos", "Scale"});
  add("nose", {{10, 11}, {23, 27}}, {"Pos", "Scale"});
  add("patron", {{4, 4}, {7, 7}, {15, 15}, {17, 19}, {21, 21}, {25, 30}}, {"Pos", "Scale"});
  // The names are matched as written, with a capital in "PosL" and a small letter in "scaleL".
  add("eye", {{6, 7}, {13, 20}, {22, 37}, {40, 50}}, {"PosL", "PosR", "scaleL", "scaleR"});
  // The lash ranges have more gaps than the eye ranges: style 26, for one, places its eyes by
  // pairs but leaves its lower lashes at the template's place.
  add("eyeLash", {{7, 7}, {13, 16}, {18, 20}, {22, 25}, {28, 37}, {40, 50}},
      {"PosL", "PosR", "scaleL", "scaleR"});
  for (const std::string& pair : pairs) {
    const std::optional<Vector2> value = parts->Placement(pair);
    // Has to be fatal, since the value is dereferenced on the next line.
    ASSERT_TRUE(value) << pair;
    // A pair counts as unset only when both numbers are zero; a single zero is a valid coordinate.
    EXPECT_FALSE(value->x == 0 && value->y == 0) << pair << " is not set";
  }
  // The sizes the info window reads from the catalogue.
  const std::pair<const char*, Vector2> listed[] = {
      {"mouth17Scale", {25.7f, 11.53f}},     {"mouth19Scale", {7.7f, 6.75f}},
      {"mouth21Scale", {7.83f, 8.38f}},      {"eye22scaleL", {13.015f, 12.371f}},
      {"eye22scaleR", {13, 12.57f}},         {"eye27scaleL", {16, 14}},
      {"eyeLash25scaleL", {16.06f, 27.73f}}, {"eyeLash29scaleR", {20.49f, 21.654f}},
  };
  for (const auto& [pair, size] : listed) EXPECT_TRUE(Near(Pair(pair), size)) << pair;
}

// The eyes.

struct EyesShown {
  std::string leftEye, rightEye, leftLash, rightLash, leftUp, rightUp;
  // True only when both upper lashes are enabled; one side switched off is enough to make it
  // false.
  bool upperShown;
};

// Adds two helpers for the eye styles: one gathers the six pictures of a slot, the other checks
// that a part was not moved, sized or scaled.
class FriendSlotEyes : public FriendSlotPortrait {
 protected:
  // The upper lash names are read even when those images are switched off, so a test must look at
  // upperShown before taking them as visible.
  EyesShown Eyes(engine::GameObject& slot) {
    return {PictureOf(Part(slot, "Pet/EyeLeft")),
            PictureOf(Part(slot, "Pet/EyeRight")),
            PictureOf(Part(slot, "Pet/EyelashLeft")),
            PictureOf(Part(slot, "Pet/EyelashRight")),
            PictureOf(Part(slot, "Pet/EyelashLeftUp")),
            PictureOf(Part(slot, "Pet/EyelashRightUp")),
            Part(slot, "Pet/EyelashLeftUp").enabled() && Part(slot, "Pet/EyelashRightUp").enabled()};
  }
  // Leaves the picture out, because a style may change the picture and still keep the template's
  // place.
  void ExpectTemplatePlace(engine::GameObject& slot, std::string_view part) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(Near(PositionOf(Part(slot, part)), PositionOf(TemplatePart(part))));
    EXPECT_TRUE(Near(SizeOf(Part(slot, part)), SizeOf(TemplatePart(part))));
    EXPECT_TRUE(Near(ScaleOf(Part(slot, part)), ScaleOf(TemplatePart(part))));
  }
};

TEST_F(FriendSlotEyes, StyleTwelveIsPicturesOnlyAndSwitchesTheUpperLashesOff) {
  engine::GameObject& slot = Slot({{"ojos", "12"}});
  const EyesShown e = Eyes(slot);
  EXPECT_EQ(e.leftEye, "petEyes12");
  EXPECT_EQ(e.rightEye, "petEyes12");
  EXPECT_EQ(e.leftLash, "slash12");
  EXPECT_EQ(e.rightLash, "slash12");
  EXPECT_FALSE(e.upperShown);
  for (const char* part : {"Pet/EyeLeft", "Pet/EyeRight", "Pet/EyelashLeft", "Pet/EyelashRight"})
    ExpectTemplatePlace(slot, part);
}

// A known style 3 and the fallback share their eye and lower lash pictures and differ in one
// thing: the known style switches the upper lashes off, the fallback does not touch them.
TEST_F(FriendSlotEyes, AnUnknownStyleDrawsStyleThreesPicturesButLeavesTheUpperLashesOn) {
  const EyesShown three = Eyes(Slot({{"ojos", "3"}}));
  EXPECT_EQ(three.leftEye, "petEyes3");
  EXPECT_EQ(three.leftLash, "slash2");
  EXPECT_FALSE(three.upperShown);
  // The styles are matched on exact text, so "07", " 7" and "7 " are unknown although 7 is a
  // style, unlike colours, where a leading blank is accepted. The last text is too large for 32
  // bits and must fall back like the others.
  for (const char* text : {"21", "38", "39", "0", "72", "", "07", " 7", "7 ", "-5", "eyes7", "99999999999"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    engine::GameObject& slot = Slot({{"ojos", text}});
    const EyesShown e = Eyes(slot);
    EXPECT_EQ(e.leftEye, "petEyes3");
    EXPECT_EQ(e.rightEye, "petEyes3");
    EXPECT_EQ(e.leftLash, "slash2");
    EXPECT_EQ(e.rightLash, "slash2");
    EXPECT_TRUE(e.upperShown);
    // The upper lashes still show the template's picture, not one belonging to style 3.
    EXPECT_EQ(e.leftUp, PictureOf(TemplatePart("Pet/EyelashLeftUp")));
    for (const char* part : {"Pet/EyeLeft", "Pet/EyeRight", "Pet/EyelashLeft", "Pet/EyelashRight"})
      ExpectTemplatePlace(slot, part);
  }
}

// Shows three degrees of placing: style 9 only sizes the eyes, 26 places and sizes the eyes but
// not the lashes, and 30 places the lashes as well.
TEST_F(FriendSlotEyes, NineSizesTheEyesTwentySixPlacesThemWithSlashEight) {
  engine::GameObject& nine = Slot({{"ojos", "9"}});
  EXPECT_EQ(Eyes(nine).leftEye, "petEyes9");
  EXPECT_TRUE(Near(SizeOf(Part(nine, "Pet/EyeLeft")), Pair("eye9scaleL")));
  EXPECT_TRUE(Near(SizeOf(Part(nine, "Pet/EyeRight")), Pair("eye9scaleR")));
  EXPECT_TRUE(Near(PositionOf(Part(nine, "Pet/EyeLeft")), PositionOf(TemplatePart("Pet/EyeLeft"))));
  ExpectTemplatePlace(nine, "Pet/EyelashLeft");

  engine::GameObject& twentySix = Slot({{"ojos", "26"}});
  const EyesShown e = Eyes(twentySix);
  EXPECT_EQ(e.leftEye, "petEyes26");
  // The lash picture has its own numbering: eye style 26 goes with slash8.
  EXPECT_EQ(e.leftLash, "slash8");
  EXPECT_EQ(e.rightLash, "slash8");
  EXPECT_TRUE(Near(PositionOf(Part(twentySix, "Pet/EyeLeft")), Pair("eye26PosL")));
  EXPECT_TRUE(Near(PositionOf(Part(twentySix, "Pet/EyeRight")), Pair("eye26PosR")));
  EXPECT_TRUE(Near(SizeOf(Part(twentySix, "Pet/EyeLeft")), Pair("eye26scaleL")));
  EXPECT_TRUE(Near(SizeOf(Part(twentySix, "Pet/EyeRight")), Pair("eye26scaleR")));
  ExpectTemplatePlace(twentySix, "Pet/EyelashLeft");
  ExpectTemplatePlace(twentySix, "Pet/EyelashRight");

  // One check on each side, position on the left and size on the right, is enough to tell that the
  // lash pairs are in use.
  engine::GameObject& thirty = Slot({{"ojos", "30"}});
  EXPECT_TRUE(Near(PositionOf(Part(thirty, "Pet/EyelashLeft")), Pair("eyeLash30PosL")));
  EXPECT_TRUE(Near(SizeOf(Part(thirty, "Pet/EyelashRight")), Pair("eyeLash30scaleR")));
}

// Style 64 moves its eyes but leaves all four lashes at the template's place; 71 also turns over
// the left lashes, where other make-up styles turn over the right ones.
TEST_F(FriendSlotEyes, SixtyFourPlacesOnlyItsEyesAndSeventyOneMirrorsTheLeftLashes) {
  engine::GameObject& four = Slot({{"ojos", "64"}});
  const EyesShown e = Eyes(four);
  EXPECT_EQ(e.leftLash, "slash22");
  EXPECT_EQ(e.leftUp, "lashes64");
  EXPECT_EQ(e.rightUp, "lashes64");
  EXPECT_TRUE(e.upperShown);
  EXPECT_TRUE(Near(PositionOf(Part(four, "Pet/EyeLeft")), {-11, 1.9f}));
  for (const char* part : {"Pet/EyelashLeft", "Pet/EyelashRight", "Pet/EyelashLeftUp", "Pet/EyelashRightUp"})
    ExpectTemplatePlace(four, part);

  engine::GameObject& one = Slot({{"ojos", "71"}});
  EXPECT_EQ(Eyes(one).leftEye, "petEyes71");
  EXPECT_EQ(Eyes(one).leftUp, "lashes71");
  // A negative x scale is what mirrors an image here. For the eyes it is the left side, the
  // opposite of the brows.
  EXPECT_LT(ScaleOf(Part(one, "Pet/EyeLeft")).x, 0) << "the left eye is the mirrored one";
  EXPECT_LT(ScaleOf(Part(one, "Pet/EyelashLeft")).x, 0);
  EXPECT_GT(ScaleOf(Part(one, "Pet/EyelashRight")).x, 0);
  EXPECT_LT(ScaleOf(Part(one, "Pet/EyelashLeftUp")).x, 0);
  EXPECT_GT(ScaleOf(Part(one, "Pet/EyelashRightUp")).x, 0);

  // Styles 56 and 60 share their eye pictures, and the right eye has a picture of its own,
  // petEyes56x.
  for (const char* style : {"56", "60"}) {
    SCOPED_TRACE(style);
    const EyesShown pair = Eyes(Slot({{"ojos", style}}));
    EXPECT_EQ(pair.leftEye, "petEyes56");
    EXPECT_EQ(pair.rightEye, "petEyes56x");
  }
}

TEST_F(FriendSlotEyes, MakeUpStylesTakeTheirOwnPlacesSizesAndMirroredScales) {
  // Inside this test the name hides the fixture's Pair method. Left and right share the height,
  // the size and the amount of scale k; only x and the sign of the scale differ.
  struct Pair {
    float leftX, rightX, y;
    Vector2 size;
    float k;
  };
  // Each style has three sets: eyes, lower lashes and upper lashes. Picture numbers need not match
  // the style: 56 uses slash55 and lashes55, and 61 uses slash57 with lashes61.
  const struct {
    const char* style;
    Pair eyes, lower, upper;
    const char* lowerPicture;
    const char* upperPicture;
  } rows[] = {
      {"53",
       {-10, 11.5f, 2.6f, {54, 56}, 0.2206715f},
       {-11.40001f, 12.99998f, 4.5f, {53, 49}, 0.3631292f},
       {-12.99907f, 14.69998f, 2.752443f, {100, 56}, 0.1642709f},
       "slash53",
       "lashes53"},
      {"59",
       {-10, 11.5f, 2.4f, {54, 56}, 0.2206715f},
       {-12.1f, 13.9f, 3.6f, {53, 49}, 0.3631292f},
       {-12.99907f, 14.2f, 2.752443f, {90, 61}, 0.1731649f},
       "slash59",
       "lashes59"},
      {"56",
       {-10.4f, 12, 1.9f, {54, 56}, 0.2206715f},
       {-12.1f, 13.7f, 2.5f, {53, 49}, 0.327791f},
       {-12.99907f, 14.2f, 2.752443f, {94, 62}, 0.1731649f},
       "slash55",
       "lashes55"},
      {"61",
       {-10.5f, 12, 1.9f, {54, 56}, 0.2295504f},
       {-12.1f, 13.7f, 2.700008f, {53, 49}, 0.3572922f},
       {-13.4f, 14.9f, 1.300008f, {100, 83}, 0.1547595f},
       "slash57",
       "lashes61"},
      {"58",
       {-11.2f, 12.5f, 1.6f, {54, 56}, 0.2295504f},
       {-11.9f, 13.39999f, 1.500008f, {53, 49}, 0.2485268f},
       {-13.4f, 14.59999f, 1.500016f, {100, 62}, 0.1547595f},
       "slash58",
       "lashes58"},
      {"62",
       {-11, 12.5f, 1.9f, {54, 56}, 0.2295504f},
       {-11.70001f, 13.1f, 1, {88, 86}, 0.1343572f},
       {-12.50001f, 13.89999f, 2, {103, 62}, 0.1547595f},
       "slash62",
       "lashes62"},
      {"63",
       {-11, 12.5f, 1.9f, {54, 56}, 0.2295504f},
       {-12.2f, 13.8f, 1, {88, 86}, 0.1259786f},
       {-11.6f, 13, 0.9f, {111, 90}, 0.1364539f},
       "slash63",
       "lashes63"},
      {"67",
       {-10.4f, 11.5f, 3.300002f, {54, 56}, 0.2280955f},
       {-10.7f, 11.6f, 1.1f, {75, 49}, 0.1662785f},
       {-12.69906f, 13.6f, 2.752443f, {94, 69}, 0.1765701f},
       "slash65",
       "lashes67"},
      {"70",
       {-11.2f, 13, 0.8f, {54, 56}, 0.2247757f},
       {-11.7f, 13.60001f, -0.1000156f, {82, 48}, 0.1707688f},
       {-12.4f, 14.00001f, 0.4999844f, {103, 60}, 0.164197f},
       "slash69",
       "lashes69"},
      {"71",
       {-11.1f, 12.7f, 0.3f, {54, 56}, 0.2086095f},
       {-10.79996f, 12.30002f, 0.1000139f, {195, 125}, 0.06328883f},
       {-12.39996f, 14.00002f, 2.000014f, {281, 199}, 0.05682729f},
       "slash71",
       "lashes71"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.style);
    engine::GameObject& slot = Slot({{"ojos", row.style}});
    const bool lashesLeftMirrored = std::string(row.style) == "71";
    // leftMirrored says which side gets the negative x scale. Style 53 passes true for its eyes,
    // so the left is -0.2206715 and the right 0.2206715; its lower lashes pass false, giving
    // 0.3631292 on the left and -0.3631292 on the right.
    auto expect = [&](const char* left, const char* right, const Pair& p, bool leftMirrored) {
      SCOPED_TRACE(left);
      EXPECT_TRUE(Near(PositionOf(Part(slot, left)), {p.leftX, p.y}));
      EXPECT_TRUE(Near(PositionOf(Part(slot, right)), {p.rightX, p.y}));
      EXPECT_TRUE(Near(SizeOf(Part(slot, left)), p.size));
      EXPECT_TRUE(Near(SizeOf(Part(slot, right)), p.size));
      EXPECT_TRUE(Near(ScaleOf(Part(slot, left)), Vector3{leftMirrored ? -p.k : p.k, p.k, 0}));
      EXPECT_TRUE(Near(ScaleOf(Part(slot, right)), Vector3{leftMirrored ? p.k : -p.k, p.k, 0}));
    };
    // The eyes are mirrored on the left in each row; the lashes follow that only in style 71.
    expect("Pet/EyeLeft", "Pet/EyeRight", row.eyes, true);
    expect("Pet/EyelashLeft", "Pet/EyelashRight", row.lower, lashesLeftMirrored);
    expect("Pet/EyelashLeftUp", "Pet/EyelashRightUp", row.upper, lashesLeftMirrored);
    const EyesShown e = Eyes(slot);
    EXPECT_EQ(e.leftLash, row.lowerPicture);
    EXPECT_EQ(e.leftUp, row.upperPicture);
    EXPECT_EQ(e.rightUp, row.upperPicture);
    EXPECT_TRUE(e.upperShown);
  }
}

// Walks the numbers from 0 to 75, past the last style used above, and looks up the pictures of
// each accepted one, so a style cannot name a picture the catalogue lacks.
TEST_F(FriendSlotEyes, EverySixtyEightStylesPicturesAreInTheCatalogue) {
  int accepted = 0;
  for (int style = 0; style <= 75; ++style) {
    const auto known = FriendEyeStyle(std::to_string(style));
    // Gaps such as 21, 38 and 39 give no style and are passed over; the count at the end keeps
    // them from growing unnoticed.
    if (!known) continue;
    ++accepted;
    const FriendEyePictures p = FriendEyePicturesOf(*known);
    for (const std::string& field : {p.leftEye, p.rightEye, p.lowerLashes})
      EXPECT_NE(parts->Sprite(field), nullptr) << style << " " << field;
    // Upper lashes are looked up only from style 53 on, where the make-up styles begin; lower
    // styles such as 3 and 12 switch them off.
    if (style >= 53) {
      EXPECT_NE(parts->Sprite(p.upperLashes), nullptr) << style;
    }
  }
  // Fits styles 1 to 71 without 21, 38 and 39: 71 - 3 = 68. Without this count the loop would also
  // pass if no style were accepted at all.
  EXPECT_EQ(accepted, 68);
}

}  // namespace
}  // namespace game
