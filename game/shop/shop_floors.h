// The 25 shop floors: each floor scene with its layout name, the data table that holds its layout, its
// shop and the lift button that leads to it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/items/catalogue/data_tables.h"

namespace game {

// The shops the floors belong to; a shop's floors share its keeper and its lift panel.
enum class ShopKind { kClothes, kFurniture, kDiy, kToys, kGarden, kFood, kMagic, kBank };

struct ShopFloor {
  std::string_view scene;   // "Furniture3rd"
  std::string_view layout;  // `tiendaACargar`: "furniture3"
  std::string DataTables::*config;
  ShopKind shop;
  std::string_view liftOperation;  // "GoToFurniture3rd"; empty for the bank, which only the city opens
  bool mystery = false;            // the mystery ambience instead of the shop's
};

// In the order of the layout table.
std::span<const ShopFloor> ShopFloors();
const ShopFloor* FloorOfScene(std::string_view scene);
// Exact, case-sensitive comparison, as the floor picks its layout.
const ShopFloor* FloorOfLayout(std::string_view layout);
const ShopFloor* FloorOfLiftOperation(std::string_view operation);

}  // namespace game
