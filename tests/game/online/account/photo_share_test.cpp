// Photos as the player takes them: the photo button, the panel and a mode button, then the frames drawn. Each
// mode in room 1, with and without a called pet, writes the drawn frame as a PNG into the data folder, hands
// that file to the share stand-in and leaves the interface, the camera, the light and the pet as they were;
// a capture that fails restores too and shares nothing. The screen photo's framing follows the room and the
// exact screen size; a visited room keeps its camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/online/account/native_share.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/look/pet_figure.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/scoped_hooks.h"

namespace game {
namespace {

// What a photo must leave as it found it.
struct SceneState {
  // One flag for each entry of canvasRoomObjetosAOcultar, in that list's order; an empty entry
  // counts as hidden.
  std::vector<bool> interface;
  engine::Vector3 camera;
  float cameraSize = 0;
  bool light = false;
  engine::Vector3 lightScale, lightPlace;
  // False stands for switched off and for not found alike, so a scene without the object still
  // compares equal before and after.
  bool pet = false, controller = false, driver = false, machine = false;
  bool takingPhoto = false, panel = false;
  // Floats are compared exactly, so the camera and light must get their old values back, not
  // nearly equal ones. A field added to the struct joins the comparison by itself.
  bool operator==(const SceneState&) const = default;
};

// GoogleTest uses this to print both states when a comparison fails. It is found through the
// argument's type, so it has to stay in the same namespace as SceneState.
std::ostream& operator<<(std::ostream& out, const SceneState& s) {
  out << "interface";
  for (bool shown : s.interface) out << (shown ? " 1" : " 0");
  return out << "; camera " << s.camera.x << "," << s.camera.y << "," << s.camera.z << " size "
             << s.cameraSize << "; light " << s.light << " " << s.lightScale.x << "; pet " << s.pet
             << s.controller << s.driver << s.machine << "; photo " << s.takingPhoto << " panel " << s.panel;
}

class PhotoShare : public HouseFixture {
 protected:
  // The screen size is static and would carry over into the next test, so it is set back once the
  // fixture has been torn down.
  void TearDown() override {
    HouseFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }

  // The size is set before the start so that the backend and the scene begin with the same one.
  // Without pixels the runtime gets no backend, which is enough for tests that read only objects
  // and the camera. The share component is looked up anew after each opening, since a test may
  // open several scenes in turn.
  void OpenAt(std::string_view scene, int width, int height, bool pixels) {
    engine::Screen::SetSize(width, height);
    Start(pixels ? engine::SdlRenderBackend::Offscreen(width, height) : nullptr);
    Open(scene);
    WaitForFade();
    share_ = runtime->FindObjectOfType<NativeShare>();
    ASSERT_NE(share_, nullptr);
  }

  SceneState State() const {
    SceneState state;
    for (const auto& entry : share_->canvasRoomObjetosAOcultar)
      state.interface.push_back(entry && entry->activeSelf());
    const engine::Camera* camera = engine::Camera::main();
    state.camera = camera->transform().position();
    state.cameraSize = camera->orthographicSize();
    const engine::GameObject& light = *share_->LuzRoom;
    state.light = light.activeSelf();
    state.lightScale = light.transform().localScale();
    state.lightPlace = light.transform().localPosition();
    // A hidden pet is not found by its tag, so this flag records whether the pet is on show, not
    // merely whether it exists.
    engine::GameObject* pet = runtime->FindWithTag("Mascota");
    state.pet = pet != nullptr;
    if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
      state.controller = controller->enabled();
    if (auto* driver = runtime->FindObjectOfType<PetAnimationsManager>()) {
      state.driver = driver->enabled();
      state.machine = driver->MascotaAnimator && driver->MascotaAnimator->enabled();
    }
    state.takingPhoto = GameManager::Current().estaTomandoFoto;
    state.panel = share_->PanelFotografia->activeSelf();
    return state;
  }

