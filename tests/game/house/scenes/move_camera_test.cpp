// The room camera: its limits by screen and room, the held side buttons, the clamp and the zoom.
#include "game/house/scenes/move_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_manager.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

// Checks the room camera at two levels: first the plain functions that turn a room number and a
// screen size into pan limits, then the camera component inside opened house scenes. The scene
// tests go through a fixture that finds the camera, reads its position and holds a side button
// down over a number of frames. The screen size is shared by the whole process, so a test sets it
// before it opens a scene and the fixture puts it back afterwards. Movement is checked by running
// frames and comparing the camera's position, depth, size or button pictures.
TEST(MoveCameraLimits, EachRoomTakesItsRowAndALaterRowWins) {
  struct Case {
    int room;
    bool tablet;
    std::optional<CameraLimits> limits;
  };
  // An empty limit means that the room has no range of its own on that screen; room 35 has one on
  // a tablet and none elsewhere. Where a room is listed with a range for both screens, the
  // tablet's reaches 4 units further at each end: room 24 has -4 to 20 against 0 to 16.
  const Case cases[] = {
      {5, true, CameraLimits{-4, 24}},
      {5, false, CameraLimits{0, 20}},
      {1, false, CameraLimits{0, 20}},
      {17, true, CameraLimits{-4, 24}},
      {22, false, CameraLimits{0, 20}},
      {51, true, CameraLimits{-4, 24}},
      {76, false, CameraLimits{0, 20}},
      {35, true, CameraLimits{-4, 24}},
      {35, false, std::nullopt},
      {18, true, CameraLimits{-15, 54}},
      {21, false, CameraLimits{-11, 50}},
      {70, false, CameraLimits{-11, 50}},
      {80, true, CameraLimits{-15, 54}},
      {82, true, CameraLimits{-15, 54}},
      {84, false, std::nullopt},
      {29, true, std::nullopt},
      {31, false, CameraLimits{-11, 50}},
      {24, true, CameraLimits{-4, 20}},
      {24, false, CameraLimits{0, 16}},
      {27, true, CameraLimits{1.25f, 64}},
      {27, false, CameraLimits{5.25f, 60}},
      {28, true, CameraLimits{-4, 24}},
      {28, false, CameraLimits{0, 20}},
      {25, true, CameraLimits{-2.3f, 28}},
      {25, false, CameraLimits{1.7f, 24}},
      {26, true, std::nullopt},
      {26, false, std::nullopt},
      {32, true, std::nullopt},
      {72, false, std::nullopt},
      {77, true, std::nullopt},
      {85, false, std::nullopt},
      {100, true, std::nullopt},
      {120, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + (c.tablet ? " tablet" : " other"));
    EXPECT_EQ(LimitsForRoom(c.room, c.tablet), c.limits);
  }
}

TEST(MoveCameraLimits, OnlyTheSixTabletSizesAreTablets) {
  // The match is on the exact width and height, not on the aspect ratio or a minimum size.
  for (const auto& [w, h] :
       {std::pair{2732, 2048}, {2224, 1668}, {2388, 1668}, {1024, 768}, {2160, 1620}, {2048, 1536}})
    EXPECT_TRUE(EsPantallaTablet(w, h)) << w << "x" << h;
  // Near misses: one pixel short, a tablet size turned on its side, and one pixel too tall.
  for (const auto& [w, h] : {std::pair{2048, 1535}, {1536, 2048}, {1080, 1920}, {1024, 769}})
    EXPECT_FALSE(EsPantallaTablet(w, h)) << w << "x" << h;
}

