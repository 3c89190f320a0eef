/*
 * Passes a dye's colours to the shared InsertionState in GameManager while the dye is dragged over
 * a wig's dye area. Start turns the hex texts into colours, which OverArea then publishes with the
 * wig and the dye itself. The exit callback withdraws all of it, so the entry holds just while the
 * overlap lasts.
 */
#include "game/house/editor/wig_dye.h"

#include <nlohmann/json.hpp>

#include "engine/physics/collider_2d.h"
#include "engine/text/color_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"

namespace game {
namespace {

bool RoomItemMoverDragging() {
  ScriptManager* registry = SceneRegistry();
  DragDropScript* mover = registry ? registry->dragDropScript.Get() : nullptr;
  return mover && mover->isMouseDragging;
}

}  // namespace

void WigDye::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("tagAreaTinte", tagAreaTinte);
  visit("coloresHex", coloresHex);
}

void WigDye::Start() {
  // A text that is no colour leaves that part's colour as it was.
  for (std::size_t k = 0; k < colores.size() && k < coloresHex.size() && k < 9; ++k) {
    if (auto colour = engine::text::ParseHtmlColor(coloresHex[k])) colores[k] = colour->ToColor();
  }
}

void WigDye::OverArea(engine::Collider2D& other) {
  // Runs on every enter and stay callback, so repeated calls write the same values again.
  if (!enabled() || !other.CompareTag(tagAreaTinte) || !RoomItemMoverDragging()) return;
  engine::Transform* wig = other.transform().parent();
  if (!wig) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.wigDyeOverArea = true;
  insertion.colorsToSet = colores;
  insertion.wigToModify = &wig->gameObject();
  insertion.wigDyeToDestroy = &gameObject();
}

void WigDye::OnTriggerExit2D(engine::Collider2D& /*other*/) {
  // The tag is not tested here: leaving another collider clears the entry too, and the next stay
  // callback over the dye area writes it again.
  if (!enabled() || !RoomItemMoverDragging()) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.wigDyeOverArea = false;
  insertion.colorsToSet.reset();
  insertion.wigToModify = nullptr;
  insertion.wigDyeToDestroy = nullptr;
}

}  // namespace game