  // Makes the figure directly instead of going through the call. The second check makes sure it
  // can be found by the tag PetFriend, and the visit panel is then shown by hand.
  void CallFriendPet() {
    ASSERT_NE(MakePetFigure("PetFriend", {1, -2.6f, 0}), nullptr);
    ASSERT_NE(runtime->FindWithTag("PetFriend"), nullptr);
    FindAny("PanelAccionesVisita")->SetActive(true);  // as the call shows it
  }

  // The photo button, then the mode's button; the frame is drawn and captured in the taps' last step.
  void TakePhoto(std::string_view mode) {
    Tap("PhotoButton");
    // Stops here if the panel did not open, so a failure points at the photo button and not at the
    // mode.
    ASSERT_TRUE(share_->PanelFotografia->activeSelf());
    Tap(mode);
  }
  // The share step's second, then the restore.
  void FinishShare() {
    // 1.1 goes just past the one-second wait, and the two frames after it give the restore time to
    // run before a test reads the state.
    PassTime(1.1);
    runtime->RunFrames(2);
  }
  // The name is the same for each photo, so a file's existence proves a new capture only if the
  // old file was removed first.
  std::filesystem::path Photo() const { return GameServices::Data().Root() / "wuzzleholmphoto.png"; }

  NativeShare* share_ = nullptr;
};

struct ModeCase {
  const char* button;
  bool calledPet;
};

TEST_F(PhotoShare, EachModeWritesThePhotoSharesItAndPutsTheRoomBack) {
  const ModeCase cases[] = {{"RetratoButton", false},       {"RetratoButton", true},
                            {"RetratoBlancoButton", false}, {"RetratoBlancoButton", true},
                            {"HabitacionButton", false},    {"HabitacionButton", true},
                            {"PantallaButton", false},      {"PantallaButton", true}};
  OpenAt("Room1", 1024, 600, true);
  const engine::testing::ScopedShareHandler standIn(nullptr);
  bool called = false;
  for (const ModeCase& mode : cases) {
    SCOPED_TRACE(std::string(mode.button) + (mode.calledPet ? " with a called pet" : ""));
    if (mode.calledPet && !called) CallFriendPet(), called = true;
    if (!mode.calledPet && called) continue;  // the cases without come first
    // With the old file and the old request gone, whatever is found below comes from this row.
    std::filesystem::remove(Photo());
    engine::ForgetShareRequests();
    // Taken before the photo button is tapped, so the closed panel is part of what has to come
    // back.
    const SceneState before = State();
    TakePhoto(mode.button);
    // Checked before the share step has had its second: the file must already be written when the
    // taps return.
    EXPECT_TRUE(std::filesystem::exists(Photo()));
    FinishShare();
    const std::optional<engine::ShareRequest> request = engine::LastShareRequest();
    // Fatal, because the lines below read through the optional.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->file, Photo());
    EXPECT_EQ(request->type, "image/png");
    EXPECT_EQ(request->chooserTitle, "Share photo");
    EXPECT_EQ(request->text, share_->ShareMessage);
    // A floor on the size, to catch an empty or stub file; it says nothing about what the picture
    // shows.
    EXPECT_GT(std::filesystem::file_size(Photo()), 1000u);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(share_->isProcessing);
  }
}

// No pixels are needed, since only the camera and the objects on show are read. The size 2.5 is
// half the 5 that the room's camera has at rest, so the portrait moves in close.
TEST_F(PhotoShare, ThePortraitFramesThePetAndMovesOverForACalledPet) {
  OpenAt("Room1", 1024, 600, false);
  const engine::Transform& pet = runtime->FindWithTag("Mascota")->transform();
  TakePhoto("RetratoButton");
  // Read after the tap, because the pet may have walked since the room opened. It is read again
  // for the second photo, as it can move between the two.
  float petX = pet.position().x;  // the pet stands still for the photo
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 2.5f);
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().x, petX);
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().y, -0.77f);
  EXPECT_TRUE(GameManager::Current().estaTomandoFoto);
  EXPECT_FALSE(FindAny("DockPanel")->activeSelf());
  EXPECT_TRUE(FindAny("FotoTag")->activeSelf());
  FinishShare();
  CallFriendPet();
  TakePhoto("RetratoButton");
  petX = pet.position().x;
  // With the called pet present, the camera stands 1.5 to the right of the pet instead of centred
  // on it.
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().x, petX + 1.5f);
  FinishShare();
}