class MoveCameraTest : public HouseFixture {
 protected:
  // The screen size is static and outlives the runtime, so the next test would inherit a tablet
  // size without this.
  void TearDown() override {
    HouseFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  MoveCamera& Camera() {
    // Looked up anew at each call, because tests drop the runtime and open other scenes, which
    // would leave a kept pointer dangling.
    auto* camera = runtime->FindObjectOfType<MoveCamera>();
    EXPECT_NE(camera, nullptr);
    return *camera;
  }
  float X() { return Camera().cam->transform().position().x; }
  // Holds a side button down for that many frames, then lets go.
  void Hold(std::string_view button, int frames) {
    WaitForFade();
    // Corners 0 and 2 lie diagonally opposite, so the mean of the two is the button's middle.
    const auto corners = FindAny(button)->GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // One press is enough: the pointer stays down until the release is injected, so the frames
    // between see a held button.
    input->Inject([middle](engine::InputState& state) { state.PointerDown(0, middle); });
    runtime->RunFrames(frames);
    input->Inject([middle](engine::InputState& state) { state.PointerUp(0, middle); });
    // The release needs a frame of its own to be handled before the caller checks anything.
    runtime->Step();
  }
};

TEST_F(MoveCameraTest, TheScreenSizeAndTheRoomChooseThePanRange) {
  struct Case {
    const char* scene;
    int width, height;
    CameraLimits limits;
  };
  const Case cases[] = {{"Room5", 2048, 1536, {-4, 24}},
                        {"Room5", 2048, 1535, {0, 20}},
                        {"Room35", 1080, 1920, {0, 0}},  // no row for other screens: the scene's own
                        {"Lava", 2048, 1536, {0, 0}},    // room 26: no row at all
                        {"Room18", 1080, 1920, {-11, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    // The size must be in place before the scene opens, since the limits are checked straight
    // after opening. Dropping the old runtime makes each case start from a fresh scene.
    engine::Screen::SetSize(c.width, c.height);
    runtime.reset();
    Open(c.scene);
    EXPECT_EQ((CameraLimits{Camera().limiteCamIzquierda, Camera().limiteCamDerecha}), c.limits);
  }
}

TEST_F(MoveCameraTest, APetOpensInViewInRoomsWhosePanRangeStartsRightOfTheMiddle) {
  for (const char* scene : {"Igloo", "RainbowHeaven", "Room5"}) {
    SCOPED_TRACE(scene);
    runtime.reset();
    Open(scene);
    runtime->RunFrames(5);
    const float pet = FindAny("PetPlace")->transform().position().x;
    // The pet must stand where the camera looks, and the two walls 3 units to either side of it;
    // the absolute distance lets one check serve both walls.
    EXPECT_NEAR(pet, X(), 0.01f);
    for (const char* wall : {"LimiteRoomLeft", "LimiteRoomRight"})
      EXPECT_NEAR(std::abs(FindAny(wall)->transform().position().x - pet), 3.0f, 0.01f) << wall;
  }
}

TEST_F(MoveCameraTest, HeldSideButtonsPanAndStopAtTheLimits) {
  Open("Room5");  // (0, 20) on this screen
  // The camera already stands at its left limit, so holding left must not move it, and the button
  // shows its disabled picture.
  Hold("LeftButtonCam", 10);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(Camera().leftButtonCam->sprite(), Camera().disabledLeftButtonCam);
  // 60 frames of a sixtieth of a second make 10 units. The tolerance of 0.3 is a little under two
  // frames of movement.
  Hold("RightButtonCam", 60);  // ten units a second
  EXPECT_NEAR(X(), 10, 0.3f);
  EXPECT_EQ(Camera().leftButtonCam->sprite(), Camera().enabledLeftButtonCam);
  // 180 frames would add 30 units and reach about 40, so the stop at 20 comes from the limit.
  Hold("RightButtonCam", 180);
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_EQ(Camera().rightButtonCam->sprite(), Camera().disabledRightButtonCam);
  EXPECT_FLOAT_EQ(Camera().cam->transform().position().z, MoveCamera::kCameraDepth);
}

TEST_F(MoveCameraTest, WhileAPhotoIsTakenTheCameraIsNotClamped) {
  Open("Room5");
  engine::Transform& camera = Camera().cam->transform();
  // A depth other than the usual one, to show that the depth too is left alone while the photo is
  // taken.
  camera.SetPosition({0, 0, -4});
  GameManager::Current().estaTomandoFoto = true;
  Camera().MoverCamaraIzquierdaCustom(-30);
  runtime->Step();
  EXPECT_LT(camera.position().x, 0);
  EXPECT_FLOAT_EQ(camera.position().z, -4);
  // One frame after the flag clears, both the position and the depth are back in order.
  GameManager::Current().estaTomandoFoto = false;
  runtime->Step();
  EXPECT_FLOAT_EQ(camera.position().x, 0);
  EXPECT_FLOAT_EQ(camera.position().z, MoveCamera::kCameraDepth);
}

TEST_F(MoveCameraTest, ZoomMovesTowardItsSizeWithoutPassingIt) {
  Open("Room5");
  engine::Camera& camera = *Camera().cam.Get();
  // Four seconds of zooming. The size is checked on each frame, because an overshoot that later
  // settled would pass a check made only at the end.
  for (int i = 0; i < 240; ++i) {
    Camera().ZoomIN();
    runtime->Step();
    ASSERT_GE(camera.orthographicSize(), MoveCamera::kZoomedInSize);
  }
  EXPECT_NEAR(camera.orthographicSize(), MoveCamera::kZoomedInSize, 0.01f);
  for (int i = 0; i < 240; ++i) {
    Camera().ZoomOUT();
    runtime->Step();
    ASSERT_LE(camera.orthographicSize(), MoveCamera::kZoomedOutSize);
  }
  EXPECT_NEAR(camera.orthographicSize(), MoveCamera::kZoomedOutSize, 0.01f);
  // Zooming out also brings the camera back to the middle height, from which the downward move
  // below starts.
  EXPECT_NEAR(camera.transform().position().y, 0, 0.01f);
  // Four seconds is long enough to settle at the lowest height, so the check is on where the move
  // ends and not on its speed.
  for (int i = 0; i < 240; ++i) Camera().MoverCamaraAbajo(), runtime->Step();
  EXPECT_NEAR(camera.transform().position().y, -1.7f, 0.01f);
}

}  // namespace
}  // namespace game
