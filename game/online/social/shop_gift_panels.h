// The shop floors' gift panels: the friend panel with its blocker and send button, the message panel,
// the sending indicator, the error panel and the notification box.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Adds `ShopFriends` to `managers` beside its `ShopGifting`, and the panels to the canvas.
void BuildShopGiftPanels(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
