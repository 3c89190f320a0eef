// The garden's clock and clouds: the time of day without leading zeros, a cloud's drift by its
// slowness and its wrap at the marker, unless a nearer collider stands in its ray.
#include "game/garden/garden_sky.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/platform/local_clock.h"
#include "engine/ui/text.h"
#include "game/garden/garden_harvest.h"
#include "tests/game/garden/garden_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

TEST(GardenClock, ShowsTheTimeOfDayWithoutLeadingZeros) {
  EXPECT_EQ(ClockText(local_days{2024y / March / 5} + 14h + 3min + 9s), "14:3:9");
  EXPECT_EQ(ClockText(local_days{2024y / March / 5}), "0:0:0");
  EXPECT_EQ(ClockText(local_days{2024y / March / 5} + 9h + 5min + 7s), "9:5:7");
}

class GardenSky : public GardenFixture {
 protected:
  // A scene of one cloud at (x, 0) inside a sky at the origin, the wrap marker at `marker`.
  Nube& OpenSky(float velocidad, float x, float marker) {
    Start();
    runtime->RegisterScene("Sky", [=](engine::Scene& scene) {
      engine::GameObject& sky = scene.CreateObject("Sky");
      engine::GameObject& cloud = scene.CreateObject("Nube", &sky.transform());
      cloud.transform().SetLocalPosition({x, 0.5f, 0});
      cloud.AddComponent<Nube>().velocidad = velocidad;
      engine::GameObject& wrap = scene.CreateObject("Marker", &sky.transform());
      wrap.SetTag(std::string(kCloudWrapTag));
      wrap.transform().SetLocalPosition({marker, 0.5f, 0});
      wrap.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 2});
    });
    runtime->LoadScene("Sky");
    runtime->RunFrames(1);
    return *runtime->FindObjectOfType<Nube>();
  }
};

TEST_F(GardenSky, TheClockInTheGardenReadsTheDeviceClock) {
  engine::LocalClock::Fix(sys_days{2024y / March / 5} + 14h + 3min + 9s);
  StoreSave(PetWith());
  OpenGarden("Room10");
  engine::LocalClock::Fix(sys_days{2024y / March / 5} + 14h + 3min + 9s);
  runtime->RunFrames(1);
  EXPECT_EQ(runtime->FindWithTag(kClockTextTag)->GetComponent<engine::Text>()->text(), "14:3:9");
  engine::LocalClock::Fix(sys_days{2024y / March / 6});
  runtime->RunFrames(1);
  EXPECT_EQ(runtime->FindWithTag(kClockTextTag)->GetComponent<engine::Text>()->text(), "0:0:0");
  // A cloud that reaches the garden's marker comes back in at the right, through the wall's drop area.
  engine::LogCapture log;
  engine::GameObject* cloud = runtime->Find("Nube1");
  ASSERT_NE(cloud, nullptr);
  cloud->transform().SetLocalPosition({-3.7f, 0.2f, 0});
  runtime->RunFrames(2);
  EXPECT_NEAR(cloud->transform().localPosition().x, Nube::kWrapX, 0.05);
  EXPECT_TRUE(log.Contains("Colisioné con el trigger"));
}

// Every garden has its clock and clouds; only the player's own has the harvest and the plot panel.
TEST_F(GardenSky, EveryGardenHasItsSkyAndOnlyOwnGardensTheirPanels) {
  const std::pair<const char*, const char*> gardens[] = {
      {"Room10", "PanelPlantaje"},   {"Room11", "PanelPlantajeG2"},
      {"Room22", "PanelPlantajeG3"}, {"Room23", "PanelPlantajeG4"},
      {"Room32", "PanelPlantajeG5"}, {"Room33", "PanelPlantajeG6"},
      {"Room35", "PanelPlantajeG7"}, {"RainbowGarden", "PanelPlantajeGRainbow"},
      {"Room60", nullptr},           {"Room61", nullptr},
      {"Garden3Visitor", nullptr},   {"Garden4Visitor", nullptr},
      {"Room82", nullptr},           {"Room83", nullptr},
      {"Room85", nullptr},           {"RainbowGardenVisitor", nullptr}};
  StoreSave(PetWith());
  Visit(PetWith());
  for (const auto& [scene, panel] : gardens) {
    SCOPED_TRACE(scene);
    Open(scene);
    EXPECT_NE(FindAny("GardenClock"), nullptr);
    EXPECT_NE(FindAny("Nube1"), nullptr);
    EXPECT_EQ(runtime->FindObjectOfType<GardenHarvest>() != nullptr, panel != nullptr);
    EXPECT_EQ(FindAny("PlotPanelButton") != nullptr, panel != nullptr);
    if (panel) {
      EXPECT_NE(FindAny(panel), nullptr);
    }
  }
}

TEST_F(GardenSky, ACloudDriftsOneUnitInVelocidadSeconds) {
  for (const auto& [velocidad, perSecond] : {std::pair{10.0f, 0.1f}, {0.5f, 2.0f}}) {
    SCOPED_TRACE(velocidad);
    Nube& cloud = OpenSky(velocidad, 0, -50);
    const float from = cloud.transform().position().x;
    const float start = runtime->time().time;
    runtime->RunFrames(60);
    const float seconds = runtime->time().time - start;
    EXPECT_NEAR(from - cloud.transform().position().x, perSecond * seconds, 1e-3);
  }
}

TEST_F(GardenSky, ACloudWrapsOnceTheMarkerIsInItsRayUnlessANearerColliderStandsThere) {
  engine::LogCapture log;
  Nube& cloud = OpenSky(0.5f, 0, -2.5f);
  runtime->RunUntil([&] { return cloud.transform().localPosition().x > 3; }, 120);
  EXPECT_FLOAT_EQ(cloud.transform().localPosition().x, Nube::kWrapX);
  EXPECT_FLOAT_EQ(cloud.transform().localPosition().y, 0.5f);
  EXPECT_TRUE(log.Contains("Colisioné con el trigger"));
  runtime->RunFrames(5);
  EXPECT_LT(cloud.transform().localPosition().x, Nube::kWrapX) << "on to the left from the wrap";

  // A collider between the cloud and the marker takes the ray: no wrap while the marker is within reach
  // behind it.
  Nube& blocked = OpenSky(0.5f, 0, -2.5f);
  engine::GameObject& wall = runtime->CreateObject("Wall");
  wall.transform().SetPosition({-1.8f, 0.5f, 0});
  wall.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 2});
  for (int frame = 0; frame < 40; ++frame) {
    runtime->Step();
    const float x = blocked.transform().localPosition().x;
    ASSERT_LT(x, 0) << "frame " << frame;
    if (x < -0.6f) {
      ASSERT_GT(x, -1.8f);  // the marker within two units, the wall nearer
    }
  }
}

}  // namespace
}  // namespace game
