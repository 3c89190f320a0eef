// A glowing item in the main room: in the dark the rest of the room greys while the glowing part and the
// pet's clothes stay lit, an open bag leaves the room's colours alone, the light gives every colour back;
// and the darkness keeps one drawing order while a glowing item and a lamp share the room.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/rooms/glow_in_the_dark.h"
#include "game/house/rooms/light_reactors.h"
#include "game/pet/wearables/wearable_placement.h"
#include "tests/game/house/small_room.h"

namespace game {
namespace {

const engine::Color kGrey{0.3490566f, 0.3490566f, 0.3490566f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kTint{0.9f, 0.2f, 0.4f, 1};  // a colour no step gives

class GlowInTheDarkTest : public SmallRoomFixture {
 protected:
  engine::GameObject& Room() { return *runtime->FindWithTag("RoomItemContainer"); }
  engine::GameObject& Luz() {
    auto& data = *runtime->FindObjectOfType<DataInicialization>();
    return *data.luz;
  }
  engine::GameObject& Picture(const char* name, engine::Transform* parent, int layer = 0) {
    auto& o = runtime->CreateObject(name, parent);
    o.SetLayer(layer);
    o.AddComponent<engine::SpriteRenderer>().SetColor(kTint);
    return o;
  }
  // A painting whose stars glow: frame, and the glowing part (child 1's child 0) holding the stars.
  engine::GameObject& GlowingPainting() {
    engine::GameObject& painting = Picture("Painting", &Room().transform(), 14);
    Picture("Frame", &painting.transform());
    auto& holder = runtime->CreateObject("Glowing", &painting.transform());
    auto& glow = runtime->CreateObject("Glow", &holder.transform());
    glow.AddComponent<GlowInTheDark>();
    Picture("Stars", &glow.transform());
    return painting;
  }
  static engine::Color ColourOf(engine::GameObject& o) {
    return o.GetComponent<engine::SpriteRenderer>()->color();
  }
  static int OrderOf(engine::GameObject& o) {
    return o.GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  engine::GameObject& Worn(std::string_view slot, const char* name) {
    engine::GameObject& pet = *runtime->FindWithTag("Mascota");
    return Picture(name, pet.transform().Find(slot));
  }
};

TEST_F(GlowInTheDarkTest, InTheDarkTheRoomGreysButTheGlowAndTheClothesStayLitAndTheLightGivesColoursBack) {
  OpenSmallRoom();
  engine::GameObject& painting = GlowingPainting();
  engine::GameObject& stars = painting.transform().Find("Glowing/Glow/Stars")->gameObject();
  engine::GameObject& sofa = Picture("Sofa", &Room().transform(), 14);
  engine::GameObject& cushion = Picture("Cushion", &sofa.transform());
  engine::GameObject& food = Picture("Cake", &Room().transform(), 11);
  engine::GameObject& doll = Picture("Doll", &Room().transform(), 10);
  engine::GameObject& chest = Picture("Chest", &Room().transform(), 10);
  chest.AddComponent<ContainableCustomItem>();
  engine::GameObject& poster = Picture("Poster", &Room().transform(), 0);
  engine::GameObject& top = Worn("PetTop/PetTopCloth", "Top");
  engine::GameObject& wig = Worn("PetHead/PetWig", "Wig");
  wig.AddComponent<PetWig>().isCustomWig = true;
  Picture("Dye", &wig.transform());
  engine::GameObject& wigSecond = Picture("Hair", &wig.transform());  // its dye is the player's

  Luz().SetActive(true);
  runtime->RunFrames(3);
  struct Seen {
    engine::GameObject* object;
    engine::Color dark;
  } seen[] = {{&painting, kGrey}, {&stars, kWhite}, {&sofa, kGrey},     {&cushion, kGrey},
              {&food, kGrey},     {&doll, kGrey},   {&chest, kTint},    {&poster, kTint},
              {&top, kWhite},     {&wig, kWhite},   {&wigSecond, kTint}};
  for (const Seen& s : seen) EXPECT_EQ(ColourOf(*s.object), s.dark) << s.object->name() << " in the dark";
  EXPECT_EQ(OrderOf(Luz()), kLuzOrderUnderGlow);

  Luz().SetActive(false);
  runtime->RunFrames(3);
  for (engine::GameObject* lit : {&painting, &stars, &sofa, &cushion, &food, &doll})
    EXPECT_EQ(ColourOf(*lit), kWhite) << lit->name() << " in the light";
  EXPECT_EQ(ColourOf(chest), kTint);
  EXPECT_EQ(OrderOf(Luz()), kLuzOrderInLight);
}

// The bag is opened from the house's dock.
using GlowInTheDarkInTheHouse = GlowInTheDarkTest;

TEST_F(GlowInTheDarkInTheHouse, WithTheBagOpenTheRoomKeepsItsColoursButTheClothesAreStillLit) {
  Open("Room1");
  GlowingPainting();
  engine::GameObject& sofa = Picture("Sofa", &Room().transform(), 14);
  engine::GameObject& top = Worn("PetTop/PetTopCloth", "Top");
  Tap("BagButton");
  ASSERT_EQ(runtime->FindObjectOfType<InventoryModes>()->OpenMode(), InventoryMode::kEdit);
  sofa.GetComponent<engine::SpriteRenderer>()->SetColor(kTint);
  top.GetComponent<engine::SpriteRenderer>()->SetColor(kTint);
  Luz().SetActive(true);
  runtime->RunFrames(3);
  EXPECT_EQ(ColourOf(sofa), kTint);
  EXPECT_EQ(ColourOf(top), kWhite);
}

TEST_F(GlowInTheDarkTest, WithoutADarknessObjectNothingChanges) {
  OpenSmallRoom();
  runtime->FindObjectOfType<DataInicialization>()->luz = nullptr;
  engine::GameObject& painting = GlowingPainting();
  engine::GameObject& top = Worn("PetTop/PetTopCloth", "Top");
  runtime->RunFrames(5);
  EXPECT_EQ(ColourOf(painting), kTint);
  EXPECT_EQ(ColourOf(top), kTint);
}

// Lamps alone put the darkness under themselves; a glowing item's order holds at every tick while it is
// in the room, whichever reactor looked last.
TEST_F(GlowInTheDarkTest, TheDarknessKeepsOneOrderWhileAGlowingItemAndALampShareTheRoom) {
  OpenSmallRoom();
  engine::GameObject& painting = GlowingPainting();
  runtime->RunFrames(1);  // the two check on alternate frames
  engine::GameObject& lamp = Picture("Lamp", &Room().transform(), 14);
  lamp.AddComponent<ItemAnimationLightOnOff>().capamodificado = 30;
  Luz().SetActive(true);
  runtime->RunFrames(2);
  for (int frame = 0; frame < 20; ++frame) {
    runtime->RunFrames(1);
    ASSERT_EQ(OrderOf(Luz()), kLuzOrderUnderGlow) << "frame " << frame;
  }
  EXPECT_EQ(OrderOf(lamp), 30);
  runtime->Destroy(painting);
  runtime->RunFrames(2);
  for (int frame = 0; frame < 20; ++frame) {
    runtime->RunFrames(1);
    ASSERT_EQ(OrderOf(Luz()), kLuzOrderUnderLamps) << "frame " << frame;
  }
}

}  // namespace
}  // namespace game
