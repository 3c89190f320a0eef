// The stylist's priced part setters and eye setter on the real scene: the prices overwritten, every
// style's price, the placements, the refused names, and the special eyes' placement sets.
#include <gtest/gtest.h>

#include <map>

#include "game/pet/creator/stylist_styles.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/pet_figure.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

using engine::Vector3;

// Calls the stylist's part setters with style names on an open scene and checks what each leaves
// behind: the number in the record, the price in its seccion field, the pictures and the placement
// of the face parts. An accepted name overwrites its feature's price, and the total is summed on
// the next frame. Placement can depend on the style chosen before and on the face layout, so the
// order of calls within a test is part of what it checks. Positions are built with z 0 and scales
// with z 1.
Vector3 At(float x, float y) {
  return {x, y, 0};
}
// z stays 1 because the whole vector is compared. A negative x mirrors the part, as the lower
// lashes of styles 60 and 62 do.
Vector3 Scale(float x, float y) {
  return {x, y, 1};
}

class StylistSetters : public testing::StylistFixture {
 protected:
  // Opens with no coins at all: choosing a style records its price without needing the money for
  // it.
  void SetUp() override {
    StylistFixture::SetUp();
    StoreSave(BasicSave());
    Open();
  }
  // Refers to the live record, so it shows later changes; a test that needs the earlier state has
  // to copy it.
  const SAVEDATA& Record() { return loader().Progreso; }
  // totalCosto is refreshed by a frame, not by the setters, so reading it straight after a setter
  // would give the old sum.
  int Total() {
    runtime_->RunFrames(1);
    return stylist().totalCosto;
  }
  // The text in why goes into the failure message, as one test checks the same part after several
  // styles.
  void ExpectPlace(const char* part, Vector3 position, Vector3 scale, const std::string& why) {
    EXPECT_EQ(FacePart(part).localPosition(), position) << part << " " << why;
    EXPECT_EQ(FacePart(part).localScale(), scale) << part << " " << why;
  }
};

TEST_F(StylistSetters, APriceIsTheLastChoiceOfItsFeatureNeverASum) {
  Press("head5");
  Press("head7");
  // 600 is the price of head 7 alone; adding up the two presses would give 300 + 600 = 900.
  EXPECT_EQ(stylist().seccion1, 600);
  EXPECT_EQ(Record().Cabeza, 7);
  EXPECT_EQ(Picture("PetHead"), "petHead7");
  Press("TabEars");
  Press("ear3");
  // Features do add to each other: head 7 and ear 3 make 4100.
  EXPECT_EQ(Total(), 600 + 3500);
  stylist().ChangeHead("head1");
  // Head 1 is free and writes 0, which removes the 600 and leaves the ear's 3500.
  EXPECT_EQ(stylist().seccion1, 0);
  EXPECT_EQ(Total(), 3500);
  stylist().ChangeHead("head4");  // the saved head chosen again still costs its price
  // 3500 for the ears plus 300 for head 4.
  EXPECT_EQ(Total(), 3800);
}

