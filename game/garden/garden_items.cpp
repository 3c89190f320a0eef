/*
 * Exposes the ids on seed and tree templates to the field visitor and reads them back from a
 * catalogue item. GardenHarvest goes from a plot's treeID through BonsaiOf to the item it lays
 * down.
 */
#include "game/garden/garden_items.h"

#include "engine/core/game_object.h"
#include "game/items/catalogue/item.h"

namespace game {

void TreeSeed::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("treeID", treeID);
  visit("tipoDePlanta", tipoDePlanta);
}

void BonsaiID::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("bonsaiID", bonsaiID);
  visit("semillaID", semillaID);
}

// Accepts null, so a failed catalogue lookup can be passed straight in.
const TreeSeed* SeedOf(const Item* item) {
  const engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  return root ? root->GetComponent<TreeSeed>() : nullptr;
}

const BonsaiID* BonsaiOf(const Item* item) {
  const engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  return root ? root->GetComponent<BonsaiID>() : nullptr;
}

}  // namespace game
