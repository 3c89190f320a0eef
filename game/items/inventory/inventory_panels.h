// The bag, closet and pantry panels of a house scene's canvas, with their slot templates, built in one
// call by any house scene; the panels start hidden (the inventory modes show them).
#pragma once

#include "engine/core/game_object.h"

namespace game {

class DataValues;
class Inventario;

struct InventoryPanels {
  engine::GameObject& bag;      // "Inventory Panel"
  engine::GameObject& closet;   // "Closet Inventory Panel"
  engine::GameObject& pantry;   // "Food Inventory Panel"
  engine::GameObject& warning;  // "PanelAdvertencia"
};

// Builds the panels under `canvas`, hands their slot containers and search bars to `inventario`, the
// slot templates and slot pictures to `values`, and binds the tags, search fields, folds and the sort.
InventoryPanels BuildInventoryPanels(engine::Transform& canvas, Inventario& inventario, DataValues& values);

}  // namespace game
