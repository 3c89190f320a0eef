// The sleeves, trouser legs and shoes of a garment put on the pet move onto its limbs with their pose and
// order, and leave the limbs with their garment: swapping a long-sleeved top for a short-sleeved one
// leaves bare arms.
#include <gtest/gtest.h>

#include "game/pet/look/pet_figure.h"
#include "tests/game/pet/wearables/dressing_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using namespace garment;

using LimbPiecesTest = DressingFixture;

// The pieces found on a limb slot, by their behaviour.
std::vector<WearablePiece*> PiecesOn(engine::Transform& limb) {
  std::vector<WearablePiece*> found;
  for (engine::Transform* child : limb.children())
    if (auto* piece = child->gameObject().GetComponent<WearablePiece>();
        piece && !child->gameObject().IsDestroyed())
      found.push_back(piece);
  return found;
}

TEST_F(LimbPiecesTest, PiecesMoveOntoTheLimbsWithTheirPoseAndOrder) {
  OpenRoom();
  PutOn(kHoodie, "PetTop/PetTopCloth");
  PutOn(kPants, "PetTop/PetPantsCloth");
  PutOn(kShoes, "PetTop/PetShoes");
  runtime->RunFrames(1);
  struct Row {
    const char* limb;
    const char* name;
    int order;
  };
  const Row rows[] = {
      {"PetTop/PetLeftArm", "ArmLeft", 111},          {"PetTop/PetRightArm", "ArmRight", 74},
      {"PetTop/PetLeftLeg/PetPants", "LegLeft", 71},  {"PetTop/PetRightLeg/PetPants", "LegRight", 71},
      {"PetTop/PetLeftLeg/PetShoes", "ShoeLeft", 72}, {"PetTop/PetRightLeg/PetShoes", "ShoeRight", 72}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.limb);
    const std::vector<WearablePiece*> pieces = PiecesOn(Slot(row.limb));
    ASSERT_EQ(pieces.size(), 1u);
    const WearablePiece& piece = *pieces.front();
    EXPECT_EQ(piece.gameObject().name(), row.name);
    EXPECT_EQ(piece.transform().localPosition(), (engine::Vector3{piece.posicionX, piece.posicionY, 0}));
    EXPECT_EQ(piece.transform().localScale(), (engine::Vector3{piece.escalaX, piece.escalaY, 1}));
    EXPECT_EQ(Order(piece.gameObject()), row.order);
  }
  // The hand-accessory holder stays the right arm's first child.
  EXPECT_EQ(Slot("PetTop/PetRightArm").GetChild(0)->gameObject().name(), "Acc");
  // The garments themselves keep only what is not on the limbs.
  EXPECT_EQ(Worn("PetTop/PetTopCloth")->transform().childCount(), 1);
  EXPECT_EQ(Worn("PetTop/PetShoes")->transform().childCount(), 1);
}

TEST_F(LimbPiecesTest, ASecondGarmentsPiecesTakeThePlaceOfTheFirstOnes) {
  OpenRoom();
  PutOn(kPants, "PetTop/PetPantsCloth");
  PutOn(kHoodie, "PetTop/PetTopCloth");
  PutOn(kCherryPants, "PetTop/PetPantsCloth");
  PutOn(kSweater, "PetTop/PetTopCloth");
  runtime->RunFrames(2);
  for (const char* limb : {"PetTop/PetLeftLeg/PetPants", "PetTop/PetRightLeg/PetPants", "PetTop/PetLeftArm",
                           "PetTop/PetRightArm"}) {
    SCOPED_TRACE(limb);
    const std::vector<WearablePiece*> pieces = PiecesOn(Slot(limb));
    ASSERT_EQ(pieces.size(), 1u);
    // The piece left is the new garment's: its picture is the new garment's own.
    const auto* picture = pieces.front()->gameObject().GetComponent<engine::SpriteRenderer>()->sprite().get();
    ASSERT_NE(picture, nullptr);
    const bool pantsLimb = std::string(limb).find("Leg") != std::string::npos;
    EXPECT_NE(picture->name().find(pantsLimb ? "CherryPants" : "SunnySweaterTop"), std::string::npos)
        << picture->name();
  }
  EXPECT_EQ(InCloset(kPants), 1);
  EXPECT_EQ(InCloset(kHoodie), 1);
}

TEST_F(LimbPiecesTest, SwappingTheTopForAShortSleevedOneLeavesBareArms) {
  OpenRoom();
  PutOn(kHoodie, "PetTop/PetTopCloth");
  runtime->RunFrames(1);
  ASSERT_EQ(PiecesOn(Slot("PetTop/PetLeftArm")).size(), 1u);
  GameObject& shirt = Carry(kSailorShirt);
  ASSERT_TRUE(DragUntilWorn(shirt, "PetTop/PetTopCloth"));
  Release();
  EXPECT_EQ(Worn("PetTop/PetTopCloth"), &shirt);
  EXPECT_EQ(InCloset(kHoodie), 1);
  EXPECT_TRUE(PiecesOn(Slot("PetTop/PetLeftArm")).empty());
  EXPECT_TRUE(PiecesOn(Slot("PetTop/PetRightArm")).empty());
  EXPECT_EQ(Slot("PetTop/PetRightArm").childCount(), 1) << "only the hand-accessory holder";
}

// A piece on a visited pet draws at that figure's order; one on a friend's pet keeps its template's.
TEST_F(LimbPiecesTest, EachFigureTagHasItsOwnPieceOrder) {
  OpenRoom();
  struct Row {
    const char* tag;
    int order;
  };
  for (const Row& row : {Row{"MascotaForanea", 132}, Row{"PetFriend", 11}}) {
    SCOPED_TRACE(row.tag);
    GameObject* figure = MakePetFigure(row.tag, {6, 0, 0});
    ASSERT_NE(figure, nullptr);
    figure->SetTag(row.tag);
    engine::Transform* holder = figure->transform().Find("PetTop/PetShoes");
    GameObject& shoes =
        runtime->Instantiate(*ItemDB::Catalogue().InitDatabaseItem(kShoes)->ObjetoRoot(), holder, false);
    for (auto* piece : shoes.GetComponentsInChildren<WearablePiece>()) piece->tagMascota = row.tag;
    runtime->RunFrames(2);
    engine::Transform* leftLeg = figure->transform().Find("PetTop/PetLeftLeg/PetShoes");
    ASSERT_EQ(leftLeg->childCount(), 1);
    EXPECT_EQ(Order(leftLeg->GetChild(0)->gameObject()), row.order);
  }
}

}  // namespace
}  // namespace game
