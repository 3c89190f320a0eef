// A room with the player's living pet at full size, entered as a player does after a fresh start, with
// taps at world points and time run in seconds.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/look/pet_stage.h"
#include "game/registry/game_start.h"
#include "tests/game/fake_house.h"
#include "tests/support/source_files.h"

namespace game::testing {

// Builds a whole game around one pet: SetUp starts the services, Enter creates the runtime and
// loads the room, and TearDown takes both apart. Enter or Greet must come before taps, RunSeconds
// and the accessors, since runtime_, input_ and house_ are empty until then and are dereferenced
// without a null test. Game time moves when a test runs frames, so a wait is a number of frames.
class LivingPetRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's files; a folder
    // left behind under the same id is removed first.
    root_ = std::filesystem::temp_directory_path() / ("pethouse-life-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
  }
  void TearDown() override {
    // The runtime goes first so that the scene's objects are destroyed while the services still
    // run, and the folder goes after the services have stopped.
    runtime_.reset();
    StopServices();
    std::filesystem::remove_all(root_);
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
    ResetRunState();
  }

  // Enters the room; after a fresh entry the pet greets and is armed 3 s later.
  void Enter(bool freshEntry = true, std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    // Set before the scene loads, because the pet created there greets or not depending on this
    // flag.
    GameManager::Current().nuevoIngreso = freshEntry;
    runtime_ = std::make_unique<engine::Runtime>();
    input_ = &InstallGame(*runtime_, std::move(backend));
    runtime_->RegisterScene("LivingPetRoom", [this](engine::Scene& scene) {
      ui::MakeCamera(scene);
      house_ = &FakeHouse::Build(scene);
      MakeRoomBackdrop(scene, "Backgrounds/Room");
      MakeSavedPet(scene, 0, -0.6f);
      MakeRoomBounds(scene, {0, -2.3f}, 4.5f);
    });
    runtime_->LoadScene("LivingPetRoom");
    runtime_->RunFrames(1);
    // No wandering unless a test asks for it.
    Controller().randomRange = [](int low, int) { return low; };
  }
  // Runs 3.2 s, just past the 3 s after which the pet is armed, so the test begins with a pet that
  // reacts to taps.
  void Greet() {
    Enter();
    RunSeconds(3.2f);
  }

  // Counts 60 frames to the second and adds a half to round to the nearest frame: 3.2 s gives 192
  // frames.
  void RunSeconds(float seconds) { runtime_->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Press and release fall in separate frames, so a tap takes two, and a test that measures
  // movement has to count the second one.
  void TapAt(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    input_->Inject([s](engine::InputState& state) { state.PointerDown(0, {s.x, s.y}); });
    runtime_->Step();
    input_->Inject([s](engine::InputState& state) { state.PointerUp(0, {s.x, s.y}); });
    runtime_->Step();
  }

  engine::GameObject& Pet() { return *runtime_->FindWithTag("Mascota"); }
  // The room's house services and data, as the pet reaches them.
  FakeHouse& House() { return *house_.Get(); }
  DataInicialization& Needs() { return House().Data(); }
  float PetX() { return Pet().transform().position().x; }
  InteractuablePetController& Controller() { return *Pet().GetComponent<InteractuablePetController>(); }
  PetAnimationsManager& Driver() { return *Pet().GetComponent<PetAnimationsManager>(); }
  engine::Animator& Machine() { return *Pet().GetComponent<engine::Animator>(); }
  std::string BodyState() { return Machine().GetCurrentAnimatorStateInfo(0).name; }

  std::filesystem::path root_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::InputSystem* input_ = nullptr;
  engine::Ref<FakeHouse> house_;
};

}  // namespace game::testing
