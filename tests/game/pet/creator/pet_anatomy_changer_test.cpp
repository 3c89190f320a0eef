// The second face layout on the stylist: bought for 5 star coins, then switched both ways; which face
// groups move by what the shown face holds of the newer part set.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/pet/creator/pet_anatomy_changer.h"
#include "game/pet/look/pet_figure.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

using engine::Vector3;

// Checks which groups of face parts move when the second layout is switched on or off, and where
// they end up. The first test asks MovesOf directly. The others store a save, open the stylist,
// press Face1, and then read places and sizes from the figure and flags from the loader's record.
// The eight combinations of newer eyes, mouth and nose are run both through the function and on
// the scene, so the two have to agree.
TEST(LayoutMovesTable, EightFacesInBothDirections) {
  struct Row {
    FaceClassification newer;
    LayoutMoves on, off;
  };
  // The columns of the moves are eyes, mouth, nose, brows. A group showing a newer picture stays,
  // and the brows move in every row. Only the second row differs by direction: with the eyes alone
  // newer, turning on leaves the nose and turning off moves it.
  const Row rows[] = {
      {{false, false, false}, {true, true, true, true}, {true, true, true, true}},
      {{true, false, false}, {false, true, false, true}, {false, true, true, true}},
      {{false, true, false}, {true, false, true, true}, {true, false, true, true}},
      {{false, false, true}, {true, true, false, true}, {true, true, false, true}},
      {{true, true, false}, {false, false, true, true}, {false, false, true, true}},
      {{false, true, true}, {true, false, false, true}, {true, false, false, true}},
      {{true, false, true}, {false, true, false, true}, {false, true, false, true}},
      {{true, true, true}, {false, false, false, true}, {false, false, false, true}},
  };
  for (const Row& r : rows) {
    // A bool prints as 0 or 1, so a failure with label 100 means newer eyes with older mouth and
    // nose.
    const std::string face =
        std::to_string(r.newer.eyes) + std::to_string(r.newer.mouth) + std::to_string(r.newer.nose);
    EXPECT_EQ(MovesOf(r.newer, true), r.on) << face;
    EXPECT_EQ(MovesOf(r.newer, false), r.off) << face;
  }
}

class SecondFaceLayout : public testing::StylistFixture {
 protected:
  // The values in extra replace those of the basic save, for example Ojos 53 over its 5. The save
  // is stored before Open so that the scene starts from it. A test may call this again, because
  // Open makes a new runtime.
  void OpenWith(int starCoins, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json save = BasicSave();
    save["PremiumCoins"] = starCoins;
    for (const auto& [key, value] : extra.items()) save[key] = value;
    StoreSave(save);
    Open();
  }
  // Usable only after OpenWith, since there is no runtime before it.
  PetAnatomyChanger& changer() { return *runtime_->FindObjectOfType<PetAnatomyChanger>(); }
  // The layout must already be bought, otherwise the press opens the buy panel and nothing
  // switches.
  void Switch() {
    Press("Face1");
    runtime_->RunFrames(40);  // the run lasts about half a second
  }
  // Every moving part's place and size; the eyes' places follow their centres every frame.
  std::vector<std::pair<Vector3, Vector3>> Face() {
    std::vector<std::pair<Vector3, Vector3>> parts;
    // Tests rely on this order by index: 0 to 5 are the eye centres, eyes and lashes, 6 is the
    // mouth, 7 the nose, 8 and 9 the brows.
    for (const char* part : {"CentroOjoIzq", "CentroOjoDer", "PetEyeRight", "PetEyeLeft", "PetEyelashLeft",
                             "PetEyelashRight", "PetMouth", "PetNose", "PetEyebrowIzq", "PetEyebrowDer"}) {
      // Picks out the two eyes alone. Lashes and brows also begin with PetEye, so their longer
      // prefixes are excluded. The case of the letter matters: PetEyeLeft has a capital L and is
      // not caught by PetEyel. The eyes get a zero place, but their size is still compared.
      const bool eye = std::string_view(part).starts_with("PetEye") &&
                       !std::string_view(part).starts_with("PetEyel") &&
                       !std::string_view(part).starts_with("PetEyeb");
      parts.emplace_back(eye ? Vector3{} : FacePart(part).localPosition(), FacePart(part).localScale());
    }
    return parts;
  }
};

