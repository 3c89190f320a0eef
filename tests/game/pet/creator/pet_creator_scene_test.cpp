// The pet creator's stand-in as a new player reaches it: it says the creator is still to come and
// names the player the title screen signed in.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

TEST(PetCreatorSceneTest, ShowsTheNewPlayersName) {
  ResetRunState();
  engine::Runtime runtime;
  InstallGame(runtime, nullptr);
  GameManager::Current().username = "Bolt";
  runtime.LoadScene(scenes::kPetCreator);
  runtime.RunFrames(2);
  engine::GameObject* name = runtime.Find("PlayerName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<engine::Text>()->text(), "Bolt");
  EXPECT_TRUE(runtime.Find("Notice")->activeInHierarchy());
  ResetRunState();
}

}  // namespace
}  // namespace game
