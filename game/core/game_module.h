// How a subsystem plugs into the game: its game/<subsystem>/<name>_module.cpp defines one GameModule
// (any hook may be left out) and game/registry/module_list.cpp declares and lists it. Its tests under
// tests/game/ are built and run with no further entry.
#pragma once

#include <string_view>

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

struct GameModule {
  // The subsystem's folder under game/ ("items", "pet/creator").
  std::string_view folder;
  // The component kinds that item templates, packages and scene records may name.
  void (*registerComponents)(engine::ComponentRegistry& registry) = nullptr;
  // Its manager types for the scene registry (ScriptManager::RegisterManager).
  void (*registerManagers)() = nullptr;
  // Its scenes, by their names in game/core/scenes/scene_names.h.
  void (*registerScenes)(engine::Runtime& runtime) = nullptr;
};

}  // namespace game