// Every accepted name with its price by style number, as the price table lists them.
TEST_F(StylistSetters, EveryStyleWritesItsNumberAndItsPrice) {
  // Holds the styles that cost something. A style the setter accepts but this table lacks is
  // expected to be free, as head 1 and eyes 3 are, so a new priced style needs an entry here.
  const std::map<StylistFeature, std::map<int, int>> priced = {
      {StylistFeature::kHead,
       {{2, 100},
        {3, 120},
        {4, 300},
        {5, 300},
        {6, 250},
        {7, 600},
        {8, 700},
        {9, 520},
        {10, 650},
        {11, 800},
        {12, 500},
        {13, 950},
        {14, 975},
        {15, 400},
        {16, 1070},
        {17, 600},
        {18, 500},
        {19, 750},
        {20, 999}}},
      {StylistFeature::kEars,
       {{2, 200},
        {3, 3500},
        {4, 600},
        {5, 450},
        {6, 250},
        {7, 999},
        {8, 700},
        {9, 4000},
        {10, 250},
        {11, 2500},
        {12, 500},
        {13, 1200},
        {14, 1700},
        {15, 6000},
        {16, 10500},
        {17, 27999},
        {18, 15000},
        {19, 9000},
        {20, 49999}}},
      {StylistFeature::kBrows,
       {{2, 50},
        {3, 100},
        {4, 200},
        {5, 300},
        {6, 150},
        {7, 100},
        {8, 90},
        {9, 300},
        {10, 600},
        {11, 900},
        {12, 700},
        {13, 450},
        {14, 250},
        {15, 600},
        {16, 550},
        {17, 700},
        {18, 550},
        {19, 400},
        {20, 300}}},
      {StylistFeature::kNose, {{2, 50},   {3, 100},  {4, 150},  {5, 200},  {6, 150},  {7, 200},  {8, 150},
                               {9, 100},  {10, 150}, {11, 300}, {12, 400}, {13, 600}, {16, 400}, {17, 350},
                               {18, 250}, {19, 300}, {20, 200}, {28, 100}, {29, 200}, {30, 150}}},
      {StylistFeature::kMouth,
       {{2, 50},
        {3, 200},
        {4, 300},
        {5, 350},
        {6, 400},
        {7, 400},
        {8, 350},
        {9, 500},
        {40, 500},
        {41, 200},
        {42, 100},
        {43, 100},
        {44, 100},
        {45, 400},
        {46, 700},
        {47, 200},
        {48, 100},
        {49, 1000},
        {50, 1000}}},
      {StylistFeature::kPattern,
       {{1, 50},   {2, 100},  {3, 150},  {4, 200},   {5, 500},   {6, 300},  {7, 500},
        {8, 100},  {9, 400},  {10, 600}, {11, 500},  {12, 500},  {13, 350}, {14, 250},
        {15, 500}, {16, 650}, {17, 800}, {18, 1500}, {19, 2500}, {20, 4000}}},
      {StylistFeature::kEyes,
       {{1, 100},   {2, 50},    {4, 200},   {5, 500},   {6, 700},   {7, 1000},  {8, 600},   {9, 500},
        {10, 900},  {11, 2200}, {12, 3000}, {13, 1400}, {14, 1600}, {15, 2000}, {16, 3500}, {17, 1800},
        {18, 4000}, {19, 3200}, {20, 3000}, {40, 1000}, {41, 1000}, {42, 800},  {43, 500},  {44, 800},
        {45, 500},  {46, 3000}, {47, 3000}, {48, 300},  {49, 1500}, {50, 1500}, {51, 100}}},
  };
  // Binds a feature to its setter, price field and record field through member pointers, so one
  // loop can check all seven features. count is the number of names the setter must accept.
  struct Feature {
    StylistFeature feature;
    void (PetCustomizationStylist::*setter)(const std::string&);
    std::int32_t PetCustomizationStylist::*price;
    std::int32_t SAVEDATA::*field;
    std::size_t count;
  };
  const Feature features[] = {
      {StylistFeature::kHead, &PetCustomizationStylist::ChangeHead, &PetCustomizationStylist::seccion1,
       &SAVEDATA::Cabeza, 20},
      {StylistFeature::kEars, &PetCustomizationStylist::ChangeEar, &PetCustomizationStylist::seccion2,
       &SAVEDATA::Orejas, 20},
      {StylistFeature::kEyes, &PetCustomizationStylist::ChangeEyes, &PetCustomizationStylist::seccion3,
       &SAVEDATA::Ojos, 67},  // 71 is kept for listed accounts
      {StylistFeature::kBrows, &PetCustomizationStylist::ChangeEyebrow, &PetCustomizationStylist::seccion4,
       &SAVEDATA::Cejas, 33},
      {StylistFeature::kNose, &PetCustomizationStylist::ChangeNose, &PetCustomizationStylist::seccion5,
       &SAVEDATA::Nariz, 35},
      {StylistFeature::kMouth, &PetCustomizationStylist::ChangeMouth, &PetCustomizationStylist::seccion6,
       &SAVEDATA::Boca, 58},
      {StylistFeature::kPattern, &PetCustomizationStylist::CambiarPatron, &PetCustomizationStylist::seccion7,
       &SAVEDATA::Patron, 38},
  };
  // Adds up the highest price of each feature except the eyes, as a checksum over the table.
  int dearest = 0;
  for (const Feature& f : features) {
    std::size_t accepted = 0;
    int most = 0;
    for (const StylistStyle& style : StylistStyles(f.feature)) {
      // -1 is a marker no style writes. Zero would not do, since a free style writes 0 and would
      // look refused. The reset is repeated for each style, so a price from the previous one
      // cannot pass for a new one.
      stylist().seccion1 = stylist().seccion2 = stylist().seccion3 = stylist().seccion4 = -1;
      stylist().seccion5 = stylist().seccion6 = stylist().seccion7 = -1;
      (stylist().*f.setter)(style.name);
      // A refused name leaves the marker in place and is skipped here; the count after the loop
      // keeps such skips from hiding a loss.
      if (stylist().*f.price == -1) continue;  // refused (eyes71 here)
      ++accepted;
      const auto listed = priced.at(f.feature).find(style.number);
      // No entry means free: head 1 expects 0, head 2 expects 100.
      const int expected = listed == priced.at(f.feature).end() ? 0 : listed->second;
      EXPECT_EQ(stylist().*f.price, expected) << style.name;
      EXPECT_EQ(Record().*f.field, style.number) << style.name;
      most = std::max(most, expected);
    }
    // Without this, a setter that refused all names would pass, because the checks above would be
    // skipped.
    EXPECT_EQ(accepted, f.count);
    if (f.feature != StylistFeature::kEyes) dearest += most;
  }
  // Head 1070, ears 49999, brows 900, nose 600, mouth 1000 and pattern 4000 make 57569.
  EXPECT_EQ(dearest, 57569);
}

