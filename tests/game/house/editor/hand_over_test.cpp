// The editor's hand-over starts clean in every house scene: nothing held, pending or open from the
// scene before blocks a drag in the next one.
#include <gtest/gtest.h>

#include "game/core/state/game_manager.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

class HandOverTest : public HouseFixture {};

TEST_F(HandOverTest, AHouseSceneStartsWithNoHandOverLeftFromTheSceneBefore) {
  GameManager& gm = GameManager::Current();
  Open("Room1");
  engine::GameObject* stale = &runtime->CreateObject("Stale");
  gm.insertion.lootBoxOpened = true;
  gm.insertion.objectLayering = stale;
  gm.insertion.objectOverSwitchArea = true;
  gm.insertion.lootBoxToModify = stale;
  gm.insertion.itemOverSphere = true;
  gm.insertion.sphereToModify = stale;
  gm.insertion.fishOverFishArea = true;
  gm.insertion.typeOfInsertion = "fish";
  gm.estaArrastrando = true;
  gm.giftingActivado = true;
  Open("Room3");
  EXPECT_FALSE(gm.insertion.lootBoxOpened);
  EXPECT_FALSE(gm.insertion.objectLayering);
  EXPECT_FALSE(gm.insertion.objectOverSwitchArea);
  EXPECT_FALSE(gm.insertion.lootBoxToModify);
  EXPECT_FALSE(gm.insertion.itemOverSphere);
  EXPECT_FALSE(gm.insertion.sphereToModify);
  EXPECT_FALSE(gm.insertion.fishOverFishArea);
  EXPECT_EQ(gm.insertion.fishOverFishAreaID, 15);
  EXPECT_EQ(gm.insertion.typeOfInsertion, "");
  EXPECT_EQ(gm.insertion.invertedScaleFactor, -1);
  EXPECT_FALSE(gm.estaArrastrando);
  EXPECT_FALSE(gm.giftingActivado);
}

}  // namespace
}  // namespace game