TEST_F(PhotoShare, AFailingCaptureOrShareRestoresAndSharesNothingStale) {
  OpenAt("Room1", 1024, 600, false);  // headless: no pixels to capture
  const engine::testing::ScopedShareHandler standIn(nullptr);
  // An older file under the photo's own name is the trap: if the failed capture left it there, it
  // could be shared as if it were new.
  GameServices::Data().WriteText("wuzzleholmphoto.png", "an older photo");
  // Capturing has to begin before the photo is taken, or the message checked below would be
  // missed.
  engine::LogCapture log;
  const SceneState before = State();
  TakePhoto("PantallaButton");
  FinishShare();
  EXPECT_TRUE(log.Contains("photo not taken"));
  EXPECT_FALSE(engine::LastShareRequest());
  EXPECT_FALSE(std::filesystem::exists(Photo()));
  EXPECT_EQ(State(), before);
}

TEST_F(PhotoShare, ARefusedShareStillRestores) {
  OpenAt("Room1", 270, 480, true);
  // Returning false reports that the share was refused. The capture itself succeeds here because
  // the room opened with pixels, so this covers a failure after the file has been written.
  const engine::testing::ScopedShareHandler refusing([](const engine::ShareRequest&) { return false; });
  const SceneState before = State();
  TakePhoto("RetratoBlancoButton");
  FinishShare();
  EXPECT_TRUE(std::filesystem::exists(Photo()));  // the photo stays in the data folder
  EXPECT_EQ(State(), before);
}

// The light object is active while the room is dark, so it must vanish for the photo and then
// return with its old scale and place. The state is read once, before the loop, so a mode that
// leaves something changed fails in its own round.
TEST_F(PhotoShare, TheLightOfADarkRoomComesBackAsItWas) {
  OpenAt("Room1", 1024, 600, false);
  share_->LuzRoom->SetActive(true);  // the room's lights are off
  const SceneState before = State();
  for (const char* mode : {"PantallaButton", "RetratoButton", "RetratoBlancoButton"}) {
    SCOPED_TRACE(mode);
    TakePhoto(mode);
    EXPECT_FALSE(share_->LuzRoom->activeSelf());
    FinishShare();
    EXPECT_EQ(State(), before);
  }
  // The with-pet option hides the light too; leaving the panel puts it back.
  Tap("PhotoButton");
  Tap("ConPetButton");
  EXPECT_FALSE(share_->LuzRoom->activeSelf());
  // No photo is taken on this path, so the restore has to come from closing the panel and not from
  // the share step.
  Tap("CerrarFoto");
  EXPECT_EQ(State(), before);
}

// The option starts ticked, and a single tap clears it. While the photo is up the pet cannot be
// found by its tag, and the logo, backdrop and tape are on show; after the share step the pet is
// back, and the logo and tape are hidden.
TEST_F(PhotoShare, WithoutThePetOptionTheScreenPhotoHidesThePet) {
  OpenAt("Room1", 1024, 600, false);
  Tap("PhotoButton");
  EXPECT_TRUE(FindAny("ConPetCheck")->activeSelf());
  Tap("ConPetButton");
  EXPECT_FALSE(FindAny("ConPetCheck")->activeSelf());
  Tap("PantallaButton");
  EXPECT_FALSE(runtime->FindWithTag("Mascota"));
  EXPECT_TRUE(FindAny("HLogo")->activeSelf());
  EXPECT_TRUE(FindAny("FotoRetratoImg")->activeSelf());
  EXPECT_TRUE(FindAny("TapeWall")->activeSelf());
  FinishShare();
  EXPECT_TRUE(runtime->FindWithTag("Mascota"));
  EXPECT_FALSE(FindAny("HLogo")->activeSelf());
  EXPECT_FALSE(FindAny("TapeWall")->activeSelf());
}