// Some styles carry a placement of their own and others do not, so the styles are chosen in pairs:
// one that moves the part, then one that must either put it back or leave it where it is.
TEST_F(StylistSetters, PlacementsOfNosesMouthsAndPatterns) {
  Press("TabNose");
  stylist().ChangeNose("nose32");
  ExpectPlace("PetNose", At(0.013f, -0.354f), Scale(0.9439912f, 0.9439912f), "nose32");
  // Nose 32 raised the nose to y -0.354 and shrank it; nose 3 has to undo both, or it would be
  // drawn too high and too small.
  stylist().ChangeNose("nose3");
  ExpectPlace("PetNose", At(0.009000037f, -0.5449999f), Scale(1.215089f, 1.215089f), "nose3 after nose32");
  EXPECT_EQ(Picture("PetFace/PetNose"), "petNose3");
  // Nose 33 shares the scale of 32 but sits lower, at y -0.541.
  stylist().ChangeNose("nose33");
  ExpectPlace("PetNose", At(0.013f, -0.541f), Scale(0.9439912f, 0.9439912f), "nose33 after nose3");
  stylist().ChangeMouth("petMouth52");
  // Mouth 40 changes the picture without placing it, so the mouth's look depends on the style
  // chosen before it.
  stylist().ChangeMouth("petMouth40");
  ExpectPlace("PetMouth", At(0.013f, -0.86f), Scale(0.84f, 0.77f), "mouth 40 keeps the place of 52");
  EXPECT_EQ(Picture("PetFace/PetMouth"), "petMouth40");
  stylist().CambiarPatron("patron36");
  ExpectPlace("PetFaceFill", At(-0.01389569f, -0.58f), Scale(2.041221f, 2.128435f), "patron36");
  // Pattern 36 is larger and lower; pattern 5 brings y from -0.58 back to 0.02 and the scale back
  // to 1.315172.
  stylist().CambiarPatron("patron5");
  ExpectPlace("PetFaceFill", At(-0.01389569f, 0.02f), Scale(1.315172f, 1.315172f), "patron5 after 36");
  EXPECT_EQ(stylist().seccion7, 500);
  // The suffix belongs to the style name and not to the picture name. The right brow takes its own
  // picture, marked with x.
  stylist().ChangeEyebrow("eyebrow32Colorida");
  EXPECT_EQ(Picture("PetFace/PetEyebrowIzq"), "petEyebrow32");
  EXPECT_EQ(Picture("PetFace/PetEyebrowDer"), "petEyebrow32x");
}

