// Code a state of an animator runs when entered, on every update in it and when left; one instance per
// state per animator, made by type name from the controller's data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Animator;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // time in the state times its speed over the clip length; grows past 1
  float length = 1;          // seconds of the clip
  float speed = 1;
  bool loop = true;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
  }
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  // The move and inverse-kinematics hooks exist for behaviours that declare them; the engine has no root
  // motion or inverse kinematics, so it never calls them.
  virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  // The behaviour's fields from the controller data.
  virtual void ReadFields(const nlohmann::json& /*fields*/) {}
};

class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static StateBehaviourRegistry& Global();

  template <class T>
  void Register(std::string typeName) {
    factories_[std::move(typeName)] = [] { return std::make_unique<T>(); };
  }
  // None for an unknown name.
  std::unique_ptr<StateMachineBehaviour> Make(std::string_view typeName) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
