// The pet info window's header portrait as the player opens the window: the own pet in a house room from
// the save the room loaded, the visited pet in a visited room from the visited save, with the window's
// eye and part tables, its fall-backs and saves that lack keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/info_window_portrait.h"
#include "game/pet/portraits/ui_pet_info_pet_reader.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/pet/portraits/portrait_checks.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using nlohmann::json;
using testing::Near;
using testing::PictureOf;
using testing::PositionOf;
using testing::SizeOf;

// A look as the save keys hold it.
json Look(int head, int ears, int eyes, int colour, int brows, bool male, int nose, int mouth, int pattern) {
  // Each inner pair of a string and a value becomes one member, so nlohmann builds an object here
  // and not an array of arrays. The keys are those the save itself uses, which lets OpenOwn merge
  // them and OpenVisited send them as they are.
  return json{{"Cabeza", head}, {"Orejas", ears}, {"Ojos", eyes},  {"Color", colour},  {"Cejas", brows},
              {"Genero", male}, {"Nariz", nose},  {"Boca", mouth}, {"Patron", pattern}};
}

// Each test opens a room and then reads the images under the window's header. Placements stay on
// those images between draws, so the table tests drop the runtime after each row and the next row
// starts from the scene's own layout.
class InfoWindowPortrait : public HouseFixture {
 protected:
  // The own pet's save with this look, then the room, then the window opened.
  void OpenOwn(const json& look) {
    // Starting from a default record gives the save all its ordinary keys, so a test sets just the
    // look.
    json save = json::parse(WriteSaveJson(SAVEDATA{}));
    // Assigning by key replaces the default value, or adds the key when the default save has none.
    for (auto it = look.begin(); it != look.end(); ++it) save[it.key()] = it.value();
    // The save must be stored before the room opens, because the portrait draws from what the room
    // loaded.
    StoreSave(ReadSaveJson(save.dump()));
    Open("Room1");
    ShowWindow();
  }
  void ShowWindow() {
    // Showing the panel starts the portrait's delayed draw, so the frames have to run after this
    // line.
    FindAny("PanelPetInfo")->SetActive(true);
    runtime->RunFrames(5);  // the portrait draws 0.02 s after it shows
  }
  void HideWindow() { FindAny("PanelPetInfo")->SetActive(false); }
  // The path is relative to the header portrait: face parts lie under "Pet/", while the gender
  // badge is plain "Genero". The path must exist, since the image is read straight from what Find
  // returns.
  engine::Image& Part(std::string_view path) const {
    engine::Transform* found = FindAny(kInfoHeaderPortrait)->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject().GetComponent<engine::Image>();
  }
  std::string Picture(std::string_view path) const { return PictureOf(Part(path)); }
  // The named colours are read from the running scene, so this needs an open room and cannot be
  // used after runtime.reset().
  const PetParts& Parts() const { return *runtime->FindObjectOfType<PetParts>(); }
};

