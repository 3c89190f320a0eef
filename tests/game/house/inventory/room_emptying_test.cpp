// Emptying a room puts each of its items of the open inventory back, custom items with their content,
// and unloads shelves; the room search leaves only the matches movable and its release frees them all.
#include "game/house/inventory/room_emptying.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "tests/game/house/inventory/inventory_house_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RigidbodyType2D;

// Fills Room1 with known items, then empties it through the confirmation panel or searches it by a
// word, and checks both sides: what the inventory lists gained and what is still in the room.
// SetUp runs 60 frames first, because a refill still going on would mix saved items into the
// counts. Emptying takes a choice of inventory, a confirmation and one more step before the room
// can be counted. The search tests build on the same fixture and read colliders and body types
// instead of lists.
class RoomEmptyingTest : public testing::InventoryHouseTest {
 protected:
  void SetUp() override {
    InventoryHouseTest::SetUp();
    Open("Room1");
    runtime->RunFrames(60);  // past the refill of the bag
  }
  RoomEmptying& Emptying() const { return *runtime->FindObjectOfType<RoomEmptying>(); }
  void EmptyInto(const std::string& inventory) {
    // Choosing the inventory also shows the panel; nothing is returned until the acceptance below,
    // which hides it again.
    Emptying().SetInventarioVaciar(inventory);
    EXPECT_TRUE(Emptying().panelVaciarInventario->activeSelf());
    Emptying().AceptarVaciarInventario();
    EXPECT_FALSE(Emptying().panelVaciarInventario->activeSelf());
    runtime->Step();  // the returned items go at the end of the frame
  }
};

TEST_F(RoomEmptyingTest, IdenticalStackableLampsRaiseOneSlot) {
  // Three lamps are placed in each case, so the expected quantity is the number already in the bag
  // plus three: 0 + 3 = 3 and 2 + 3 = 5.
  struct Case {
    int alreadyInBag;
    int expected;
  };
  for (const Case c : {Case{0, 3}, Case{2, 5}}) {
    SCOPED_TRACE(c.alreadyInBag);
    // Clears what the previous case returned; otherwise the second case would count 3 + 2 + 3 = 8
    // lamps.
    EmptyInventories();
    Inventario& bag = *runtime->FindObjectOfType<Inventario>();
    for (int i = 0; i < c.alreadyInBag; ++i) bag.AddItemInventory(testing::kOceanLamp);
    for (int i = 0; i < 3; ++i) RoomItem(testing::kOceanLamp, "Ocean Lamp", 1);
    EmptyInto("decoration");
    // A single slot shows that the lamps raised one quantity; the check also guards the index on
    // the next line.
    ASSERT_EQ(Inventario::nuevaListaItems().size(), 1u);
    EXPECT_EQ(Inventario::nuevaListaItems()[0].quantity, c.expected);
    EXPECT_EQ(Room().transform().childCount(), 0);
  }
}

TEST_F(RoomEmptyingTest, AChestComesBackAsOneSlotWithItsContent) {
  // The same text has to come back in the slot unchanged, since it is the only record of what the
  // chest holds.
  const std::string content = "|type:customLootBox|n:My things|i:139,16|";
  CustomItem(testing::kWoodenChest, "Wooden Treasure Chest Box", 1, "customLootBox", content);
  RoomItem(testing::kGlassOfWater, "Glass of Water", 3);  // another inventory's item stays
  EmptyInto("decoration");
  ASSERT_EQ(Inventario::nuevaListaItems().size(), 1u);
  EXPECT_EQ(Inventario::nuevaListaItems()[0].id(), testing::kWoodenChest);
  EXPECT_EQ(Inventario::nuevaListaItems()[0].contained, content);
  // The count is asserted before the child is read, so an empty room fails here and does not reach
  // GetChild(0).
  ASSERT_EQ(Room().transform().childCount(), 1);
  EXPECT_EQ(Room().transform().GetChild(0)->gameObject().name(), "Glass of Water");
}

