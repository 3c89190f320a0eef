// The order the game's start depends on: input before the UI events that read it; services that join
// on first use installed up front; drawing last; then what each module adds, in the module list's order.
#include "game/registry/game_start.h"

#include <cstdint>
#include <string>

#include "engine/anim/anim_components.h"
#include "engine/anim/animator_runner.h"
#include "engine/anim/particle_runner.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/process/process_state.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_components.h"
#include "game/core/scenes/main_title_state.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/core/state/run_state.h"
#include "game/registry/module_list.h"
#include "game/shop/local_ad_clip.h"

namespace game {

void StartServices(engine::Settings settings, const std::filesystem::path& dataRoot) {
  GameSettings::Set(std::move(settings));
  GameServices::Start(dataRoot);
}

void StopServices() {
  GameServices::Stop();
}

void ResetRunState() {
  RunState::Replace();
}

void ResetAsNewProcess() {
  ResetRunState();
  // One seed for every fresh start of a test, so its draws (the pet's walk among them) repeat whatever
  // ran before it; a real start draws its seed from the system or --seed.
  constexpr std::uint64_t kFreshStartSeed = 1;
  ResetRunRandom(kFreshStartSeed);
  engine::ResetProcessState();
}

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterRenderComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterAnimComponents(registry);
  for (const GameModule* module : GameModules()) {
    if (module->registerComponents) module->registerComponents(registry);
  }
}

void RegisterGameParts() {
  RegisterGameComponents(engine::ComponentRegistry::Global());
  for (const GameModule* module : GameModules()) {
    if (module->registerManagers) module->registerManagers();
  }
}

namespace {

void RegisterModules(engine::Runtime& runtime) {
  RegisterGameParts();
  for (const GameModule* module : GameModules()) {
    if (module->registerScenes) module->registerScenes(runtime);
  }
}

}  // namespace

engine::InputSystem& InstallGame(engine::Runtime& runtime, std::unique_ptr<engine::RenderBackend> backend) {
  auto& input = runtime.AddSystem<engine::InputSystem>(runtime);
  runtime.AddSystem<engine::EventSystem>(runtime, input);
  engine::PhysicsSystem::Install(runtime);
  engine::AnimatorRunner::Install(runtime);
  engine::ParticleRunner::Install(runtime).SeedParticles(RunRandom().Bits());
  engine::AudioSystem::Install(runtime);
  if (!runtime.GetSystem<ServicePolling>()) runtime.AddSystem<ServicePolling>();
  if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
  runtime.AddSystem<engine::RenderSystem>(std::move(backend));
  // No ad network here: the rewarded videos are the game's own local clip.
  InstallLocalAdClip();
  RegisterModules(runtime);
  return input;
}

}  // namespace game
