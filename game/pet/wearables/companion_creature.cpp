// Making the companion creature from its template.
#include "game/pet/wearables/companion_creature.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/creatures.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {

void MakeCompanionCreature(engine::GameObject& figure, const CompanionAnimal& companion,
                           const std::string& inventoryFolder) {
  GameManager& game = GameManager::Current();
  // Checked before anything is instantiated, so a second call while a creature is registered adds
  // no duplicate.
  if (game.companionAnimal) return;
  // A missing template leaves companionAnimal as it was, so a later call can try again.
  if (engine::GameObject* made = MakeCompanionBeside(figure, companion, inventoryFolder))
    game.companionAnimal = made;
}

engine::GameObject* MakeCompanionBeside(engine::GameObject& figure, const CompanionAnimal& companion,
                                        const std::string& inventoryFolder) {
  // The creature lives beside its accessory: in the same downloaded package, or in the resources.
  const auto creature = ItemDB::Catalogue().AssetSource().Template(inventoryFolder, companion.Creatura);
  if (!creature) {
    engine::Log::Warning("the companion creature \"" + companion.Creatura + "\" has no template");
    return nullptr;
  }
  // The offset is added to the world position: a figure at (5, 1, 0) gets its creature at (7, 3,
  // 0).
  const engine::Vector3 at = figure.transform().position() + engine::Vector3{2, 2, 0};
  engine::GameObject& made =
      engine::Runtime::Current()->Instantiate(creature->root(), at, engine::Quaternion{});
  // The creature learns here whom it belongs to. A template without a CreatureBehaviour is still
  // made and returned, just without that link.
  if (auto* behaviour = made.GetComponent<CreatureBehaviour>()) behaviour->mascota = &figure;
  return &made;
}

}  // namespace game