TEST_F(StylistSetters, NamesOutsideTheTablesChangeNothing) {
  // A real copy, unlike the reference Record() returns; comparing two references to the live
  // record would prove nothing.
  const SAVEDATA before = Record();
  const std::string head = Picture("PetHead"), brow = Picture("PetFace/PetEyebrowIzq");
  // Names are matched whole: numbers just outside the range, another case, a leading zero, a
  // leading space and an empty name are all refused.
  for (const char* name : {"head0", "head21", "Head3", "head03", "", " head3"}) stylist().ChangeHead(name);
  for (const char* name : {"ear0", "ear21"}) stylist().ChangeEar(name);
  // The suffix cannot be added or dropped freely: 32 exists with it and is refused without it,
  // while 5 is refused with it.
  for (const char* name : {"eyebrow26", "eyebrow32", "eyebrow33Colorida", "eyebrow33", "eyebrow5Colorida"})
    stylist().ChangeEyebrow(name);
  for (const char* name : {"nose35", "nose-1"}) stylist().ChangeNose(name);
  for (const char* name : {"petMouth39", "petMouth60", "mouth3", "petMouth0"}) stylist().ChangeMouth(name);
  for (const char* name : {"patron38", "pattern3"}) stylist().CambiarPatron(name);
  // The eye numbers have gaps, so 38 and 39 are refused although higher styles exist. eyes71 is a
  // real style, refused here because this account is not listed.
  for (const char* name : {"eyes0", "eyes21", "eyes38", "eyes39", "eyes72", "Eyes5", "", "eyes71"})
    stylist().ChangeEyes(name);
  EXPECT_EQ(Record(), before);
  // A refused name must not write a price either, or the player would pay for a style that was not
  // applied.
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(Picture("PetHead"), head);
  EXPECT_EQ(Picture("PetFace/PetEyebrowIzq"), brow);
  EXPECT_EQ(Picture("PetFace/PetEyeLeft"), "petEyes5");
  EXPECT_FALSE(Shown("eyes71")) << "offered only to listed accounts";
}

// The brow setter swaps the pictures and the style number. The colour is separate state, in the
// record and on the renderer, and has to survive both a plain and a Colorida style.
TEST_F(StylistSetters, ABrowChangeLeavesTheBrowColourAndItsTint) {
  // Copied before the changes, so the check at the end compares against the original tint.
  const engine::Color tint = FigureRenderer(Figure(), "PetFace/PetEyebrowIzq")->color();
  stylist().ChangeEyebrow("eyebrow12");
  stylist().ChangeEyebrow("eyebrow30Colorida");
  EXPECT_EQ(Record().Cejas, 30);
  EXPECT_EQ(Record().colorCeja, -16777216);
  EXPECT_EQ(FigureRenderer(Figure(), "PetFace/PetEyebrowIzq")->color(), tint);
}

