// The properties clips may animate, by name, so clips name values instead of component types:
//   "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z"   numbers
//   "active"                                                              the object's own active flag
//   "SpriteRenderer.sprite"                                               a picture by resource path
//   "SpriteRenderer.color", "SpriteRenderer.color.r|g|b|a"               colour, or one channel
//   "<Component>.enabled"                                                 any component by class name
// Games add their own with Register.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class GameObject;
class Sprite;

struct AnimatedValue {
  enum class Kind { kNumber, kFlag, kSprite, kColor };
  Kind kind = Kind::kNumber;
  float number = 0;
  bool flag = false;
  std::shared_ptr<Sprite> sprite;
  Color color;
};

struct AnimatedProperty {
  AnimatedValue::Kind kind = AnimatedValue::Kind::kNumber;
  // Writes the value; false when the object lacks what the property needs.
  std::function<bool(GameObject&, const AnimatedValue&)> set;
  // Reads the present value (numbers and colours blend from it).
  std::function<AnimatedValue(GameObject&)> get;
};

class AnimatedProperties {
 public:
  // None for an unknown name.
  static const AnimatedProperty* Find(std::string_view name);
  static void Register(std::string name, AnimatedProperty property);
};

}  // namespace engine
