// The pantry and the care tools as a player uses them: food dragged from the pantry onto the pet is
// eaten, a second one while it eats comes back, food pulled back to the bar returns to the pantry, food
// let go in the room lies there; the hand and the soap raise love and hygiene and pay experience.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

class PetCareTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    StoreSave(Furnished());
    OpenRoom("Room3");  // no way out to the city that carried food could touch
    OpenPantry();
  }
  engine::GameObject& Pet() const { return *runtime->FindWithTag("Mascota"); }
  engine::Vector2 PetOnScreen() { return ScreenOfWorld(Pet().transform().position()); }
  engine::Transform& Mouth() const { return *Pet().transform().Find("PetTop/PetFood"); }
  // Carries one unit of `id` from the pantry through the points given after it leaves the bar.
  void CarryFood(int id, std::initializer_list<engine::Vector2> path) {
    engine::GameObject* handle = SlotHandleOf("Slot Food Panel", id);
    ASSERT_NE(handle, nullptr) << id;
    const engine::Vector2 slot = ScreenOfElement(*handle);
    // Along the bar first, so the food leaves it away from the pet.
    const engine::Vector2 edge{ScreenW() * 0.85f, slot.y + 10};
    Press(slot);
    MoveTo({slot.x + 20, slot.y});
    MoveTo(edge);
    MoveTo({edge.x, BarLine() + 40});
    engine::Vector2 last{};
    for (const engine::Vector2& p : path) MoveTo(p, 3), last = p;
    Release(last);
    runtime->RunFrames(2);
  }
  // A care tool rubbed over the pet, one pointer movement per step.
  void Rub(const char* tool, int steps) {
    engine::GameObject* handle = FindAny(tool);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 start = ScreenOfElement(*handle), pet = PetOnScreen();
    Press(start);
    MoveTo({start.x + 20, start.y + 20}, 1);
    for (int n = 0; n < steps; ++n) MoveTo({pet.x + (n % 2 ? 6.0f : -6.0f), pet.y}, 1);
    Release(start);
    runtime->RunFrames(2);
  }
};

TEST_F(PetCareTest, FoodDraggedOntoThePetIsEatenAndASecondOneWhileItEatsComesBack) {
  const int fullness = Data().hambre;
  CarryFood(kWater, {{PetOnScreen().x + 30, PetOnScreen().y + 40}, PetOnScreen()});
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 2);
  ASSERT_EQ(Mouth().childCount(), 1);
  EXPECT_TRUE(GameManager::Current().esta_Comiendo);

  CarryFood(kRedApple, {{PetOnScreen().x - 30, PetOnScreen().y + 40}, PetOnScreen()});
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kRedApple), 2) << "the apple is back in the pantry";
  EXPECT_TRUE(FindAny("PanelMascotaComiendo")->activeSelf());
  EXPECT_EQ(Mouth().childCount(), 1);

  ASSERT_TRUE(runtime->RunUntil([&] { return !GameManager::Current().esta_Comiendo; }, 60 * 6));
  runtime->RunFrames(2);
  EXPECT_EQ(Mouth().childCount(), 0);
  EXPECT_EQ(Data().hambre, fullness + 1);  // a glass of water
  EXPECT_EQ(Data().vecesAlimentada, 1);
}

TEST_F(PetCareTest, FoodPulledBackToTheBarReturnsOnceAndFoodLetGoInTheRoomLiesThere) {
  const engine::Vector2 away{ScreenW() * 0.85f, ScreenH() * 0.6f};
  CarryFood(kWater, {away, {away.x, BarLine() / 2}});
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 3);
  EXPECT_FALSE(SceneRegistry()->dragDropFoodScript->getTarget);

  const int before = RoomItems().childCount();
  CarryFood(kWater, {away, {away.x - 10, away.y}});
  runtime->RunFrames(30);
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 2);
  ASSERT_EQ(RoomItems().childCount(), before + 1);
  engine::GameObject& water = RoomItems().GetChild(before)->gameObject();
  EXPECT_EQ(water.GetComponent<ObjetoInfo>()->ID, kWater);
  EXPECT_EQ(water.tag(), "ObjetoDeJuego");
  EXPECT_EQ(water.layer(), 11);
  EXPECT_NE(water.GetComponent<engine::Rigidbody2D>(), nullptr) << "it falls into the room";
}

// The finger back on the bar while the food is out takes the food back through the pantry slot; the
// refreshed page ends that drag, and the next one starts as any other.
TEST_F(PetCareTest, FoodTakenBackByTheSlotLeavesNoDragRunning) {
  engine::GameObject* handle = SlotHandleOf("Slot Food Panel", kWater);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle), edge{ScreenW() * 0.85f, slot.y + 10};
  Press(slot);
  MoveTo({slot.x + 20, slot.y});
  MoveTo(edge);
  MoveTo({edge.x, BarLine() + 40});
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 2);
  MoveTo(edge);
  Release(edge);
  runtime->RunFrames(2);
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 3);
  EXPECT_FALSE(GameManager::Current().estaArrastrando);
  EXPECT_FALSE(SceneRegistry()->dragDropFoodScript->getTarget);
  const int before = RoomItems().childCount();
  CarryFood(kWater, {{edge.x, ScreenH() * 0.6f}, {edge.x - 10, ScreenH() * 0.6f}});
  EXPECT_EQ(Quantity(Inventario::nuevaListaFood(), kWater), 2);
  runtime->RunFrames(10);
  EXPECT_EQ(RoomItems().childCount(), before + 1);
}

TEST_F(PetCareTest, TheHandAndTheSoapRaiseLoveAndHygieneAndPayAPointEveryThirtyFourSteps) {
  struct Case {
    const char* tool;
    float DataInicialization::*need;
    const char* particles;
  } cases[] = {{"Manita", &DataInicialization::salud, "HeartParticles"},
               {"Jabon", &DataInicialization::higiene, "BubbleParticles"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const float need = Data().*c.need;
    const int points = Data().puntos;
    Rub(c.tool, 33);
    EXPECT_NEAR(Data().*c.need, need + 3.3f, 0.01f);
    EXPECT_EQ(Data().puntos, points);
    Rub(c.tool, 1);
    EXPECT_NEAR(Data().*c.need, need + 3.4f, 0.01f);
    EXPECT_EQ(Data().puntos, points + 1);
    EXPECT_TRUE(FindAny(c.particles)->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(FindAny(c.tool)->transform().parent()->gameObject().name().ends_with("Slot"))
        << "the tool is back in its place";
  }
  // Away from the pet the tool does nothing.
  const float love = Data().salud;
  engine::GameObject* hand = FindAny("Manita");
  const engine::Vector2 start = ScreenOfElement(*hand);
  Drag({start,
        {start.x + 20, start.y + 20},
        {ScreenW() * 0.9f, ScreenH() * 0.7f},
        {ScreenW() * 0.85f, ScreenH() * 0.7f}});
  EXPECT_FLOAT_EQ(Data().salud, love);
}

}  // namespace
}  // namespace game