TEST_F(StylistSetters, NormalEyesTheirLashesAndTheirPrice) {
  Press("TabEyes");
  Press("eyes5");
  EXPECT_EQ(stylist().seccion3, 500);
  Press("eyes3");
  // Eyes 3 is free, so it replaces the 500 of eyes 5 with 0 instead of leaving it.
  EXPECT_EQ(stylist().seccion3, 0);
  EXPECT_EQ(Record().Ojos, 3);
  // The lash number cannot be derived from the eye number: 2 takes slash3, 3 takes slash2 and 12
  // takes slash12. Styles 26 and 27 must clear the lash picture, which the style before them had
  // set.
  const std::pair<const char*, const char*> lashes[] = {
      {"eyes2", "slash3"}, {"eyes3", "slash2"}, {"eyes26", ""}, {"eyes27", ""}, {"eyes12", "slash12"}};
  for (const auto& [style, lash] : lashes) {
    stylist().ChangeEyes(style);
    EXPECT_EQ(Picture("PetFace/PetEyelashLeft"), lash) << style;
    EXPECT_EQ(Picture("PetFace/PetEyelashRight"), lash) << style;
  }
  // Style 56 is a special one: it has a separate right eye picture, turns SLMUKOjos on and borrows
  // the upper lashes of 55.
  stylist().ChangeEyes("eyes56");
  EXPECT_EQ(Picture("PetFace/PetEyeLeft"), "petEyes56");
  EXPECT_EQ(Picture("PetFace/PetEyeRight"), "petEyes56x");
  EXPECT_TRUE(loader().SLMUKOjos);
  EXPECT_EQ(Picture("PetFace/PetEyelashLeftUp"), "lashes55");
  // Going back to a normal style has to switch the flag off as well as change the pictures, or the
  // special state would outlast the style.
  stylist().ChangeEyes("eyes44");
  EXPECT_FALSE(loader().SLMUKOjos);
  EXPECT_EQ(Picture("PetFace/PetEyelashLeftUp"), "") << "a normal style clears the upper lashes";
  EXPECT_EQ(Picture("PetFace/PetEyeLeft"), "petEyes44");
}