TEST_F(RoomEmptyingTest, AShelfLetsItsLampBackIntoTheBagAndItsHatFallIntoTheRoom) {
  GameObject* holder = nullptr;
  // Fills in the holder, the part of the shelf under which the items standing on it are parented.
  Shelf(holder);
  GameObject& lamp = RoomItem(testing::kOceanLamp, "Ocean Lamp", 1, &holder->transform());
  GameObject& hat = RoomItem(testing::kTinyCrownHat, "Tiny Crown Hat", 2, &holder->transform());
  // Both start kinematic, as items held in place. The hat's dynamic body at the end can then only
  // come from the emptying.
  lamp.GetComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::kKinematic);
  hat.GetComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::kKinematic);
  EmptyInto("decoration");
  const std::vector<std::pair<int, std::string>> slots = {{testing::kCandyShelf, ""},
                                                          {testing::kOceanLamp, ""}};
  // With the size fixed at two, finding both ids leaves no room for a third slot. The lookup goes
  // by id, so the order of the slots does not matter.
  ASSERT_EQ(Inventario::nuevaListaItems().size(), 2u);
  for (const auto& [id, contained] : slots) {
    const NuevoSlotItem* slot = SlotOf(Inventario::nuevaListaItems(), id);
    ASSERT_NE(slot, nullptr) << id;
    EXPECT_EQ(slot->contained, contained) << id;
  }
  ASSERT_EQ(Room().transform().childCount(), 1);
  // Compares addresses: the hat in the room is the very object that stood on the shelf, now
  // directly under the room.
  EXPECT_EQ(&Room().transform().GetChild(0)->gameObject(), &hat);
  EXPECT_EQ(Body(hat), RigidbodyType2D::kDynamic);  // free to fall
  EXPECT_TRUE(Inventario::nuevaListaClothes().empty());
}

TEST_F(RoomEmptyingTest, TheClosetAndThePantryTakeBackTheirOwnItems) {
  const std::string globe = "|type:customSnowglobe|idE:36460|cn:na";
  CustomItem(testing::kMagicHatGlobe, "MagicHat Snow Globe", 2, "customSnowglobe", globe);
  RoomItem(testing::kTinyCrownHat, "Tiny Crown Hat", 2);
  RoomItem(testing::kGlassOfWater, "Glass of Water", 3);
  RoomItem(testing::kGlassOfWater, "Glass of Water", 3);
  RoomItem(testing::kOceanLamp, "Ocean Lamp", 1);
  // The closet goes first while water and lamp are still in the room, so they show that only
  // clothes are taken. The globe and the hat have different ids and fill two slots.
  EmptyInto("clothes");
  ASSERT_EQ(Inventario::nuevaListaClothes().size(), 2u);
  ASSERT_NE(SlotOf(Inventario::nuevaListaClothes(), testing::kMagicHatGlobe), nullptr);
  EXPECT_EQ(SlotOf(Inventario::nuevaListaClothes(), testing::kMagicHatGlobe)->contained, globe);
  EmptyInto("food");
  ASSERT_EQ(Inventario::nuevaListaFood().size(), 1u);
  EXPECT_EQ(Inventario::nuevaListaFood()[0].quantity, 2);  // water stacks
  ASSERT_EQ(Room().transform().childCount(), 1);           // the lamp waits for the bag's turn
  EXPECT_TRUE(Inventario::nuevaListaItems().empty());
}

// Adds a shelf with two items on it and a glass of water on its own, so a word can match the
// shelf, one item on it, or neither. The member called cushion holds a Tiny Crown Hat, which is
// the name the search sees.
class RoomSearchTest : public RoomEmptyingTest {
 protected:
  void SetUp() override {
    RoomEmptyingTest::SetUp();
    Shelf(holder);
    cushion = &RoomItem(testing::kTinyCrownHat, "Tiny Crown Hat", 2, &holder->transform());
    standingLamp = &RoomItem(testing::kOceanLamp, "Ocean Lamp", 1, &holder->transform());
    // Only the lamp is made kinematic; the hat keeps its dynamic body. With the two different, a
    // release that gave every shelf item the same body would fail for one of them.
    standingLamp->GetComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::kKinematic);
    water = &RoomItem(testing::kGlassOfWater, "Glass of Water", 3);
    // The items hang under the holder and the holder under the shelf, so the shelf itself is one
    // parent up.
    shelf = &holder->transform().parent()->gameObject();
  }
  GameObject *holder = nullptr, *shelf = nullptr, *cushion = nullptr, *standingLamp = nullptr,
             *water = nullptr;
};

