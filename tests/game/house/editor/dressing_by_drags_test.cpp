// The pet dressed as a player dresses it: the closet opened from the dock, each garment pulled up out of the
// bar and carried onto the pet, the top swapped, the hat taken off and let go in the room, and the outfit
// worn again after the game is saved and started anew; the pet hidden and shown from the edit mode's corner.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

using engine::GameObject;

constexpr int kHat = 400, kWig = 409, kMask = 412, kGlasses = 415, kHoodie = 16, kSailorShirt = 421,
              kPants = 82, kShoes = 17, kTail = 442, kWings = 445, kWand = 448, kEyePatch = 418;

struct Piece {
  int id;
  const char* slot;
};

class DressingByDragsTest : public EditorFixture {
 protected:
  static SAVEDATA WithCloset(const std::vector<int>& ids) {
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.miRopa = ids;
    save.miCantidadRopa.assign(ids.size(), 1);
    save.containedClothes.assign(ids.size(), "");
    return save;
  }
  void OpenCloset() {
    Tap("ClosetButton");
    runtime->RunFrames(3);
    pet = runtime->FindWithTag("Mascota");
    ASSERT_NE(pet, nullptr);
  }
  DragDropClothesScript& Clothes() const { return *SceneRegistry()->dragDropClothesScript.Get(); }
  int InCloset(int id) const { return Quantity(Inventario::nuevaListaClothes(), id); }
  engine::Transform& Slot(const char* path) const {
    engine::Transform* slot = pet->transform().Find(path);
    EXPECT_NE(slot, nullptr) << path;
    return *slot;
  }
  GameObject* Worn(const char* path) const {
    engine::Transform& slot = Slot(path);
    return slot.childCount() > 0 ? &slot.GetChild(slot.childCount() - 1)->gameObject() : nullptr;
  }
  int WornId(const char* path) const {
    GameObject* worn = Worn(path);
    const auto* info = worn ? worn->GetComponent<ObjetoInfo>() : nullptr;
    return info ? info->ID : 0;
  }
  engine::Vector2 OnThePet() {
    return ScreenOfWorld(pet->transform().position() + engine::Vector3{0, 0.3f, 0});
  }
  // A slot pressed, pulled up out of the bar, carried over the pet and let go there.
  void DragOntoPet(int id) {
    GameObject* handle = SlotHandleOf("Slot Clothes Panel", id);
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    Press(slot);
    MoveTo({slot.x, slot.y + 15});
    MoveTo({slot.x, BarLine() + 80});
    MoveTo(OnThePet(), 4);
    Release(OnThePet());
    runtime->RunFrames(3);
  }

  // The sleeves (only with a long-sleeved top), the trouser legs and the shoes on the pet's limbs.
  void ExpectLimbPieces(bool sleeves) const {
    struct LimbPiece {
      const char* path;
      bool sleeve;
    };
    const LimbPiece pieces[] = {{"PetTop/PetLeftArm/ArmLeft", true},
                                {"PetTop/PetRightArm/ArmRight", true},
                                {"PetTop/PetLeftLeg/PetPants/LegLeft", false},
                                {"PetTop/PetRightLeg/PetPants/LegRight", false},
                                {"PetTop/PetLeftLeg/PetShoes/ShoeLeft", false},
                                {"PetTop/PetRightLeg/PetShoes/ShoeRight", false}};
    for (const LimbPiece& piece : pieces)
      EXPECT_EQ(pet->transform().Find(piece.path) != nullptr, sleeves || !piece.sleeve) << piece.path;
  }

  GameObject* pet = nullptr;
};

