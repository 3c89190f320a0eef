// Making the companion creature from its template.
#include "game/pet/wearables/companion_creature.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/creatures.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {

void MakeCompanionCreature(engine::GameObject& figure, const CompanionAnimal& companion,
                           const std::string& inventoryFolder) {
  GameManager& game = GameManager::Current();
  if (game.companionAnimal) return;
  const auto creature = ItemAssetSource().Template(inventoryFolder, companion.Creatura);
  if (!creature) {
    engine::Log::Warning("the companion creature \"" + companion.Creatura + "\" has no template");
    return;
  }
  const engine::Vector3 at = figure.transform().position() + engine::Vector3{2, 2, 0};
  engine::GameObject& made =
      engine::Runtime::Current()->Instantiate(creature->root(), at, engine::Quaternion{});
  game.companionAnimal = &made;
  if (auto* behaviour = made.GetComponent<CreatureBehaviour>()) behaviour->mascota = &figure;
}

}  // namespace game
