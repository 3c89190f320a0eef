// The code window of the house scenes and its button in the settings window.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UserSettings;

// The window carries its Redeemer; the settings window's "RedeemButton" closes the settings and opens it.
engine::GameObject& BuildRedeemWindow(engine::Transform& canvas, engine::GameObject& settingsWindow,
                                      UserSettings& settings);

}  // namespace game
