// A full outfit put on by the slot behaviours is saved with the room and worn again after a restart, and
// three outfits on the pet against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/items/catalogue/objeto_info.h"
#include "tests/game/pet/wearables/dressing_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using engine::GameObject;
using namespace garment;

// Pairs a garment's item id with the path of the pet slot it belongs in, which PutOn takes to
// dress the pet. One test changes the outfit, saves, ends the runtime and looks for the same ids
// in a new room; the other draws each outfit on a backend of its own. OpenRoom has to come before
// any PutOn or Worn, because it finds the pet that the slot paths start from.
struct Piece {
  int id;
  const char* slot;
};

using OutfitRoundTripTest = DressingFixture;

TEST_F(OutfitRoundTripTest, AnOutfitPutOnIsWornAgainAfterARestart) {
  OpenRoom();
  const Piece outfit[] = {{kHat, "PetHead/PetHat"},         {kGlasses, "PetHead/PetGlasses"},
                          {kHoodie, "PetTop/PetTopCloth"},  {kPants, "PetTop/PetPantsCloth"},
                          {kShoes, "PetTop/PetShoes"},      {kTail, "PetTop/PetTailCloth"},
                          {kWand, "PetTop/PetRightArm/Acc"}};
  for (const Piece& piece : outfit) PutOn(piece.id, piece.slot);
  // The top goes for a short-sleeved one and the hat comes off again.
  GameObject& shirt = Carry(kSailorShirt);
  // The hoodie still fills this slot, so this is a swap and not a first dressing.
  ASSERT_TRUE(DragUntilWorn(shirt, "PetTop/PetTopCloth"));
  Release();
  GameObject* hat = Worn("PetHead/PetHat");
  // The hat must leave its slot for the room items first, as a garment picked up by the drag
  // would; its behaviour is then switched on for the step below.
  hat->transform().SetParent(&runtime->Find("ItemsInRoom")->transform());
  StartDrag();
  hat->GetComponent<PetHat>()->SetEnabled(true);
  // Far enough from the pet that letting go drops the hat in the room instead of putting it back
  // on.
  hat->transform().SetPosition(pet->transform().position() + engine::Vector3{4, 2.5f, 0});
  runtime->Step();
  Release();
  ASSERT_TRUE(runtime->FindObjectOfType<DataInicialization>()->GuardarJuego());

  // Ends the old room, so the outfit has to come back from what was saved. Pointers into that
  // room, pet included, are stale until OpenRoom finds the pet again.
  runtime.reset();
  OpenRoom();
  const Piece restored[] = {{kGlasses, "PetHead/PetGlasses"}, {kSailorShirt, "PetTop/PetTopCloth"},
                            {kPants, "PetTop/PetPantsCloth"}, {kShoes, "PetTop/PetShoes"},
                            {kTail, "PetTop/PetTailCloth"},   {kWand, "PetTop/PetRightArm/Acc"}};
  for (const Piece& piece : restored) {
    SCOPED_TRACE(piece.slot);
    GameObject* worn = Worn(piece.slot);
    ASSERT_NE(worn, nullptr);
    // The garments are new objects after the restart, so they are matched by item id and not by
    // address.
    EXPECT_EQ(worn->GetComponent<ObjetoInfo>()->ID, piece.id);
  }
  EXPECT_EQ(Slot("PetHead/PetHat").childCount(), 0) << "the hat was taken off";
  // The legs and shoes are on the limbs again; the short-sleeved shirt has none.
  runtime->RunFrames(1);
  EXPECT_EQ(Slot("PetTop/PetLeftLeg/PetPants").childCount(), 1);
  EXPECT_EQ(Slot("PetTop/PetRightLeg/PetShoes").childCount(), 1);
  // A piece here would mean that the hoodie's sleeve had outlived the swap.
  EXPECT_EQ(Slot("PetTop/PetLeftArm").childCount(), 0);
}

using OutfitScreenshotTest = engine::testing::OnSmallScreen<DressingFixture>;

TEST_F(OutfitScreenshotTest, ThreeOutfitsOnThePetLookAsDrawn) {
  struct Outfit {
    const char* reference;
    std::vector<Piece> pieces;
  };
  const Outfit outfits[] = {
      {"outfit_hoodie_pants_shoes_hat",
       {{kHoodie, "PetTop/PetTopCloth"},
        {kPants, "PetTop/PetPantsCloth"},
        {kShoes, "PetTop/PetShoes"},
        {kHat, "PetHead/PetHat"}}},
      {"outfit_shirt_wig_glasses_wand_tail",
       {{kSailorShirt, "PetTop/PetTopCloth"},
        {kWig, "PetHead/PetWig"},
        {kGlasses, "PetHead/PetGlasses"},
        {kWand, "PetTop/PetRightArm/Acc"},
        {kTail, "PetTop/PetTailCloth"}}},
      {"outfit_sweater_mask_wings_tiara",
       {{kSweater, "PetTop/PetTopCloth"},
        {kCherryPants, "PetTop/PetPantsCloth"},
        {kMask, "PetHead/PetMask"},
        {kWings, "PetTop/PetWings"},
        {kTiara, "PetHead/PetHat"}}},
  };
  for (const Outfit& outfit : outfits) {
    SCOPED_TRACE(outfit.reference);
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    OpenRoom();
    for (const Piece& piece : outfit.pieces) PutOn(piece.id, piece.slot);
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, outfit.reference)) << outfit.reference;
    // Comes after the comparison, which still needs this backend, and before the next outfit
    // starts its own runtime.
    runtime.reset();
  }
}

}  // namespace
}  // namespace game
