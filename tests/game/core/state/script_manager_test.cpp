// The scene registry: its own fill, the room item container rule, the second pass and the container.
#include "game/core/state/script_manager.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/state/data_values.h"

namespace game {
namespace {

// Checks how the scene registry finds its references, first in its own start during Step() and
// then in FillMissing(). Registration is static on the class, so SetUp repeats it before each
// test, while the objects belong to that test's runtime. Tests create the scene objects, add the
// registry and step; calling FillMissing() before the step covers the opposite order.
class ScriptManagerTest : public ::testing::Test {
 protected:
  // The core module's one manager, the scene constants.
  void SetUp() override { ScriptManager::RegisterManager("dataValues", &ScriptManager::dataValues); }
  engine::GameObject& AddRoomItemContainer() {
    engine::GameObject& container = runtime.CreateObject("Items");
    container.SetTag(std::string(kRoomItemContainerTag));
    return container;
  }
  DataValues& AddDataValues(const char* name) {
    return runtime.CreateObject(name).AddComponent<DataValues>();
  }
  ScriptManager& AddRegistry() { return runtime.CreateObject("ScriptManager").AddComponent<ScriptManager>(); }

  engine::Runtime runtime;
};

TEST_F(ScriptManagerTest, OwnStartFillsTheContainerAndTheManagers) {
  engine::GameObject& container = AddRoomItemContainer();
  DataValues& values = AddDataValues("Values");
  ScriptManager& registry = AddRegistry();
  runtime.Step();
  EXPECT_EQ(registry.itemsInRoom.Get(), &container);
  EXPECT_EQ(registry.dataValues.Get(), &values);
  EXPECT_FALSE(registry.inventory) << "a manager the game does not register stays none";
}

// The registry's own start gives up on the managers when it finds no tagged container, even though
// Values exists. FillMissing() has no such condition: it finds the manager and leaves the
// container field empty.
TEST_F(ScriptManagerTest, WithoutRoomItemContainerLaterLookupsWaitForTheSecondPass) {
  DataValues& values = AddDataValues("Values");
  ScriptManager& registry = AddRegistry();
  runtime.Step();
  EXPECT_FALSE(registry.itemsInRoom);
  EXPECT_FALSE(registry.dataValues);

  registry.FillMissing();
  EXPECT_EQ(registry.dataValues.Get(), &values);
  EXPECT_FALSE(registry.itemsInRoom);
}

TEST_F(ScriptManagerTest, InactiveContainerCountsAsMissing) {
  // The object and its tag exist, but it is switched off before the registry starts, so the result
  // is the same as with no container at all.
  AddRoomItemContainer().SetActive(false);
  AddDataValues("Values");
  ScriptManager& registry = AddRegistry();
  runtime.Step();
  EXPECT_FALSE(registry.itemsInRoom);
  EXPECT_FALSE(registry.dataValues);
}

TEST_F(ScriptManagerTest, SecondPassKeepsFieldsAlreadySetInEitherOrder) {
  AddDataValues("First");
  DataValues& chosen = AddDataValues("Second");
  ScriptManager& registry = AddRegistry();
  // Choosing the second of two candidates makes it visible if FillMissing() replaces a field that
  // is already set.
  registry.dataValues = &chosen;
  registry.FillMissing();  // the house scene start-up ran before the registry's own start
  EXPECT_EQ(registry.dataValues.Get(), &chosen);

  AddRoomItemContainer();
  // The registry's own start runs here, after the earlier FillMissing(), and the container now
  // exists, so that start can run to its end.
  runtime.Step();
  registry.FillMissing();
  EXPECT_TRUE(registry.itemsInRoom);
  EXPECT_TRUE(registry.dataValues);
}

TEST_F(ScriptManagerTest, DestroyedManagerReadsAsNoneAndIsFoundAgain) {
  AddRoomItemContainer();
  DataValues& first = AddDataValues("First");
  ScriptManager& registry = AddRegistry();
  runtime.Step();
  DataValues& second = AddDataValues("Second");
  runtime.Destroy(first.gameObject());
  // The reference already reads as none before the frame ends. The Step() below completes the
  // removal, so the next lookup can only find Second.
  EXPECT_FALSE(registry.dataValues);
  runtime.Step();
  registry.FillMissing();
  EXPECT_EQ(registry.dataValues.Get(), &second);
}

TEST_F(ScriptManagerTest, ContainerPointsAtTheSceneRegistry) {
  ScriptManager& registry = AddRegistry();
  auto& container = runtime.CreateObject("Holder").AddComponent<ScriptManagerContainer>();
  runtime.Step();
  EXPECT_EQ(container.scriptManager.Get(), &registry);
}

// The same member pointer is passed in each call, so the name alone decides. Even itemsInRoom is
// refused: it is a field of the registry, but not a manager field.
TEST(ScriptManagerRegistration, RefusesNamesThatAreNotManagerFields) {
  engine::LogCapture log;
  EXPECT_FALSE(ScriptManager::RegisterManager<DataValues>("values", &ScriptManager::dataValues));
  EXPECT_FALSE(ScriptManager::RegisterManager<DataValues>("itemsInRoom", &ScriptManager::dataValues));
  EXPECT_TRUE(log.Contains("no manager field \"values\""));
  EXPECT_TRUE(ScriptManager::RegisterManager<DataValues>("dataValues", &ScriptManager::dataValues));
}

}  // namespace
}  // namespace game
