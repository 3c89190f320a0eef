// A state machine as data: parameters, layers with states (clip, speed, behaviours) and transitions.
//
// {"parameters": [{"name": "MovingBody", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default":
// 1}],
//  "layers": [{"name": "Body", "weight": 1, "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Anim/PetIdle" | {...clip...}, "speed": 1, "speedParameter":
//    "Speed",
//                "behaviours": [{"type": "MovingBodyBehaviour", ...fields}]}],
//    "transitions": [{"from": "Idle" | "Any", "to": "Walk", "conditions": [{"parameter": "WalkingPet",
//                     "mode": "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual", "threshold": 0}],
//                     "hasExitTime": false, "exitTime": 0.9, "offset": 0}]}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { kFloat, kInt, kBool, kTrigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::kTrigger;
  float defaultValue = 0;  // numbers; bools as 0 or 1
};

struct AnimatorCondition {
  enum class Mode { kIf, kIfNot, kGreater, kLess, kEquals, kNotEqual };
  int parameter = -1;
  Mode mode = Mode::kIf;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float offset = 0;  // normalised time the new state starts at
};

struct AnimatorStateData {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  int speedParameter = -1;  // a float parameter multiplying the speed
  struct Behaviour {
    std::string type;
    std::string fields;  // JSON text, read by each instance
  };
  std::vector<Behaviour> behaviours;
  float length() const { return clip ? clip->length() : 1; }
};

struct AnimatorLayerData {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;
  int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  // Throws AnimationError naming what is wrong.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data);
  // A controller held as a text resource ("<path>.json"); none (logged) when missing or malformed.
  static std::shared_ptr<AnimatorController> Load(std::string_view path);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerData>& layers() const { return layers_; }
  int FindParameter(std::string_view name) const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerData> layers_;
};

}  // namespace engine
