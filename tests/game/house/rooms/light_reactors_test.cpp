// Lamps and plush toys follow the room's light within a check: in the dark their own dark order and the
// darkness drawn under them, in the light the darkness over the room and the lamp's order kept.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/house/rooms/light_reactors.h"
#include "game/registry/game_start.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

class LightReactorsTest : public HouseFixture {
 protected:
  // A lamp whose child 1 carries a sorting group.
  template <class R>
  R& Lamp() {
    engine::GameObject& lamp = runtime->CreateObject("Lamp");
    lamp.AddComponent<engine::SpriteRenderer>().SetSortingOrder(10);
    runtime->CreateObject("Base", &lamp.transform());
    runtime->CreateObject("Shade", &lamp.transform()).AddComponent<engine::SortingGroup>().SetSortingOrder(5);
    auto& reactor = lamp.AddComponent<R>();
    reactor.capaSortingGroupOn = 40;
    reactor.capaSortingGroupOff = 30;
    return reactor;
  }
  static int Order(engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->sortingOrder(); }
  static int GroupOrder(engine::GameObject& lamp) {
    return lamp.transform().GetChild(1)->gameObject().GetComponent<engine::SortingGroup>()->sortingOrder();
  }
  // The room's darkness object, as the house scene's wake looks it up.
  engine::GameObject& Luz() {
    auto& data = *runtime->FindObjectOfType<DataInicialization>();
    if (!data.luz) data.luz = FindAny("Luz");
    return *data.luz;
  }
};

TEST_F(LightReactorsTest, ALampFollowsTheLightWithinACheckAndKeepsItsDarkOrderInTheLight) {
  Open("Room1");
  ASSERT_NE(FindAny("Luz"), nullptr);
  auto& lamp = Lamp<ItemAnimationLightOnOff>();
  lamp.capamodificado = 33;
  struct Step {
    bool dark;
    int own, luz, group;
  } steps[] = {{true, 33, 26, 40}, {false, 33, 209, 30}, {true, 33, 26, 40}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.dark ? "dark" : "light");
    Luz().SetActive(s.dark);
    runtime->RunFrames(3);  // one check every 0.03 s
    EXPECT_EQ(Order(lamp.gameObject()), s.own);
    EXPECT_EQ(Order(Luz()), s.luz);
    EXPECT_EQ(GroupOrder(lamp.gameObject()), s.group);
  }
}

TEST_F(LightReactorsTest, PlushToysShareOneDarkOrderThatStartsAt27) {
  Open("Room1");
  auto& plush = Lamp<PelucheAnimationLightOnOff>();
  Luz().SetActive(true);
  runtime->RunFrames(3);
  EXPECT_EQ(Order(plush.gameObject()), 27);
  PelucheAnimationLightOnOff::capamodificado() = 109;  // a held plush
  runtime->RunFrames(3);
  EXPECT_EQ(Order(plush.gameObject()), 109);
  ResetRunState();
  EXPECT_EQ(PelucheAnimationLightOnOff::capamodificado(), 27);
}

TEST_F(LightReactorsTest, WithoutADarknessObjectNothingChanges) {
  Open("Room1");
  runtime->FindObjectOfType<DataInicialization>()->luz = nullptr;
  auto& lamp = Lamp<ItemAnimationLightOnOff>();
  lamp.capamodificado = 33;
  runtime->RunFrames(5);
  EXPECT_EQ(Order(lamp.gameObject()), 10);
  EXPECT_EQ(GroupOrder(lamp.gameObject()), 5);
}

}  // namespace
}  // namespace game
