// The friend panel of a house scene's canvas ("PanelAmigos"): its fields, buttons, pages and tiles, the
// tile every friend tile is copied from, and the dock's friend button that opens it.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Friends;
class Gifting;

// The hidden tile every friend tile is copied from: portrait, names, outline, mutual mark.
engine::GameObject& BuildFriendTilePrototype(engine::Transform& panel);
// Adds `Friends` to `managers` and the panel to the canvas; the gift parts of the panel go to `gifting`
// when the scene has one.
Friends& BuildFriendPanel(engine::Transform& canvas, engine::GameObject& managers, Gifting* gifting);
// An own room's call of a friend's pet: the outfit marker on `managers`, the call holder on the canvas's
// "callFriendButtonX", whose press opens the panel in call-friend mode.
void BuildFriendCall(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
