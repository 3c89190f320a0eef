// Furniture the player moves or gives a body in the edit mode keeps working: a bed dragged to a new
// place, or given a body that sets it on the floor, still takes the tapped pet to sleep; and a pet
// asleep over the city door stays in the room.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "game/core/state/game_manager.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/rooms/doors.h"
#include "tests/game/house/rooms/furnished_room.h"

namespace game {
namespace {

constexpr std::int32_t kMintBed = 106;
constexpr int kFurnitureLayer = 14;

class MovedFurniture : public testing::FurnishedRoom<> {
 protected:
  engine::Vector2 ScreenOf(engine::Vector2 world) const {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // The finger presses on `from`, moves to `to` over a few frames and lifts there.
  void DragWorld(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
    input->Inject([a](engine::InputState& state) { state.PointerDown(0, a); });
    runtime->Step();
    for (int i = 1; i <= 6; ++i) {
      const engine::Vector2 p = a + (b - a) * (static_cast<float>(i) / 6);
      input->Inject([p](engine::InputState& state) { state.PointerMove(0, p); });
      runtime->Step();
    }
    input->Inject([b](engine::InputState& state) { state.PointerUp(0, b); });
    runtime->Step();
  }
  engine::Vector2 At(const engine::GameObject& item) const {
    const engine::Vector3 p = item.transform().position();
    return {p.x, p.y};
  }
  // The pet is tapped over to the bed and lies down in it.
  void ExpectThePetSleepsIn(engine::GameObject& bed) {
    TapWorld(At(bed));
    RunSeconds(2.5f);
    EXPECT_TRUE(GameManager::Current().esta_Durmiendo);
    EXPECT_EQ(GameManager::Current().camaActual.Get(), &bed);
  }
  float FloorTop() const {
    const engine::GameObject* floor = runtime->Find("Suelo");
    return floor->transform().position().y + floor->GetComponent<engine::BoxCollider2D>()->size().y / 2;
  }
  float Bottom(const engine::GameObject& item) const {
    const auto* box = item.GetComponent<engine::BoxCollider2D>();
    return item.transform().position().y +
           (box->offset().y - box->size().y / 2) * item.transform().lossyScale().y;
  }
};

TEST_F(MovedFurniture, ABedDraggedInTheEditModeStillTakesThePetToSleep) {
  OpenFurnished({{kMintBed, {-1.2f, -1.6f}}});
  engine::GameObject* bed = RoomItem(kMintBed);
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(bed->layer(), kFurnitureLayer) << "the restored bed keeps its template's layer";
  RunSeconds(0.5f);
  Tap("BagButton");
  ASSERT_EQ(runtime->FindObjectOfType<InventoryModes>()->OpenMode(), InventoryMode::kEdit);
  const engine::Vector2 from = At(*bed);
  DragWorld(from, {from.x + 1.4f, from.y + 0.3f});
  EXPECT_NEAR(At(*bed).x, from.x + 1.4f, 0.05f) << "the bed followed the finger";
  EXPECT_EQ(bed->layer(), kFurnitureLayer);
  Tap("CancelInvButton");
  RunSeconds(0.5f);
  ExpectThePetSleepsIn(*bed);
}

TEST_F(MovedFurniture, ABedGivenABodyRestsOnTheFloorAndThePetStillSleepsInIt) {
  OpenFurnished({{kMintBed, {-1.2f, -1.0f}}});
  engine::GameObject* bed = RoomItem(kMintBed);
  ASSERT_NE(bed, nullptr);
  RunSeconds(0.5f);
  Tap("BagButton");
  DragWorld(At(*bed), At(*bed));  // touched in place: selected, the properties panel beside it
  Tap("PhysicsOffButton");
  ASSERT_NE(bed->GetComponent<engine::Rigidbody2D>(), nullptr);
  Tap("CancelInvButton");
  RunSeconds(2);
  EXPECT_NEAR(Bottom(*bed), FloorTop(), 0.1f) << "the bed fell onto the floor and stays on it";
  ExpectThePetSleepsIn(*bed);
}

TEST_F(MovedFurniture, ABedRestoredWithItsBodyRestsOnTheFloorAndThePetStillSleepsInIt) {
  OpenFurnished({{kMintBed, {-1.2f, -1.0f}, 1, true}});
  engine::GameObject* bed = RoomItem(kMintBed);
  ASSERT_NE(bed, nullptr);
  ASSERT_NE(bed->GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(bed->layer(), kFurnitureLayer);
  RunSeconds(2);
  EXPECT_NEAR(Bottom(*bed), FloorTop(), 0.1f);
  ExpectThePetSleepsIn(*bed);
}

TEST_F(MovedFurniture, APetAsleepWhoseBodyReachesTheCityDoorStaysAsleepInTheRoom) {
  OpenFurnished({{kMintBed, {-0.6f, -1.6f}}});
  engine::GameObject* bed = RoomItem(kMintBed);
  ASSERT_NE(bed, nullptr);
  RunSeconds(0.5f);
  ExpectThePetSleepsIn(*bed);
  // Asleep it may lie turned on its side, reaching into the door (open, as a walk to it leaves it).
  runtime->Find("CityDoor")->GetComponent<Door>()->SetEnabled(true);
  engine::GameObject& pet = *runtime->FindWithTag("Mascota");
  pet.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
  pet.GetComponent<engine::Rigidbody2D>()->WakeUp();
  RunSeconds(1);
  EXPECT_FALSE(runtime->Find("CityDoor")->GetComponent<Door>()->puertaUsada);
  EXPECT_TRUE(GameManager::Current().esta_Durmiendo);
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
}

}  // namespace
}  // namespace game
