// The code window opened from the settings window: the player types a code and presses the redeem
// button; 2 s later the code goes to the server under the player's name. The reply is not read: a code
// pays nothing, and the reward panel follows the window's own buttons.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "engine/ui/text.h"

namespace game {

class Redeemer : public engine::Behaviour {
 public:
  static constexpr float kSendDelaySeconds = 2;

  Redeemer();
  void OnEnable() override;

  engine::Ref<engine::Text> textoSuperior, textoInferior, textoReward, textoCanjear;
  engine::Ref<engine::GameObject> rewardImg;
  std::shared_ptr<engine::Sprite> imagenRandom;
  engine::Ref<engine::GameObject> panelReward;
  std::string redeemURL;
  // None until the code field first hands a text over.
  std::optional<std::string> codigo;

  void GetCodigo(const std::string& code);
  void InicializaCanjeo();
  engine::Task Canjear(std::string username, std::string code);
  void PanelStatus(bool shown);
};

}  // namespace game