// The special styles' placement sets A to M: follow, centres, upper and lower lashes.
TEST_F(StylistSetters, SpecialEyesTakeTheirPlacementSets) {
  // limit and factor belong to the EyeMouseFollow component. The two upper lashes share upScale
  // and the two lower ones share lowScale, while each side has its own position.
  struct Set {
    int style;
    const char *left, *right, *lower, *upper;
    float limit, factor;
    Vector3 rightCentre, leftCentre, rightUp, leftUp, upScale, rightLow, leftLow, lowScale;
  };
  // Picture names do not always follow the style number: 60 uses the eyes of 56, 61 the lower
  // lashes of 57, 66 those of 65 and 70 those of 69. Left and right positions are not exact
  // mirrors, so both are listed.
  const Set sets[] = {
      {53, "petEyes53", "petEyes53", "slash53", "lashes53", 0.04f, 95, At(0.7500002f, -0.3899999f),
       At(-0.68f, -0.39f), At(0.98f, -0.36f), At(-0.9f, -0.36f), Scale(1.1561f, 1.1561f),
       At(0.8578585f, -0.21f), At(-0.8f, -0.21f), Scale(2.554643f, 2.561624f)},
      {59, "petEyes59", "petEyes59", "slash59", "lashes59", 0.04f, 95, At(0.7489999f, -0.43f),
       At(-0.74f, -0.43f), At(0.94f, -0.36f), At(-0.9f, -0.36f), Scale(1.116509f, 1.116509f),
       At(0.87f, -0.3568031f), At(-0.8510464f, -0.3568031f), Scale(2.259539f, 2.265713f)},
      {55, "petEyes55", "petEyes55", "slash55", "lashes55", 0.05f, 100, At(0.82f, -0.43f), At(-0.79f, -0.43f),
       At(0.97f, -0.35f), At(-0.938f, -0.35f), Scale(1.150004f, 1.150004f), At(0.9282526f, -0.36f),
       At(-0.9f, -0.36f), Scale(2.259539f, 2.265713f)},
      {57, "petEyes57", "petEyes57", "slash57", "lashes57", 0.05f, 100, At(0.776f, -0.43f),
       At(-0.755f, -0.43f), At(0.97f, -0.41f), At(-0.962f, -0.41f), Scale(0.9904647f, 0.9043342f),
       At(0.839f, -0.36f), At(-0.831f, -0.36f), Scale(2.259539f, 2.265713f)},
      {58, "petEyes58", "petEyes58", "slash58", "lashes58", 0.05f, 100, At(0.74f, -0.378f),
       At(-0.693f, -0.378f), At(0.858216f, -0.3596951f), At(-0.83f, -0.3596951f),
       Scale(0.9874159f, 1.084581f), At(0.766f, -0.379f), At(-0.734f, -0.379f), Scale(1.567004f, 1.725907f)},
      {60, "petEyes56", "petEyes56x", "slash60", "lashes60", 0.05f, 100, At(0.84f, -0.38f), At(-0.8f, -0.38f),
       At(0.89f, -0.38f), At(-0.85f, -0.38f), Scale(1.074815f, 1.074815f), At(0.8399997f, -0.3599998f),
       At(-0.8119997f, -0.3599998f), Scale(-1.985099f, 1.990523f)},
      {61, "petEyes61", "petEyes61", "slash57", "lashes61", 0.05f, 100, At(0.741f, -0.41f),
       At(-0.727f, -0.41f), At(0.843f, -0.4059999f), At(-0.8349999f, -0.4059999f),
       Scale(0.9904647f, 0.9043342f), At(0.804f, -0.3589999f), At(-0.8029999f, -0.3589999f),
       Scale(2.259539f, 2.265713f)},
      {62, "petEyes62", "petEyes62", "slash62", "lashes62", 0.05f, 100, At(0.804f, -0.382f),
       At(-0.757f, -0.382f), At(0.863f, -0.4069999f), At(-0.827f, -0.4069999f), Scale(0.9795867f, 0.9795867f),
       At(0.791f, -0.4789999f), At(-0.759f, -0.478f), Scale(-0.8338855f, 0.8361638f)},
      {63, "petEyes63", "petEyes63", "slash63", "lashes63", 0.04f, 90, At(0.7850002f, -0.3970001f),
       At(-0.7109995f, -0.3970001f), At(0.7857617f, -0.4329999f), At(-0.7179995f, -0.4329999f),
       Scale(0.8925638f, 0.8925638f), At(0.8230008f, -0.44f), At(-0.763f, -0.44f),
       Scale(0.8873289f, 0.8897533f)},
      {66, "petEyes66", "petEyes66", "slash65", "lashes66", 0.06f, 90, At(0.8f, -0.39f), At(-0.75f, -0.39f),
       At(0.9230001f, -0.4213998f), At(-0.8829456f, -0.4213998f), Scale(1.209517f, 1.179694f),
       At(0.797f, -0.5000001f), At(-0.753f, -0.5000001f), Scale(1.168349f, 1.168349f)},
      {70, "petEyes70", "petEyes70", "slash69", "lashes69", 0.055f, 90, At(0.839f, -0.436f),
       At(-0.802f, -0.436f), At(0.8799999f, -0.46f), At(-0.8449999f, -0.46f), Scale(1.109881f, 1.082515f),
       At(0.867f, -0.518f), At(-0.822f, -0.518f), Scale(1.072105f, 1.072105f)},
  };
  // The sets are applied one after another to the same figure, so a value that a style failed to
  // write would show up as the previous style's value.
  for (const Set& s : sets) {
    const std::string name = "eyes" + std::to_string(s.style);
    // 77 is a seed that no style writes; reading 0 afterwards proves that the setter wrote the
    // free price and did not just leave an old zero.
    stylist().seccion3 = 77;
    stylist().ChangeEyes(name);
    EXPECT_EQ(stylist().seccion3, 0) << name;
    EXPECT_EQ(Record().Ojos, s.style);
    EXPECT_TRUE(loader().SLMUKOjos) << name;
    EXPECT_EQ(Picture("PetFace/PetEyeLeft"), s.left) << name;
    EXPECT_EQ(Picture("PetFace/PetEyeRight"), s.right) << name;
    EXPECT_EQ(Picture("PetFace/PetEyelashRight"), s.lower) << name;
    EXPECT_EQ(Picture("PetFace/PetEyelashLeftUp"), s.upper) << name;
    // Looked up on the right eye here; other tests read the left eye's component.
    const auto* follow = FacePart("PetEyeRight").gameObject().GetComponent<EyeMouseFollow>();
    EXPECT_EQ(follow->limit, s.limit) << name;
    EXPECT_EQ(follow->factor, s.factor) << name;
    EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), s.rightCentre) << name;
    EXPECT_EQ(FacePart("CentroOjoIzq").localPosition(), s.leftCentre) << name;
    ExpectPlace("PetEyelashRightUp", s.rightUp, s.upScale, name);
    ExpectPlace("PetEyelashLeftUp", s.leftUp, s.upScale, name);
    ExpectPlace("PetEyelashRight", s.rightLow, s.lowScale, name);
    ExpectPlace("PetEyelashLeft", s.leftLow, s.lowScale, name);
  }
  // Set J places the upper lashes only: the rest keeps what style 70 left.
  stylist().ChangeEyes("eyes64");
  ExpectPlace("PetEyelashRightUp", At(0.761f, -0.399f), Scale(0.9560085f, 0.9560085f), "eyes64");
  ExpectPlace("PetEyelashLeftUp", At(-0.758f, -0.399f), Scale(0.9560085f, 0.9560085f), "eyes64");
  EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), At(0.839f, -0.436f));
  // The lash picture does change, from slash69 to slash22, even though its placement stays.
  EXPECT_EQ(Picture("PetFace/PetEyelashLeft"), "slash22");
}