// The lash number doesn't always follow the eye number: style 2 wears slash3, style 3 wears slash2
// and style 27 wears slash8. Styles 21, 35, 53 and 71 are off the window's table and draw petEyes3
// with slash2.
TEST_F(InfoWindowPortrait, TheOwnPetsEyesFollowTheWindowsTableAndFallBackToStyleThree) {
  // The two flags say which placements a row checks. Rows that leave the vectors out get zeros
  // there, which are never compared.
  const struct {
    int style;
    const char* eye;
    const char* lash;
    bool eyesPlaced, lashesPlaced;
    Vector2 leftEyeAt, leftEyeSize, rightLashAt, rightLashSize;
  } cases[] = {
      {2, "petEyes2", "slash3", false, false},
      {3, "petEyes3", "slash2", false, false},
      {12, "petEyes12", "slash12", false, false},
      {51, "petEyes51", "slash51", false, false},
      {6, "petEyes6", "slash6", true, false, {-9.5956f, -3.7956f}, {17, 16}},
      {13,
       "petEyes13",
       "slash13",
       true,
       true,
       {-8.76f, -3.98f},
       {14.8f, 14.8f},
       {12.9f, -1},
       {22.62f, 24.75f}},
      {17, "petEyes17", "slash17", true, false, {-9.2241f, -4.1772f}, {15.848f, 16.724f}},
      {22,
       "petEyes22",
       "slash22",
       true,
       true,
       {-9.05f, -2.3f},
       {13.015f, 12.371f},
       {12.3f, 0.2f},
       {13.8f, 8.4f}},
      {25, "petEyes25", "slash25", true, true, {-9, -2.3f}, {10, 10}, {12.12f, 0.6f}, {16, 24.6f}},
      {27, "petEyes27", "slash8", true, false, {-9.7f, -1.9f}, {16, 14}},
      {29, "petEyes29", "slash29", true, true, {-7.93f, -3.2f}, {8, 8}, {11.25f, -0.7f}, {20.49f, 21.654f}},
      {21, "petEyes3", "slash2", false, false},
      {35, "petEyes3", "slash2", false, false},
      {53, "petEyes3", "slash2", false, false},
      {71, "petEyes3", "slash2", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // The eye style alone varies; the other values stay fixed, so a failure points at the eye
    // table.
    OpenOwn(Look(1, 1, c.style, 8, 1, true, 1, 1, 0));
    EXPECT_EQ(Picture("Pet/EyeLeft"), c.eye);
    EXPECT_EQ(Picture("Pet/EyeRight"), c.eye);
    EXPECT_EQ(Picture("Pet/EyelashLeft"), c.lash);
    EXPECT_EQ(Picture("Pet/EyelashRight"), c.lash);
    // Style 6, for example, checks the left eye at (-9.5956, -3.7956) with size 17 by 16, but
    // makes no claim about its lashes.
    if (c.eyesPlaced) {
      EXPECT_TRUE(Near(PositionOf(Part("Pet/EyeLeft")), c.leftEyeAt))
          << testing::Show(PositionOf(Part("Pet/EyeLeft")));
      EXPECT_TRUE(Near(SizeOf(Part("Pet/EyeLeft")), c.leftEyeSize))
          << testing::Show(SizeOf(Part("Pet/EyeLeft")));
    }
    if (c.lashesPlaced) {
      EXPECT_TRUE(Near(PositionOf(Part("Pet/EyelashRight")), c.rightLashAt));
      EXPECT_TRUE(Near(SizeOf(Part("Pet/EyelashRight")), c.rightLashSize));
    }
    // Without this, a style that sets no place could show the one left by the row before.
    runtime.reset();
  }
}

TEST_F(InfoWindowPortrait, EyeStyleNineSizesOnlyAndMouthSeventeenKeepsItsPlaceThroughALaterMouth) {
  OpenOwn(Look(1, 1, 9, 8, 1, true, 1, 17, 0));
  // Taken after the first draw, to compare with the place after a second one.
  const Vector2 eyeAt = PositionOf(Part("Pet/EyeLeft"));
  EXPECT_TRUE(Near(SizeOf(Part("Pet/EyeLeft")), {16, 16}));
  EXPECT_TRUE(Near(SizeOf(Part("Pet/EyeRight")), {16, 16}));
  EXPECT_EQ(Picture("Pet/Mouth"), "petMouth17");
  EXPECT_TRUE(Near(PositionOf(Part("Pet/Mouth")), {0.8f, -11.8f}));
  EXPECT_TRUE(Near(SizeOf(Part("Pet/Mouth")), {25.7f, 11.53f}));

  // The same window drawn again for mouth 3 keeps mouth 17's place; the eye stays where it was.
  auto& reader = *FindAny(kInfoHeaderPortrait)->GetComponent<UIPetInfoPetReader>();
  // Entry 8 is the mouth as text. Writing it and calling AsignaBoca redraws the mouth alone,
  // without another save or room.
  reader.siluetaMascota[8] = "3";
  reader.AsignaBoca();
  EXPECT_EQ(Picture("Pet/Mouth"), "petMouth3");
  EXPECT_TRUE(Near(PositionOf(Part("Pet/Mouth")), {0.8f, -11.8f}));
  EXPECT_TRUE(Near(SizeOf(Part("Pet/Mouth")), {25.7f, 11.53f}));
  // Hiding and showing runs the whole draw again, which would reveal an eye placement that moved a
  // little further each time.
  HideWindow();
  ShowWindow();
  EXPECT_TRUE(Near(PositionOf(Part("Pet/EyeLeft")), eyeAt));
}

// A colour number is either an entry of the named colours or a packed value. -271426 is FFFBDBBE
// in 32 bits, whose low three bytes give 251, 219, 190; 26 has no named colour and gives 0, 0, 26.
TEST_F(InfoWindowPortrait, BodyColourAndGenderComeFromTheSave) {
  const struct {
    int colour;
    bool male;
    Color tint;
    const char* badge;
  } cases[] = {
      {7, true, {}, "GenderMale"},
      {4, false, {}, "GenderFemale"},
      {-271426, false, Color::FromBytes(251, 219, 190), "GenderFemale"},
      {26, true, Color::FromBytes(0, 0, 26), "GenderMale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    OpenOwn(Look(1, 1, 1, c.colour, 1, c.male, 1, 1, 0));
    // The colours for 7 and 4 belong to the scene's PetParts, which doesn't exist until the room
    // is open, so the table leaves them empty and they are looked up here.
    const Color tint = c.colour == 7 ? Parts().darkBrown : c.colour == 4 ? Parts().brown : c.tint;
    EXPECT_TRUE(Near(Part("Pet/Head").color(), tint));
    EXPECT_TRUE(Near(Part("Pet/Ears").color(), tint));
    EXPECT_EQ(Picture("Genero"), c.badge);
    runtime.reset();
  }
}

TEST_F(InfoWindowPortrait, PartsOffTheirTablesDrawTheirFallBacks) {
  // The rows sit on the edges of the tables: head 20 is drawn and 21 becomes 1, pattern 24 is
  // drawn and 25 becomes 0. The tables also have gaps, as mouth 22 falls back while 23 is drawn.
  // Zero differs by part: head 0 becomes 1, brow 0 has its own picture and nose 0 draws
  // AlphaSquare.
  const struct {
    int head, ears, brows, nose, mouth, pattern;
    const char *headShown, *earsShown, *browsShown, *noseShown, *mouthShown, *patternShown;
  } cases[] = {
      {20, 20, 25, 30, 50, 24, "petHead20", "petEar20", "petEyebrow25", "petNose30", "petMouth50",
       "patron24"},
      {21, 21, 26, 21, 22, 25, "petHead1", "petEar1", "petEyebrow1", "petNose1", "petMouth1", "patron0"},
      {0, 0, 32, 31, 51, 37, "petHead1", "petEar1", "petEyebrow1", "petNose1", "petMouth1", "patron0"},
      {5, 9, 0, 0, 23, 12, "petHead5", "petEar9", "petEyebrow0", "AlphaSquare", "petMouth23", "patron12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headShown + std::string(" ") + c.mouthShown);
    OpenOwn(Look(c.head, c.ears, 1, 8, c.brows, true, c.nose, c.mouth, c.pattern));
    EXPECT_EQ(Picture("Pet/Head"), c.headShown);
    EXPECT_EQ(Picture("Pet/Ears"), c.earsShown);
    EXPECT_EQ(Picture("Pet/EyebrowLeft"), c.browsShown);
    EXPECT_EQ(Picture("Pet/Nose"), c.noseShown);
    EXPECT_EQ(Picture("Pet/Mouth"), c.mouthShown);
    EXPECT_EQ(Picture("Pet/FaceFill"), c.patternShown);
    runtime.reset();
  }
}

class VisitedInfoWindowPortrait : public InfoWindowPortrait {
 protected:
  // The visited save must be in place before the room opens, and the window must wait until the
  // visit has started, or the portrait would have no visited pet to draw.
  void OpenVisited(json save) {
    DownloadVisitedSave(std::move(save));
    Open("Room51");
    runtime->RunFrames(2);  // a visited home waits a frame for the visit
    ShowWindow();
  }
};

// No own look is stored here, so these pictures can come from the visited save alone. Eye 16 and
// mouth 20 also have placements of their own, and colour 15 is the named blue.
TEST_F(VisitedInfoWindowPortrait, AVisitedRoomShowsTheVisitedPetNotTheOwn) {
  OpenVisited(Look(12, 7, 16, 15, 6, false, 25, 20, 19));
  EXPECT_EQ(Picture("Pet/Head"), "petHead12");
  EXPECT_EQ(Picture("Pet/Ears"), "petEar7");
  EXPECT_EQ(Picture("Pet/EyeLeft"), "petEyes16");
  EXPECT_TRUE(Near(PositionOf(Part("Pet/EyeLeft")), {-9.31f, -2.461f}));
  EXPECT_EQ(Picture("Pet/EyebrowLeft"), "petEyebrow6");
  EXPECT_EQ(Picture("Pet/Nose"), "petNose25");
  EXPECT_EQ(Picture("Pet/Mouth"), "petMouth20");
  EXPECT_TRUE(Near(PositionOf(Part("Pet/Mouth")), {0.58f, -11}));
  EXPECT_TRUE(Near(SizeOf(Part("Pet/Mouth")), {7.7f, 6.75f}));
  EXPECT_EQ(Picture("Pet/FaceFill"), "patron19");
  EXPECT_TRUE(Near(Part("Pet/Head").color(), Parts().blue));
  EXPECT_EQ(Picture("Genero"), "GenderFemale");
}

// One key at a time is removed or given a wrong type. That part takes its fall-back, even for the
// number 7.5, which gives nose 1 and not 7, while the other parts keep the save's look.
TEST_F(VisitedInfoWindowPortrait, AVisitedSaveThatLacksKeysOrHoldsOddValuesStillDrawsTheRest) {
  // A missing or unreadable colour leaves the head white.
  const Color plain = Color::White();
  const struct {
    const char* key;
    json value;  // null: the key is missing
    const char* part;
    const char* shown;
  } cases[] = {
      {"Cabeza", nullptr, "Pet/Head", "petHead1"},
      {"Orejas", "nine", "Pet/Ears", "petEar1"},
      {"Ojos", nullptr, "Pet/EyeLeft", "petEyes3"},
      {"Cejas", json::array(), "Pet/EyebrowLeft", "petEyebrow1"},
      {"Nariz", 7.5, "Pet/Nose", "petNose1"},
      {"Boca", nullptr, "Pet/Mouth", "petMouth1"},
      {"Patron", nullptr, "Pet/FaceFill", "patron0"},
      {"Color", nullptr, "", ""},
      {"Color", "pink", "", ""},
      {"Genero", nullptr, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    json save = Look(12, 7, 16, 15, 6, false, 25, 20, 19);
    // A null in the table stands for erasing the key, so a key that is present but null is not
    // covered.
    if (c.value.is_null())
      save.erase(c.key);
    else
      save[c.key] = c.value;
    OpenVisited(save);
    // The colour and gender rows name no part; the shared checks below cover them.
    if (*c.part) {
      EXPECT_EQ(Picture(c.part), c.shown);
    }
    // A std::string makes the comparisons below go by content and not by pointer.
    const std::string key = c.key;
    // These checks run for each row, so a bad key that stopped the draw early would show up in the
    // parts after it.
    EXPECT_EQ(Picture("Pet/Head"), key == "Cabeza" ? "petHead1" : "petHead12");
    EXPECT_EQ(Picture("Pet/Mouth"), key == "Boca" ? "petMouth1" : "petMouth20");
    EXPECT_EQ(Picture("Pet/FaceFill"), key == "Patron" ? "patron0" : "patron19");
    EXPECT_TRUE(Near(Part("Pet/Head").color(), key == "Color" ? plain : Parts().blue));
    EXPECT_EQ(Picture("Genero"), key == "Genero" ? "GenderMale" : "GenderFemale") << "the badge as it was";
    runtime.reset();
  }
}

}  // namespace
}  // namespace game