TEST_F(SecondFaceLayout, FiveStarCoinsBuyItAndFourDoNot) {
  OpenWith(5);
  const auto face = Face();
  Press("Face1");
  EXPECT_TRUE(Shown("PanelCompraAnatomy")) << "a press before the purchase opens the buy panel";
  EXPECT_EQ(changer().Desc->text(), CurrentLanguage::Table().getString("label_buy_anatomy"));
  Press("BotonComprar");
  EXPECT_EQ(loader().Progreso.PremiumCoins, 0);
  EXPECT_TRUE(loader().Progreso.Anatomy2Purchased);
  EXPECT_FALSE(Shown("PanelCompraAnatomy"));
  EXPECT_FALSE(Shown("IMGB"));
  EXPECT_EQ(TextOf("BCBalance"), "0");
  EXPECT_EQ(Face(), face) << "buying moves nothing";
  EXPECT_FALSE(loader().Progreso.Anatomy2);

  // A new save and a new runtime, so the purchase above does not carry over. Four coins are one
  // short of the price: the balance stays 4 and another panel opens, with IMGB still shown until
  // that panel is closed.
  OpenWith(4);
  Press("Face1");
  Press("BotonComprar");
  EXPECT_EQ(loader().Progreso.PremiumCoins, 4);
  EXPECT_FALSE(loader().Progreso.Anatomy2Purchased);
  EXPECT_TRUE(Shown("PanelMonedasInsuficientes"));
  EXPECT_TRUE(Shown("IMGB"));
  // Naming the panel limits the search to its own children, so a close button elsewhere with the
  // same name can't be pressed instead.
  Press("BotonCerrar", "PanelMonedasInsuficientes");
  EXPECT_FALSE(Shown("IMGB"));
}

TEST_F(SecondFaceLayout, OnThenOffPutsTheFirstLayoutBack) {
  OpenWith(9, {{"Anatomy2Purchased", true}});
  FacePart("PetMouth").SetLocalPosition({0.3f, -0.2f, 0});  // wherever the parts stood before
  auto* face1 = Find("Face1")->GetComponent<engine::Image>();
  // The sprite follows the layout in use: Face1Activado while the first one is on,
  // Face1Desactivado once the second has been switched on.
  EXPECT_EQ(face1->sprite(), changer().Face1Activado);
  Switch();
  EXPECT_TRUE(loader().Progreso.Anatomy2);
  EXPECT_EQ(face1->sprite(), changer().Face1Desactivado);
  EXPECT_EQ(FacePart("CentroOjoIzq").localPosition(), (Vector3{-0.681f, -0.411f, 0}));
  EXPECT_EQ(FacePart("PetMouth").localPosition(), (Vector3{0.015f, -0.873f, 0}));
  EXPECT_EQ(FacePart("PetEyebrowDer").localPosition(), (Vector3{0.726f, 0.188f, 0}));
  EXPECT_FALSE(Find("Smoke")->activeSelf()) << "the smoke clears after the run";
  Switch();
  EXPECT_FALSE(loader().Progreso.Anatomy2);
  // The rows follow the order of Face, with an empty place for the two eyes. The mouth returns to
  // y -0.85, not to the -0.2 set at the start, so switching off puts parts at the first layout's
  // own places instead of those found before the press.
  const std::vector<std::pair<Vector3, Vector3>> first = {
      {{-0.6750147f, -0.3f, 0}, {1.263994f, 1.232395f, 1}},
      {{0.6923598f, -0.3f, 0}, {1.263994f, 1.232395f, 1}},
      {{}, {1.543222f, 1.537157f, 1}},
      {{}, {1.543222f, 1.500678f, 1}},
      {{-0.7639604f, -0.1f, 0}, {2.825222f, 2.832942f, 1}},
      {{0.8012187f, -0.1f, 0}, {2.818612f, 2.832942f, 1}},
      {{0.015f, -0.85f, 0}, {0.7150724f, 0.7978849f, 1}},
      {{0.009000037f, -0.5449999f, 0}, {1.215089f, 1.215089f, 1}},
      {{-0.6879998f, 0.2979999f, 0}, {1.353547f, 1.321063f, 1}},
      {{0.727f, 0.321f, 0}, {1.353547f, 1.321063f, 1}}};
  EXPECT_EQ(Face(), first);
}

