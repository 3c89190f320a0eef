// The pieces of the custom chest panel in a house scene's canvas: the panel with its slot grid, name
// field and buttons, the open button over a selected chest, the error box, the sell button and the sale
// confirmation, and the sparkle a chest shows when it takes an item.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/items/inventory/slot_painting.h"

namespace engine {
class Scene;
}

namespace game {

class CustomLootBox;
class DataValues;
class GetGifts;

// Builds the panel (hidden) and the chest's scene pieces, and fills the panel manager's fields.
CustomLootBox& BuildChestPanel(engine::Scene& scene, engine::Transform& canvas, engine::GameObject& managers,
                               DataValues& values);

// The sell button, as the panel makes it the first time it opens ("Text", "TMPTextGC", "TMPTextGCS").
engine::GameObject& MakeChestSellButton(engine::Transform& panel);

// What the sale confirmation asks: one unit of the item for its price.
struct ChestSaleQuestion {
  std::string itemName;
  int coins = 0;
};
// "¿Do you want to sell 1 <item> for <coins> coins?" in the player's language, with its colours.
std::string ChestSaleText(const ChestSaleQuestion& question);
// The confirmation "SellConfirmPanel" over the panel: the chosen picture, the question, "Confirma" and
// "Cancela".
engine::GameObject& MakeChestSaleConfirmation(engine::Transform& panel, const ChestSaleQuestion& question,
                                              const std::shared_ptr<engine::Sprite>& picture,
                                              std::function<void()> confirm, std::function<void()> cancel);

// The slot kind of one of the scene's slot templates.
SlotKind ChestSlotKind(const DataValues& values, const engine::GameObject* shape);
// Puts the panel's slots in rows, in child order, leaving out the ones about to go.
void LayOutChestSlots(engine::Transform& container);

}  // namespace game
