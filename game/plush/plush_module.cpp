// The plush makers: the pony and the bunny, the managers "pony" and "bunny" of the house scenes.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Pony>("Pony");
  registry.Register<Bunny>("Bunny");
}

void RegisterManagers() {
  Pony::Register();
  Bunny::Register();
}

}  // namespace

const GameModule& PlushModule() {
  static constexpr GameModule module{
      .folder = "plush", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
