/*
 * Tells the editor which tank a carried fish is over. The trigger callbacks write four fields of
 * the shared insertion state, the flag, the fish's number, the tank and the fish, and these are
 * set and cleared together. FishTank answers separately which place is free.
 */
#include "game/house/editor/fish.h"

#include <nlohmann/json.hpp>

#include "engine/physics/collider_2d.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/food.h"

namespace game {
namespace {

bool FoodMoverDragging() {
  ScriptManager* registry = SceneRegistry();
  DragDropFood* mover = registry ? registry->dragDropFoodScript.Get() : nullptr;
  return mover && mover->isMouseDragging;
}

// Child 1 is the second child, so a tank with fewer than two children has no places.
engine::Transform* Places(engine::GameObject& tank) {
  return tank.transform().childCount() > 1 ? tank.transform().GetChild(1) : nullptr;
}

}  // namespace

void Fish::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("tagAreaNado", tagAreaNado);
}

void Fish::Start() {
  foodScript = gameObject().GetComponent<Food>();
}

// Runs on entering and again while staying, so the note is renewed as long as the fish is carried
// over the area. Outside a food mover drag it does nothing.
void Fish::OverArea(engine::Collider2D& other) {
  if (!enabled() || !other.CompareTag(tagAreaNado) || !FoodMoverDragging()) return;
  engine::Transform* tank = other.transform().parent();
  if (!tank) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.fishOverFishArea = true;
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  // Without ObjetoInfo the number falls back to kNoItem, the same value that leaving the area
  // writes.
  insertion.fishOverFishAreaID = info ? info->ID : kNoItem;
  insertion.fishtankToModify = &tank->gameObject();
  insertion.fishToSetFishTank = &gameObject();
  if (Food* food = foodScript.Get()) food->SetEnabled(false);
}

// Leaving any trigger clears the note, whichever collider it was; if the fish is still over a
// swimming area, the next stay call sets it again. After the drag has ended the note is kept, so
// it can still be read once the fish is let go.
void Fish::OnTriggerExit2D(engine::Collider2D& /*other*/) {
  if (!enabled() || !FoodMoverDragging()) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.fishOverFishArea = false;
  insertion.fishOverFishAreaID = kNoItem;
  insertion.fishtankToModify = nullptr;
  insertion.fishToSetFishTank = nullptr;
}

engine::Transform* FishTank::FirstFreePlace() const {
  engine::Transform* places = Places(gameObject());
  if (!places) return nullptr;
  for (int i = 0; i < places->childCount(); ++i) {
    if (places->GetChild(i)->childCount() == 0) return places->GetChild(i);
  }
  return nullptr;
}

int FishTank::PlaceCount() const {
  engine::Transform* places = Places(gameObject());
  return places ? places->childCount() : 0;
}

}  // namespace game
