// What a mode opening does to the pet: its actions cancelled and the food taken out of its mouth, a
// greeting that has not played counted as done, and the colliders of the clothes it wears switched.
#include "game/house/inventory/inventory_pet_services.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/game/house/inventory/inventory_house_fixture.h"

namespace game {
namespace {

using engine::GameObject;

// Opens Room1 afresh for each test and calls the scene's own services object directly, with no
// mode button in between. SetUp finds the pet by its tag, and the helpers then hang objects below
// it at slot paths, so a test decides what the slots it uses hold. The tests then compare the
// state before and after a call: colliders switched off and on, flags and parents after a
// cancelled action, the height of an icon over some frames. The helpers need the runtime and the
// pet that SetUp provides.
class InventoryPetServicesTest : public testing::InventoryHouseTest {
 protected:
  void SetUp() override {
    InventoryHouseTest::SetUp();
    Open("Room1");
    pet = runtime->FindWithTag("Mascota");
    ASSERT_NE(pet, nullptr);
    services = runtime->FindObjectOfType<InventoryPetServices>();
    ASSERT_NE(services, nullptr);
  }
  // The slot at `path` under the pet figure, made when the figure lacks it.
  GameObject& Slot(const std::string& path) {
    // Takes one name of the path per pass. "PetTop/PetShoes" has 15 characters: the first pass
    // reads "PetTop" up to the slash at 6, the second reads "PetShoes" from 7 to 15, and from = 16
    // then ends the loop.
    engine::Transform* at = &pet->transform();
    std::size_t from = 0;
    while (from <= path.size()) {
      // The last name has no slash after it; find then returns npos, which min cuts down to the
      // path's length.
      const std::size_t slash = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, slash - from);
      engine::Transform* next = at->Find(name);
      // An existing object is reused, so two calls with the same path share one slot, as the old
      // and new shoes below do.
      at = next ? next : &runtime->CreateObject(name, at).transform();
      from = slash + 1;
    }
    return at->gameObject();
  }
  engine::BoxCollider2D& Piece(GameObject& slot, const std::string& name) {
    return runtime->CreateObject(name, &slot.transform()).AddComponent<engine::BoxCollider2D>();
  }
  engine::BoxCollider2D& HandAccessory(GameObject& holder) {
    // The item type sits on the accessory and the collider on its child, so the switch has to look
    // below the piece that carries the type.
    GameObject& piece = runtime->CreateObject("Accessory", &holder.transform());
    piece.AddComponent<ObjetoInfo>().itemType = "handAccessory";
    return Piece(piece, "Collider");
  }
  GameObject* pet = nullptr;
  InventoryPetServices* services = nullptr;
};

TEST_F(InventoryPetServicesTest, WornCollidersSwitchExceptInASlotMidSwap) {
  engine::BoxCollider2D& hat = Piece(Slot("PetHead/PetHat"), "Hat");
  engine::BoxCollider2D& oldShoes = Piece(Slot("PetTop/PetShoes"), "OldShoes");
  engine::BoxCollider2D& newShoes = Piece(Slot("PetTop/PetShoes"), "NewShoes");
  engine::BoxCollider2D& right = HandAccessory(Slot("PetTop/PetRightArm/Acc"));
  engine::BoxCollider2D& left = HandAccessory(Slot("PetTop/PetLeftArm"));
  // The two pairs of shoes start in opposite states, so switching that slot either way would
  // change one of them.
  newShoes.SetEnabled(false);
  left.SetEnabled(false);

  services->DesactivaCollidersRopa();
  EXPECT_FALSE(hat.enabled());
  EXPECT_FALSE(right.enabled());
  EXPECT_TRUE(oldShoes.enabled());  // two pieces in one slot: left as they are
  EXPECT_FALSE(newShoes.enabled());
  EXPECT_FALSE(left.enabled());

  services->ActivaCollidersRopa();
  EXPECT_TRUE(hat.enabled());
  EXPECT_TRUE(right.enabled());
  EXPECT_TRUE(left.enabled());  // only the dressing mode reaches the left hand
  EXPECT_FALSE(newShoes.enabled());
}

TEST_F(InventoryPetServicesTest, CancellingTakesTheFoodOutOfItsMouthAndTheControllerAway) {
  auto& controller = *runtime->FindObjectOfType<InteractuablePetController>();
  GameObject& food = runtime->CreateObject("Cookie", &Slot("PetTop/PetFood").transform());
  GameObject& target = runtime->CreateObject("Toy", &Room().transform());
  target.AddComponent<engine::SpriteRenderer>();
  controller.target = &target;
  // Each of these starts opposite to the value expected after the cancel, so no check can pass on
  // a default.
  controller.clickeoObjetoDelante = controller.tocoJuguete = true;
  controller.permitidoCaminar = false;
  GameManager::Current().yaSaludo = false;

  services->VerificaEstaSaludando();
  services->AnulaAccionesMascota();
  EXPECT_TRUE(GameManager::Current().yaSaludo);
  EXPECT_FALSE(controller.enabled());
  EXPECT_FALSE(controller.clickeoObjetoDelante);
  EXPECT_FALSE(controller.tocoJuguete);
  EXPECT_TRUE(controller.permitidoCaminar);
  EXPECT_EQ(controller.petPos, pet->transform().position());
  // The food is not destroyed: it becomes a sibling of the pet.
  EXPECT_EQ(food.transform().parent(), pet->transform().parent());
  EXPECT_FALSE(controller.target);
}

TEST_F(InventoryPetServicesTest, ANeedIconRisesAboveThePet) {
  services->InstanciaIconoSubiendoHambre();
  GameObject* icon = FindAny("IconoSubiendoHambre");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeSelf());
  // Read before any frame runs, so the later comparison measures the rise alone.
  const float placed = icon->transform().position().y;
  runtime->RunFrames(10);
  EXPECT_GT(icon->transform().position().y, placed);
  runtime->RunFrames(120);
  EXPECT_FALSE(icon->activeSelf());  // gone once it has risen
}

}  // namespace
}  // namespace game