TEST_F(SecondFaceLayout, WithEveryPartNewerOnlyTheBrowsMove) {
  OpenWith(9, {{"Anatomy2Purchased", true}, {"Ojos", 53}, {"Boca", 12}, {"Nariz", 33}, {"Cejas", 10}});
  const auto before = Face();
  Switch();
  const auto after = Face();
  // The first eight entries are everything but the brows, and both place and size have to stay
  // equal.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(after[i], before[i]) << "part " << i;
  // The second layout's brow place depends on the brow worn. With brow 10 the right one goes to
  // (0.495, 0.052), while brow 28 of the basic save goes to (0.726, 0.188). Switching off brings
  // both to the same first place.
  EXPECT_EQ(FacePart("PetEyebrowIzq").localPosition(), (Vector3{-0.458f, 0.052f, 0})) << "brow 10";
  EXPECT_EQ(FacePart("PetEyebrowDer").localPosition(), (Vector3{0.495f, 0.052f, 0}));
  EXPECT_TRUE(loader().Progreso.Anatomy2);
  Switch();
  EXPECT_FALSE(loader().Progreso.Anatomy2);
  EXPECT_EQ(FacePart("PetEyebrowIzq").localPosition(), (Vector3{-0.6879998f, 0.2979999f, 0}));
  EXPECT_EQ(Face()[6], before[6]) << "the newer mouth stays";
}

// The eight faces on the scene: the pictures shown decide which groups each press moves.
TEST_F(SecondFaceLayout, TheShownPicturesDecideWhichGroupsMoveEachWay) {
  struct Row {
    bool eyes, mouth, nose;  // newer pictures shown
    LayoutMoves on, off;
  };
  const Row rows[] = {
      {false, false, false, {true, true, true, true}, {true, true, true, true}},
      {true, false, false, {false, true, false, true}, {false, true, true, true}},
      {false, true, false, {true, false, true, true}, {true, false, true, true}},
      {false, false, true, {true, true, false, true}, {true, true, false, true}},
      {true, true, false, {false, false, true, true}, {false, false, true, true}},
      {false, true, true, {true, false, false, true}, {true, false, false, true}},
      {true, false, true, {false, true, false, true}, {false, true, false, true}},
      {true, true, true, {false, false, false, true}, {false, false, false, true}},
  };
  // One part of each group stands somewhere no layout puts it; a press either moves it or leaves it.
  const char* groupParts[] = {"CentroOjoIzq", "PetMouth", "PetNose", "PetEyebrowIzq"};
  const Vector3 nowhere{0.4f, 0.4f, 0};
  // The parts are put aside anew on each call, because the press before may have moved them. A
  // place that differs afterwards counts as moved. The flags must stay in the order of groupParts,
  // since index i joins the two.
  auto pressMoves = [&] {
    for (const char* part : groupParts) FacePart(part).SetLocalPosition(nowhere);
    Switch();
    LayoutMoves moved;
    bool* flags[] = {&moved.eyes, &moved.mouth, &moved.nose, &moved.brows};
    for (int i = 0; i < 4; ++i) *flags[i] = FacePart(groupParts[i]).localPosition() != nowhere;
    return moved;
  };
  for (const Row& r : rows) {
    // The scene is opened again for each row, so no row inherits places or flags. Numbers 53, 12
    // and 33 give newer eyes, mouth and nose; 5, 7 and 6 give older ones.
    OpenWith(9, {{"Anatomy2Purchased", true},
                 {"Ojos", r.eyes ? 53 : 5},
                 {"Boca", r.mouth ? 12 : 7},
                 {"Nariz", r.nose ? 33 : 6}});
    const std::string face = std::to_string(r.eyes) + std::to_string(r.mouth) + std::to_string(r.nose);
    EXPECT_EQ(pressMoves(), r.on) << face << " turning on";
    EXPECT_TRUE(loader().Progreso.Anatomy2) << face;
    // This second call relies on the first having left the layout on: the same button now turns it
    // off.
    EXPECT_EQ(pressMoves(), r.off) << face << " turning off";
    EXPECT_FALSE(loader().Progreso.Anatomy2) << face;
  }
}

TEST_F(SecondFaceLayout, WithOnlyTheEyesNewerTurningOnLeavesTheNose) {
  OpenWith(9, {{"Anatomy2Purchased", true}, {"Ojos", 60}});
  // An odd starting place shows the difference between the directions: turning on leaves the nose
  // at (0.2, -0.6), and turning off still brings it to its first layout place.
  FacePart("PetNose").SetLocalPosition({0.2f, -0.6f, 0});
  Switch();
  EXPECT_EQ(FacePart("PetNose").localPosition(), (Vector3{0.2f, -0.6f, 0}));
  EXPECT_EQ(FacePart("PetMouth").localPosition(), (Vector3{0.015f, -0.873f, 0}));
  Switch();
  EXPECT_EQ(FacePart("PetNose").localPosition(), (Vector3{0.009000037f, -0.5449999f, 0}));
}

}  // namespace
}  // namespace game
