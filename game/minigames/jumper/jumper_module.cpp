// The endless jumper: its menu "CS_StartMenu", reached from the city through the loading scene, and its
// game scene.
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_menus.h"
#include "game/minigames/jumper/zlp_player.h"

namespace game {
namespace {

using namespace Zintaloop;

// Pairs component types with names given as text, which here equal the class names without their
// namespace. The names are plain strings, so renaming a class leaves them as they are, and
// whatever looks a component up by name depends on this exact spelling.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<ZLPGameController>("ZLPGameController");
  registry.Register<ZLPPlayer>("ZLPPlayer");
  registry.Register<ZLPColumn>("ZLPColumn");
  registry.Register<ColumnSway>("ColumnSway");
  registry.Register<ZLPItem>("ZLPItem");
  registry.Register<ZLPPlayerSelection>("ZLPPlayerSelection");
  registry.Register<ZLPStatistics>("ZLPStatistics");
  registry.Register<ZLPToggleSound>("ZLPToggleSound");
  registry.Register<ZLPLoadLevel>("ZLPLoadLevel");
  registry.Register<ZLPButtonFunction>("ZLPButtonFunction");
  registry.Register<ZLPPlaySound>("ZLPPlaySound");
  registry.Register<ZLPRandomSpriteColor>("ZLPRandomSpriteColor");
  registry.Register<ZLPRandomizeAnimation>("ZLPRandomizeAnimation");
  registry.Register<ZLPTextByPlatform>("ZLPTextByPlatform");
  registry.Register<ZLPGlobalMusic>("ZLPGlobalMusic");
}

// Hands over the builders as functions; neither scene is built by this call. The names are
// string_view constants, hence the conversion to std::string.
void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(kStartMenu), BuildStartMenu);
  runtime.RegisterScene(std::string(kGameScene), BuildGameScene);
}

}  // namespace

// The description is a static constant, so the returned reference stays valid after the call. It
// only points at the two register functions above; asking for the module runs neither of them.
const GameModule& JumperModule() {
  static constexpr GameModule module{.folder = "minigames/jumper",
                                     .registerComponents = RegisterComponents,
                                     .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
