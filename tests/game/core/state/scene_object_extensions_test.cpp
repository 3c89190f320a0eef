// Removing children: removed at the end of the frame, the first `exceptions` children kept.
#include "game/core/state/scene_object_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace game {
namespace {

// Each test builds a parent with numbered children in a live runtime, asks for a removal and steps
// one frame before counting what is left. The step is essential: removal is deferred, so the child
// count stays the same until Step() has finished the frame.
class SceneObjectExtensionsTest : public ::testing::Test {
 protected:
  engine::GameObject& ParentWithChildren(int count) {
    engine::GameObject& parent = runtime_.CreateObject("List");
    for (int i = 0; i < count; ++i) runtime_.CreateObject("Entry" + std::to_string(i), &parent.transform());
    return parent;
  }
  engine::Runtime runtime_;
};

TEST_F(SceneObjectExtensionsTest, ChildrenStillCountUntilTheEndOfTheFrame) {
  engine::GameObject& list = ParentWithChildren(3);
  SceneObjectExtensions::DestroyAllChildren(list);
  EXPECT_EQ(list.transform().childCount(), 3);
  runtime_.Step();
  EXPECT_EQ(list.transform().childCount(), 0);
}

TEST_F(SceneObjectExtensionsTest, KeepsTheFirstExceptionsChildren) {
  struct Case {
    int exceptions, left;
  };
  // Of 4 children, 2 exceptions leave 2, while 9 leave all 4, so a number above the child count is
  // accepted. Every round adds another parent called List and works through its reference, not its
  // name.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{9, 4}}) {
    engine::GameObject& list = ParentWithChildren(4);
    SceneObjectExtensions::DestroyAllChildrenExcept(list, c.exceptions);
    runtime_.Step();
    ASSERT_EQ(list.transform().childCount(), c.left) << c.exceptions;
    if (c.left > 0) {
      EXPECT_EQ(list.transform().children()[0]->gameObject().name(), "Entry0");
    }
  }
}

}  // namespace
}  // namespace game
