// A clip: keyed values of named properties on objects below the animated one, over a length in seconds.
//
// {"name": "Blink", "length": 1, "loop": true, "curves": [
//    {"path": "PetFace/PetEyeLeft", "property": "SpriteRenderer.sprite", "keys": [[0, "Pet Parts/eye1"],
//    [0.5, "Pet Parts/eye2"]]},
//    {"path": "", "property": "localPosition.y", "keys": [[0, 0], [1, 0.3]]},
//    {"path": "PetShadow", "property": "active", "keys": [[0, false]]}]}
// Numbers and colours are linear between keys; flags and pictures hold until the next key.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animated_properties.h"

namespace engine {

struct AnimationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AnimationCurve {
  struct Key {
    float time = 0;
    AnimatedValue value;
  };
  std::string path;  // "" is the animated object itself
  std::string property;
  const AnimatedProperty* binding = nullptr;
  std::vector<Key> keys;  // by time

  AnimatedValue Sample(float time) const;
};

class AnimationClip {
 public:
  // Throws AnimationError naming what is wrong (unknown property, a key of the wrong kind, bad length).
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data);
  // A clip held as a text resource ("<path>.json"); none (logged) when missing or malformed.
  static std::shared_ptr<AnimationClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  // The clip's own time for a time in the state: wrapped when looping, else held at the end.
  float LocalTime(float stateTime) const;

 private:
  std::string name_;
  float length_ = 1;
  bool loop_ = true;
  std::vector<AnimationCurve> curves_;
};

}  // namespace engine