// Starts from a special style so that there is something to undo, then repeats the return with the
// second layout on. In that layout the places of nose and brows also depend on which nose and brow
// are worn.
TEST_F(StylistSetters, NormalEyesReturnToTheNormalPlacementOfEitherLayout) {
  stylist().ChangeEyes("eyes60");
  stylist().ChangeEyes("eyes8");
  const auto* follow = FacePart("PetEyeLeft").gameObject().GetComponent<EyeMouseFollow>();
  // Style 60 had set 0.05 and 100, so both values really have to come back.
  EXPECT_EQ(follow->limit, 0.03f);
  EXPECT_EQ(follow->factor, 90);
  EXPECT_EQ(FacePart("CentroOjoDer").localPosition(), At(0.6923598f, -0.3f));
  ExpectPlace("PetEyelashRightUp", At(0.848f, -0.145f), Scale(1.161337f, 1.161337f), "first layout");
  ExpectPlace("PetEyelashLeft", At(-0.7639604f, -0.1f), Scale(2.825222f, 2.832942f), "first layout");

  // Set directly on the record, which moves nothing by itself; the next accepted eye change does
  // the placing.
  loader().Progreso.Anatomy2 = true;
  stylist().ChangeEyes("eyes71");  // not listed: nothing
  // Nose 31 and brow 10 have places of their own in the second layout: y -0.354 for the nose and
  // 0.052 for the brows.
  stylist().ChangeNose("nose31");
  stylist().ChangeEyebrow("eyebrow10");
  stylist().ChangeEyes("eyes9");
  ExpectPlace("PetMouth", At(0.009000037f, -0.8629999f), Scale(0.7222231f, 0.8058636f), "second layout");
  ExpectPlace("PetNose", At(0.013f, -0.354f), Scale(0.9439912f, 0.9439912f), "second layout, nose 31");
  ExpectPlace("PetEyebrowIzq", At(-0.458f, 0.052f), Scale(1.298728f, 1.26756f), "second layout, brow 10");
  ExpectPlace("PetEyebrowDer", At(0.495f, 0.052f), Scale(1.298728f, 1.26756f), "second layout, brow 10");
  ExpectPlace("CentroOjoIzq", At(-0.681f, -0.411f), Scale(1.190561f, 1.160797f), "second layout");
  ExpectPlace("PetEyeRight", At(0.7149342f, -0.3879918f), Scale(1.449548f, 1.443851f), "second layout");
  // Brow 4 and nose 4 take the ordinary places instead. After eyes 9 is chosen again the brow
  // stands at y 0.188 and the nose at about -0.545.
  stylist().ChangeEyebrow("eyebrow4");
  stylist().ChangeNose("nose4");
  stylist().ChangeEyes("eyes9");
  ExpectPlace("PetEyebrowIzq", At(-0.689f, 0.188f), Scale(1.298728f, 1.26756f), "second layout, brow 4");
  ExpectPlace("PetNose", At(0.009000037f, -0.5449999f), Scale(1.215089f, 1.215089f), "second layout, nose 4");
}