TEST_F(DressingByDragsTest, APetDressedByDragsFromTheClosetWearsItsOutfitAgainAfterARestart) {
  const Piece outfit[] = {{kHat, "PetHead/PetHat"},        {kGlasses, "PetHead/PetGlasses"},
                          {kHoodie, "PetTop/PetTopCloth"}, {kPants, "PetTop/PetPantsCloth"},
                          {kShoes, "PetTop/PetShoes"},     {kTail, "PetTop/PetTailCloth"},
                          {kWings, "PetTop/PetWings"},     {kWand, "PetTop/PetRightArm/Acc"},
                          {kMask, "PetHead/PetMask"},      {kWig, "PetHead/PetWig"}};
  std::vector<int> closet;
  for (const Piece& piece : outfit) closet.push_back(piece.id);
  closet.push_back(kSailorShirt);
  StoreSave(WithCloset(closet));
  OpenRoom("Room1");
  OpenCloset();
  ASSERT_TRUE(Clothes().enabled());

  for (const Piece& piece : outfit) {
    SCOPED_TRACE(piece.slot);
    DragOntoPet(piece.id);
    EXPECT_EQ(WornId(piece.slot), piece.id);
    EXPECT_EQ(InCloset(piece.id), 0);
    EXPECT_FALSE(Clothes().isMouseDragging);
  }
  ExpectLimbPieces(true);

  // The top swapped for a short-sleeved one: the hoodie back in the closet, its sleeves gone with it.
  DragOntoPet(kSailorShirt);
  EXPECT_EQ(WornId("PetTop/PetTopCloth"), kSailorShirt);
  EXPECT_EQ(Slot("PetTop/PetTopCloth").childCount(), 1);
  EXPECT_EQ(InCloset(kHoodie), 1);
  ExpectLimbPieces(false);

  // The hat pulled off the pet and let go in the room lies there.
  GameObject* hat = Worn("PetHead/PetHat");
  ASSERT_NE(hat, nullptr);
  const engine::Vector2 at = ScreenOfWorld(hat->transform().position());
  const engine::Vector2 room{at.x + 250, at.y - 60};
  Press(at);
  MoveTo({at.x + 40, at.y});
  MoveTo(room, 3);
  Release(room);
  runtime->RunFrames(3);
  EXPECT_EQ(Slot("PetHead/PetHat").childCount(), 0);
  EXPECT_EQ(hat->transform().parent(), &RoomItems());
  EXPECT_EQ(InCloset(kHat), 0);

  // Closing the closet saves the game; a new run on the same data wears the outfit again.
  Tap("CancelInvButton");
  runtime->RunFrames(3);
  runtime.reset();
  OpenRoom("Room1");
  pet = runtime->FindWithTag("Mascota");
  ASSERT_NE(pet, nullptr);
  for (const Piece& piece : outfit) {
    SCOPED_TRACE(piece.slot);
    const int expected = piece.id == kHat ? 0 : piece.id == kHoodie ? kSailorShirt : piece.id;
    EXPECT_EQ(WornId(piece.slot), expected);
  }
  EXPECT_NE(RoomItemWithId(kHat), nullptr) << "the hat lies in the room";
  EXPECT_EQ(InCloset(kHoodie), 1);
  ExpectLimbPieces(false);
}

// The pet stands still while the closet is open, so its body rests: a mask let go over it is the
// contact's beginning, and it takes the worn mask's place.
TEST_F(DressingByDragsTest, AMaskCarriedOntoAPetWearingOneTakesItsPlace) {
  StoreSave(WithCloset({kMask, kEyePatch}));
  OpenRoom("Room1");
  OpenCloset();
  DragOntoPet(kMask);
  ASSERT_EQ(WornId("PetHead/PetMask"), kMask);
  runtime->RunFrames(30);  // the pet at rest

  DragOntoPet(kEyePatch);
  EXPECT_EQ(WornId("PetHead/PetMask"), kEyePatch);
  EXPECT_EQ(Slot("PetHead/PetMask").childCount(), 1);
  EXPECT_EQ(InCloset(kMask), 1) << "the mask worn before is back in the closet";
  EXPECT_EQ(InCloset(kEyePatch), 0);
  EXPECT_FALSE(FindAny("PanelPrendaExistente")->activeSelf()) << "no refusal";
  EXPECT_FALSE(Clothes().isMouseDragging);
}

// A worn top without sleeves taken off the pet and let go away from it lies in the room.
TEST_F(DressingByDragsTest, AShortSleevedTopPulledOffThePetStaysInTheRoom) {
  StoreSave(WithCloset({kSailorShirt}));
  OpenRoom("Room1");
  OpenCloset();
  DragOntoPet(kSailorShirt);
  GameObject* top = Worn("PetTop/PetTopCloth");
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(WornId("PetTop/PetTopCloth"), kSailorShirt);
  runtime->RunFrames(30);

  const engine::Vector2 at = ScreenOfWorld(top->transform().position());
  const engine::Vector2 room{at.x + 250, at.y + 40};
  Press(at);
  MoveTo({at.x + 40, at.y});
  MoveTo(room, 3);
  Release(room);
  runtime->RunFrames(30);
  EXPECT_EQ(Slot("PetTop/PetTopCloth").childCount(), 0);
  EXPECT_EQ(top->transform().parent(), &RoomItems());
  EXPECT_EQ(top->tag(), "ObjetoDeJuego");
  EXPECT_EQ(InCloset(kSailorShirt), 0);
}

TEST_F(DressingByDragsTest, TheHidePetButtonHidesAndShowsThePetAndClosingTheModeShowsItAgain) {
  StoreSave(WithCloset({kHat}));
  OpenRoom("Room1");
  Tap("BagButton");  // the edit mode shows the button
  runtime->RunFrames(3);
  const engine::Ref<GameObject> figure(runtime->FindWithTag("Mascota"));
  ASSERT_TRUE(figure);
  const engine::Image& button = *FindAny("HidePet")->GetComponent<engine::Image>();
  const std::shared_ptr<engine::Sprite> hide = button.sprite();
  ASSERT_NE(hide, nullptr);
  Tap("HidePet");
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_NE(button.sprite(), hide);
  Tap("HidePet");
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_EQ(button.sprite(), hide);
  // Hidden when the mode closes: the button goes with the mode, the pet comes back.
  Tap("HidePet");
  Tap("CancelInvButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(figure->activeSelf());
  EXPECT_EQ(button.sprite(), hide);
}

}  // namespace
}  // namespace game
