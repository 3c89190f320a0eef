// The pet look loaders: the stylist scene's own loader.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/pet/loaders/leer_mascota_stylist.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LeerMascotaStylist>("LeerMascotaStylist");
}

}  // namespace

const GameModule& LoadersModule() {
  static constexpr GameModule module{.folder = "pet/loaders", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
