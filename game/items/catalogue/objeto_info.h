// The component every item template carries on its root: catalogue number, shop data and editor switches.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace game {

// The inventory an item belongs to, as `ObjetoInfo.inventoryType` holds it.
inline constexpr int kBagInventory = 1, kClosetInventory = 2, kPantryInventory = 3;

class ObjetoInfo : public engine::Behaviour {
 public:
  int ID = 0;
  std::string nombre;
  int costo = 0;
  bool moneda = false;  // true: priced in star coins
  std::string itemType;
  int medidaIconoCompraX = 0;
  int medidaIconoCompraY = 0;
  int valorHambre = 0;
  bool objetoDePared = false;
  std::shared_ptr<engine::Sprite> spriteItem;
  int inventoryType = 0;  // kBagInventory, kClosetInventory or kPantryInventory
  bool canBeLayered = false;
  bool canBeScaled = false;

  void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace game