TEST_F(RoomSearchTest, OnlyTheMatchesStayMovableAndTouchable) {
  // Touchable and body type are kept apart for the shelf items because they can differ: for
  // "candy" the hat and lamp stay touchable yet kinematic. Shelf and water need one flag each, as
  // theirs change together.
  struct Case {
    std::string word;
    bool shelfFree, waterFree, hatTouchable, lampTouchable;
    RigidbodyType2D hatBody, lampBody;
  };
  const RigidbodyType2D dyn = RigidbodyType2D::kDynamic, kin = RigidbodyType2D::kKinematic;
  // For "LAMP" only "Ocean Lamp" matches, so the lamp is touchable and dynamic while the shelf
  // beneath it, the hat and the water are all frozen.
  const std::vector<Case> cases = {
      {"", true, true, true, true, dyn, dyn},         // an empty word matches every name
      {"candy", true, false, true, true, kin, kin},   // the shelf matches, none of its items
      {"LAMP", false, false, false, true, kin, dyn},  // a shelf item alone, case ignored
      {"water", false, true, false, false, kin, kin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The searches follow one another with no release between them, so each has to undo the last:
    // "LAMP" freezes the water and "water" must free it again.
    Emptying().BusquedaRoom(c.word);
    EXPECT_EQ(Touchable(*shelf), c.shelfFree);
    EXPECT_EQ(Body(*shelf), c.shelfFree ? dyn : kin);
    EXPECT_EQ(Touchable(*water), c.waterFree);
    EXPECT_EQ(Body(*water), c.waterFree ? dyn : kin);
    EXPECT_EQ(Touchable(*cushion), c.hatTouchable);
    EXPECT_EQ(Touchable(*standingLamp), c.lampTouchable);
    EXPECT_EQ(Body(*cushion), c.hatBody);
    EXPECT_EQ(Body(*standingLamp), c.lampBody);
  }
}

// The release gives the items standing on shelves their colliders and the bodies they had before the
// first search, so none of them stays untouchable until the room is loaded again.
TEST_F(RoomSearchTest, TheReleaseFreesTheRoomAndGivesShelfItemsBackWhatTheyHad) {
  // Two searches in a row are the point here. The first leaves the hat kinematic; if the second
  // recorded that as the earlier state, the release would give back kinematic and not dynamic.
  Emptying().BusquedaRoom("water");
  Emptying().BusquedaRoom("candy");
  Emptying().ActivaCollidersBR();
  for (GameObject* item : {shelf, water}) {
    EXPECT_TRUE(Touchable(*item)) << item->name();
    EXPECT_EQ(Body(*item), RigidbodyType2D::kDynamic) << item->name();
  }
  EXPECT_TRUE(Touchable(*cushion));
  EXPECT_TRUE(Touchable(*standingLamp));
  EXPECT_EQ(Body(*cushion), RigidbodyType2D::kDynamic);
  EXPECT_EQ(Body(*standingLamp), RigidbodyType2D::kKinematic);  // as it stood before the search
}

TEST_F(RoomSearchTest, TheSearchPanelGetsItsTexts) {
  Emptying().SetDescripcionesBR();
  // Reads a text by its path below the panel. The test never opens the panel, so the texts are
  // checked as set, not as shown.
  const auto text = [this](const char* path) {
    return FindAny("PanelBlockRoom")
        ->transform()
        .Find(path)
        ->gameObject()
        .GetComponent<engine::Text>()
        ->text();
  };
  EXPECT_EQ(text("Desbloquear/Text"), "Unlock all");
  EXPECT_EQ(text("Bloquear/Text"), "Unlock matches");
  EXPECT_EQ(text("Escribir"), "Type here...");
}

}  // namespace
}  // namespace game
