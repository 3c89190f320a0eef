// The account side of a house scene's canvas: the settings window and its log-out panel, the backup
// panel, the connection-error panel, the saving tip, the upload indicator and their managers.
#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DataInicialization;
class GetGifts;

struct AccountPanelLinks {
  DataInicialization& data;
  GetGifts& gifts;
  // The house rooms' save of the pet's outfit and the inventories without the room capture.
  std::function<void()> guardaInventariosMascota;
};

// Adds the managers to `managers` and the panels to the canvas; the canvas's "SettingsButton" opens
// the settings window.
void BuildAccountPanels(engine::Transform& canvas, engine::GameObject& managers,
                        const AccountPanelLinks& links);

// The saving tip's canvas, as the core makes it once per run.
engine::GameObject& BuildSavingTip(engine::Transform& canvas);

}  // namespace game