// The x and size are the camera values expected while the photo is up. Its y and z are the same
// for all rows, so they are checked in the loop.
struct FramingCase {
  const char* scene;
  int width, height;
  float x, size;
};

TEST_F(PhotoShare, TheScreenPhotoFramesTheRoomByTheScreenSize) {
  // Both the room and the exact size count. At 2960x1440 Room20 has its own framing, 18.2 and
  // 21.6, but at 1000x500 it shares 10.07154 and 11.19 with Room1. The Igloo keeps x at 13.2 for
  // both of its sizes while its camera size grows from 11.61 to 15.44.
  const FramingCase cases[] = {
      {"Room20", 2960, 1440, 18.2f, 21.6f},     {"Room12", 2960, 1440, 10.07154f, 9.49f},
      {"Igloo", 1024, 600, 13.2f, 11.61f},      {"TreeHouse", 1280, 800, 10.5f, 11.3f},
      {"TreeHouse", 1920, 1080, 7.83f, 9.67f},  {"Room1", 1000, 500, 10.07154f, 11.19f},
      {"Room20", 1000, 500, 10.07154f, 11.19f}, {"Room1", 1024, 768, 10.07154f, 15.02f},
      {"Room20", 1024, 768, 18.2f, 30.5f},      {"Igloo", 1024, 768, 13.2f, 15.44f},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    OpenAt(c.scene, c.width, c.height, false);
    TakePhoto("PantallaButton");
    const engine::Camera& camera = *engine::Camera::main();
    EXPECT_FLOAT_EQ(camera.transform().position().x, c.x);
    EXPECT_FLOAT_EQ(camera.transform().position().y, -0.13f);
    EXPECT_FLOAT_EQ(camera.transform().position().z, 0);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), c.size);
    FinishShare();
    // The camera's size and depth at rest, read from the same camera: the photo puts it at z 0,
    // and the restore must take it back to -10.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera.transform().position().z, -10);
  }
}

TEST_F(PhotoShare, AVisitedRoomKeepsItsCamera) {
  // The visited save has to be in place before the room opens.
  DownloadVisitedSave(SmallVisitedSave());
  // At this size the framing table moves the camera in Room12 and Room20, so a visited room framed
  // the same way would be noticed.
  OpenAt("Room51", 2960, 1440, false);
  const engine::Vector3 before = engine::Camera::main()->transform().position();
  const float size = engine::Camera::main()->orthographicSize();
  TakePhoto("PantallaButton");
  EXPECT_EQ(engine::Camera::main()->transform().position(), before);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), size);
  FinishShare();
}

// The two numbers are the sorting orders expected of FotoRetratoImg and TapeWall.
struct BackdropCase {
  const char* scene;
  int backdrop, tape;
};

TEST_F(PhotoShare, TheBackdropPiecesTakeTheRoomsDrawingOrders) {
  // No single offset links the two. The tape is 11 above the backdrop in Room1 and 2 above it in
  // Room10, Room22, Lava and RainbowGarden, but 29 below it in RainbowHeaven.
  const BackdropCase cases[] = {{"Room1", -60, -49},           {"Room10", -82, -80},
                                {"Room22", -104, -102},        {"Lava", -61, -59},
                                {"RainbowHeaven", -151, -180}, {"RainbowGarden", -151, -149}};
  for (const BackdropCase& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenAt(c.scene, 540, 960, false);
    TakePhoto("PantallaButton");
    // Read while the photo is still up, before the share step puts the room back.
    EXPECT_EQ(share_->FotoRetratoImg->sortingOrder(), c.backdrop);
    EXPECT_EQ(share_->TapeWall->sortingOrder(), c.tape);
    FinishShare();
  }
}

}  // namespace
}  // namespace game
