// The order the game's start depends on: input before the UI events that read it; services that join
// on first use installed up front; drawing last.
#include "game/registry/game_start.h"

#include "engine/anim/anim_components.h"
#include "engine/anim/animator_runner.h"
#include "engine/anim/particle_runner.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_components.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/loader_scenes.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/registry/scene_list.h"

namespace game {

void StartServices(engine::Settings settings, const std::filesystem::path& dataRoot) {
  GameSettings::Set(std::move(settings));
  GameServices::Start(dataRoot);
}

void StopServices() {
  GameServices::Stop();
}

void ResetRunState() {
  GameManager::Current().Reset();
  Lenguajes::Reset();
  CurrentLanguage::Reset();
  ItemDB::ResetRun();
  DataTables::Reset();
  Inventario::ResetRun();
  Inicializador::enPruebas = false;
}

engine::InputSystem& InstallGame(engine::Runtime& runtime, std::unique_ptr<engine::RenderBackend> backend) {
  auto& input = runtime.AddSystem<engine::InputSystem>(runtime);
  runtime.AddSystem<engine::EventSystem>(runtime, input);
  engine::PhysicsSystem::Install(runtime);
  engine::AnimatorRunner::Install(runtime);
  engine::ParticleRunner::Install(runtime);
  engine::AudioSystem::Install(runtime);
  InstallGameSystems(runtime);
  if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
  runtime.AddSystem<engine::RenderSystem>(std::move(backend));
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterAudioComponents();
  engine::RegisterAnimComponents();
  RegisterGameScenes(runtime);
  return input;
}

}  // namespace game