// Renderers without a sprite have no picture name to choose a place by. The eye change must still
// finish, with its number and its price of 900, and nose and brow fall back to the places that
// nose 4 and brow 4 get.
TEST_F(StylistSetters, AFaceWithoutNoseOrBrowPicturesStillTakesTheEyeChange) {
  loader().Progreso.Anatomy2 = true;
  FigureRenderer(Figure(), "PetFace/PetNose")->SetSprite(nullptr);
  FigureRenderer(Figure(), "PetFace/PetEyebrowIzq")->SetSprite(nullptr);
  stylist().ChangeEyes("eyes60");
  // The return to a normal style is the step that places nose and brows, so it is where the
  // missing pictures matter.
  stylist().ChangeEyes("eyes10");
  EXPECT_EQ(Record().Ojos, 10);
  EXPECT_EQ(stylist().seccion3, 900);
  EXPECT_EQ(Picture("PetFace/PetEyelashLeftUp"), "");
  ExpectPlace("PetNose", At(0.009000037f, -0.5449999f), Scale(1.215089f, 1.215089f), "no nose picture");
  ExpectPlace("PetEyebrowIzq", At(-0.689f, 0.188f), Scale(1.298728f, 1.26756f), "no brow picture");
}

// Derives from the plain fixture because StylistSetters opens the scene in its SetUp, and here the
// account name has to be in the save before opening.
class ListedAccountSetters : public testing::StylistFixture {};

TEST_F(ListedAccountSetters, Style71IsOfferedToAListedAccountWithStillPupils) {
  nlohmann::json save = BasicSave();
  save["username"] = "stylistluna";
  StoreSave(save);
  Open();
  // Asks for the button's own flag, since the eyes tab has not been opened in this test.
  EXPECT_TRUE(Find("eyes71")->activeSelf());
  stylist().ChangeEyes("eyes71");
  EXPECT_EQ(loader().Progreso.Ojos, 71);
  const auto* follow = FacePart("PetEyeLeft").gameObject().GetComponent<EyeMouseFollow>();
  // A limit of 0 leaves the pupils no room to move, so they stay still wherever the pointer is.
  EXPECT_EQ(follow->limit, 0);
  EXPECT_EQ(FacePart("PetEyelashRight").localScale(), Scale(-0.4295804f, 0.4295804f)) << "mirrored";
  stylist().ChangeEyes("eyes1");
  // The same component is read again: a normal style has to restore the limit, or the pupils would
  // stay frozen after leaving style 71.
  EXPECT_EQ(follow->limit, 0.03f);
  EXPECT_EQ(follow->factor, 90);
}

}  // namespace
}  // namespace game
