// The pet portraits: the friend slot's reader, the pet info window's card and its two portraits.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/pet/portraits/pet_book_reader.h"
#include "game/pet/portraits/pet_info_board.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"
#include "game/pet/portraits/ui_pet_info_pet_reader.h"

namespace game {
namespace {

// Ties each component class to the text name it is registered under. The name is a plain string,
// so renaming a class doesn't change it.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIFriendPetReader>("UIFriendPetReader");
  registry.Register<UIPetInfoPetReader>("UIPetInfoPetReader");
  registry.Register<PetInfoBoard>("PetInfoBoard");
  registry.Register<PetBookReader>("PetBookReader");
}

// Passes a pointer to the ScriptManager member along with its name, not a board, so no board needs
// to exist yet.
void RegisterManagers() {
  ScriptManager::RegisterManager("petInfoBoard", &ScriptManager::petInfoBoard);
}

}  // namespace

// The description is one constant object holding function pointers. Asking for it registers
// nothing, and the returned reference stays valid for the whole run.
const GameModule& PortraitsModule() {
  static constexpr GameModule module{.folder = "pet/portraits",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
