/*
 * Keeps one read-only table of floors and answers lookups by scene name, layout name or lift
 * operation. The three lookups share a single template that takes the column as a pointer to
 * member and scans the rows from the top, so they treat empty and unknown keys alike. Results
 * point into the table itself, which lives as long as the program; callers may keep them and never
 * free them.
 */
#include "game/shop/shop_floors.h"

#include <array>

#include "game/core/scenes/scene_names.h"

namespace game {
namespace {

using D = DataTables;
using K = ShopKind;

// clang-format off
constexpr std::array<ShopFloor, 25> kFloors = {{
    {scenes::kClothes,      "clothes",    &D::clothesShop_config,    K::kClothes,   "GoToClothes"},
    {scenes::kClothes2nd,   "clothes2",   &D::clothesShop2_config,   K::kClothes,   "GoToClothes2nd"},
    {scenes::kClothes3rd,   "clothes3",   &D::clothesShop3_config,   K::kClothes,   "GoToClothes3rd"},
    {scenes::kClothes4th,   "clothes4",   &D::clothesShop4_config,   K::kClothes,   "GoToClothes4th"},
    {scenes::kFurniture,    "furniture",  &D::furnitureShop_config,  K::kFurniture, "GoToFurniture"},
    {scenes::kFurniture2nd, "furniture2", &D::furnitureShop2_config, K::kFurniture, "GoToFurniture2nd"},
    {scenes::kFurniture3rd, "furniture3", &D::furnitureShop3_config, K::kFurniture, "GoToFurniture3rd"},
    {scenes::kFurniture4th, "furniture4", &D::furnitureShop4_config, K::kFurniture, "GoToFurniture4th"},
    {scenes::kDIY,          "diy",        &D::diyShop_config,        K::kDiy,       "GoToDIY"},
    {scenes::kDIY2nd,       "diy2",       &D::diyShop2_config,       K::kDiy,       "GoToDIY2nd"},
    {scenes::kDIY3rd,       "diy3",       &D::diyShop3_config,       K::kDiy,       "GoToDIY3rd"},
    {scenes::kDIY4th,       "diy4",       &D::diyShop4_config,       K::kDiy,       "GoToDIY4th"},
    {scenes::kToys,         "toys",       &D::toyShop_config,        K::kToys,      "GoToToys"},
    {scenes::kToys2nd,      "toys2",      &D::toyShop2_config,       K::kToys,      "GoToToys2nd"},
    {scenes::kToys3rd,      "toys3",      &D::toyShop3_config,       K::kToys,      "GoToToys3rd"},
    {scenes::kToys4th,      "toys4",      &D::toyShop4_config,       K::kToys,      "GoToToys4th"},
    {scenes::kGarden,       "garden",     &D::gardenShop_config,     K::kGarden,    "GoToGarden"},
    {scenes::kGarden2nd,    "garden2",    &D::gardenShop2_config,    K::kGarden,    "GoToGarden2nd"},
    {scenes::kGarden3rd,    "garden3",    &D::gardenShop3_config,    K::kGarden,    "GoToGarden3rd"},
    {scenes::kGarden4th,    "garden4",    &D::gardenShop4_config,    K::kGarden,    "GoToGarden4th"},
    {scenes::kFood,         "food",       &D::foodShop_config,       K::kFood,      "GoToFood"},
    {scenes::kFood2nd,      "food2",      &D::foodShop2_config,      K::kFood,      "GoToFood2nd"},
    {scenes::kMagic,        "magic",      &D::magicShop_config,      K::kMagic,     "GoToMagic",    true},
    {scenes::kMagic2nd,     "magic2",     &D::magicShop2_config,     K::kMagic,     "GoToMagic2nd", true},
    {scenes::kItemBankShop, "bank",       &D::ItemBankShop_config,   K::kBank,      ""},
}};
// clang-format on

template <class Field>
const ShopFloor* FindBy(Field field, std::string_view value) {
  // The bank's row has an empty lift operation, so without this check an empty operation would
  // match it and return the bank floor.
  if (value.empty()) return nullptr;
  // The first matching row wins, so a value must stay unique within its column. The layout
  // "furniture3" passes six rows and returns the seventh.
  for (const ShopFloor& floor : kFloors)
    if (floor.*field == value) return &floor;
  // An unknown key is an ordinary result, so callers must test for null before reading the floor.
  return nullptr;
}

}  // namespace

// The span only views the table, and its size follows the array when rows are added.
std::span<const ShopFloor> ShopFloors() {
  return kFloors;
}

const ShopFloor* FloorOfScene(std::string_view scene) {
  return FindBy(&ShopFloor::scene, scene);
}

const ShopFloor* FloorOfLayout(std::string_view layout) {
  return FindBy(&ShopFloor::layout, layout);
}

// The whole string must match, so "GoToMagic2nd" cannot stop at the earlier "GoToMagic" row.
const ShopFloor* FloorOfLiftOperation(std::string_view operation) {
  return FindBy(&ShopFloor::liftOperation, operation);
}

}  // namespace game
