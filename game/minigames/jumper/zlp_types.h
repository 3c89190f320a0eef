// The endless jumper's plain records: the landing bonus rows, the looping backgrounds, the timed
// power-ups, the messages an item sends when touched and the characters' unlock rows.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game::Zintaloop::Types {

struct LandingBonus {
  float landDistance = 0.5f;
  int bonusValue = 100;
};

struct LoopingBackground {
  engine::Ref<engine::GameObject> backgroundObject;
  float animationSpeed = 1;
  float animationOffset = 0;
};

struct Powerup {
  std::string startFunction = "SetScoreMultiplier";
  float startParamater = 2;
  float duration = 10;  // seconds of effect as set; from the scene start the time left
  float durationMax = 0;
  std::string endFunction = "SetScoreMultiplier";
  float endParamater = 1;
  engine::Ref<engine::GameObject> icon;
};

struct TouchFunction {
  std::string functionName = "ChangeScore";
  std::string targetTag = "GameController";
  float functionParameter = 100;
};

struct PlayerUnlock {
  engine::Ref<engine::GameObject> playerIcon;
  int tokensToUnlock = 5;
};

// Rows read from scene values: a field of the wrong type keeps the row's default.
LandingBonus ReadLandingBonus(const nlohmann::json& row);
Powerup ReadPowerup(const nlohmann::json& row);
TouchFunction ReadTouchFunction(const nlohmann::json& row);

}  // namespace game::Zintaloop::Types
