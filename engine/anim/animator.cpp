// The state machine's update: times, transitions, state callbacks and clip application.
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

#include "engine/anim/animator_runner.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::kFloat:
      return "float";
    case AnimatorParameterType::kInt:
      return "integer";
    case AnimatorParameterType::kBool:
      return "bool";
    default:
      return "trigger";
  }
}

}  // namespace

// The controller is shared, but state behaviours are held by unique_ptr and can't be copied, so
// Build makes new ones. The copy starts in the default states with the controller's layer weights,
// not where the source stands.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), values_(other.values_), speed_(other.speed_) {
  Build();
  // Build has just reset the parameters to their defaults, so the source's values are put back.
  // The sizes agree because both use the same controller.
  values_ = other.values_;
}

Animator::~Animator() = default;

// Null is accepted: Build then leaves no layers or values, and Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Build();
}

// ---- parameters ----

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  // Turns a name into an index into values_, or -1, which makes the setters do nothing and the
  // getters return false or 0.
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  // A trigger also passes as a bool, so SetBool and GetBool work on triggers. The reverse does not
  // hold: SetTrigger on a bool parameter is refused with the warning.
  const bool typeMatches =
      index >= 0 &&
      (controller_->parameters()[static_cast<std::size_t>(index)].type == type ||
       (type == AnimatorParameterType::kBool &&
        controller_->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::kTrigger));
  if (typeMatches) return index;
  // Said once per name: callers set parameters every frame.
  if (warned_.insert(std::string(name)).second) {
    // The object is checked because a parameter can be set before the component is attached to
    // one.
    Log::Warning("animator on \"" + (object_ ? gameObject().name() : std::string("?")) + "\" has no " +
                 TypeName(type) + " parameter \"" + std::string(name) + "\"");
  }
  return -1;
}

// The trigger stays at 1 until a transition uses it, ResetTrigger clears it, or the parameters are
// reset.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::kTrigger); i >= 0)
    values_[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::kTrigger); i >= 0)
    values_[static_cast<std::size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::kBool); i >= 0)
    values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::kBool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::kInt); i >= 0) {
    // All parameter types share one float array. Whole numbers are exact up to 16777216 (2^24);
    // beyond that neighbouring integers can read back the same.
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
  }
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::kInt);
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::kFloat); i >= 0)
    values_[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::kFloat);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

// ---- layers ----

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->layers().size(); ++i) {
    if (controller_->layers()[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning("animator on \"" + gameObject().name() + "\" has no layer " + std::to_string(layer));
    return 0;
  }
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning("animator on \"" + gameObject().name() + "\" has no layer " + std::to_string(layer));
    return;
  }
  // The weight of layer 0 is stored and read back like the others, but ApplyClips does not use it.
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- building and restarting ----

void Animator::Build() {
  // Everything made here runs parallel to the controller: values_ to its parameters, layers_ to
  // its layers, and behaviours to the states of a layer. The other methods index by that, so none
  // of these lists may skip an entry. Clearing warned_ lets the new controller give its own
  // warnings.
  layers_.clear();
  values_.clear();
  warned_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  for (const AnimatorLayerData& data : controller_->layers()) {
    LayerState layer;
    layer.weight = data.weight;
    for (const AnimatorStateData& state : data.states) {
      std::vector<std::unique_ptr<StateMachineBehaviour>> made;
      for (const auto& entry : state.behaviours) {
        // Each animator gets its own instances, so behaviours can keep data per object although
        // the controller is shared.
        auto behaviour = StateBehaviourRegistry::Global().Make(entry.type);
        if (!behaviour) {
          Log::Warning("state \"" + state.name + "\" names an unknown behaviour \"" + entry.type + "\"");
          // An unknown behaviour is left out and the state keeps its others.
          continue;
        }
        try {
          behaviour->ReadFields(engine::text::ParseKeyedJsonOrThrow(entry.fields));
        } catch (const std::exception& e) {
          // The behaviour is still added after bad fields, with whatever ReadFields had set before
          // it threw.
          Log::Error("behaviour \"" + entry.type + "\" of state \"" + state.name +
                     "\" has bad fields: " + e.what());
        }
        made.push_back(std::move(behaviour));
      }
      // Added even when empty, so that the index still equals the state's index.
      layer.behaviours.push_back(std::move(made));
    }
    layers_.push_back(std::move(layer));
  }
  RestartLayers();
}

// Leaves weights and parameters alone. No exit callbacks run here; the enter callbacks follow at
// the next Advance, because entered is false. A Play still waiting is dropped.
void Animator::RestartLayers() {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerState& layer = layers_[i];
    layer.state = controller_->layers()[i].defaultState;
    layer.time = 0;
    layer.entered = false;
    layer.pendingState = -1;
  }
}

// Unlike Build, this keeps the existing behaviour instances, so data they hold survives. Triggers
// that are set go back to their defaults with the other parameters.
void Animator::Rebind() {
  if (!controller_) return;
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = controller_->parameters()[i].defaultValue;
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].weight = controller_->layers()[i].weight;
  RestartLayers();
}

// Parameters, layer weights and a pending Play set before this call are lost, so set them after
// enabling.
void Animator::OnEnable() {
  // Shown again, the machine starts from the beginning.
  Rebind();
}

// ---- states ----

const AnimatorStateData& Animator::StateData(int layer, int state) const {
  // There is no range check: both indices must come from layers_ and the controller it was built
  // from.
  return controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

float Animator::StateSpeed(int layer, int state) const {
  const AnimatorStateData& data = StateData(layer, state);
  // A state may name a parameter that scales its speed. State speed 2, parameter 0.5 and animator
  // speed 1 give 1; a negative product runs the state's time backwards.
  const float multiplier =
      data.speedParameter >= 0 ? values_[static_cast<std::size_t>(data.speedParameter)] : 1;
  return data.speed * multiplier * speed_;
}

AnimatorStateInfo Animator::Info(int layer) const {
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  const AnimatorStateData& data = StateData(layer, l.state);
  AnimatorStateInfo info;
  info.name = data.name;
  info.length = data.length();
  info.speed = StateSpeed(layer, l.state);
  // A state without a clip counts as looping.
  info.loop = data.clip ? data.clip->loop() : true;
  // Not wrapped, so it also counts loops: 5 seconds in a clip of length 2 gives 2.5. Without a
  // length it stays 0, and an exit time above 0 is never reached.
  info.normalizedTime = info.length > 0 ? l.time / info.length : 0;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // A wrong layer gives default info without a warning, unlike the weight methods.
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) return;
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const int found = controller_->layers()[static_cast<std::size_t>(i)].FindState(state);
    if (found < 0) continue;
    // Only the request is noted here; Advance makes the switch. A callback can therefore call Play
    // without changing the state under the callbacks still to run. A second Play on the same layer
    // before then replaces the first.
    layers_[static_cast<std::size_t>(i)].pendingState = found;
    layers_[static_cast<std::size_t>(i)].pendingTime = normalizedTime;
    return;
  }
  // Also reached when the given layer does not exist.
  Log::Warning("animator on \"" + gameObject().name() + "\" has no state \"" + std::string(state) + "\"");
}

std::vector<StateMachineBehaviour*> Animator::BehavioursOf(std::string_view state, int layer) const {
  std::vector<StateMachineBehaviour*> found;
  if (!controller_) return found;
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const int s = controller_->layers()[static_cast<std::size_t>(i)].FindState(state);
    if (s < 0) continue;
    // The pointers stay owned by layers_ and die when a new controller is set, so callers must not
    // keep them beyond that.
    for (const auto& b : layers_[static_cast<std::size_t>(i)].behaviours[static_cast<std::size_t>(s)])
      found.push_back(b.get());
    // With layer -1, a layer that has the state but no behaviours on it does not end the search,
    // whereas Play stops at the first layer holding the state.
    if (!found.empty()) break;
  }
  return found;
}

// ---- transitions ----

bool Animator::Holds(const AnimatorCondition& c) const {
  // Bools and triggers are stored as 0 or 1, so kIf and kIfNot test against zero; they would also
  // work on numbers.
  const float v = values_[static_cast<std::size_t>(c.parameter)];
  using Mode = AnimatorCondition::Mode;
  switch (c.mode) {
    case Mode::kIf:
      return v != 0;
    case Mode::kIfNot:
      return v == 0;
    case Mode::kGreater:
      return v > c.threshold;
    case Mode::kLess:
      return v < c.threshold;
    case Mode::kEquals:
      // An exact comparison, suited to integers and to floats set to the very same value.
      return v == c.threshold;
    case Mode::kNotEqual:
      return v != c.threshold;
  }
  return false;
}

const AnimatorTransition* Animator::FindTransition(int layer) const {
  const auto& data = controller_->layers()[static_cast<std::size_t>(layer)];
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  const float normalized = Info(layer).normalizedTime;
  auto ready = [&](const AnimatorTransition& t) {
    // Normalised time keeps growing over loops, so exit time 0.75 on a clip of 2 seconds is met
    // from 1.5 seconds on, not once per loop.
    if (t.hasExitTime && normalized < t.exitTime) return false;
    // With no conditions all_of is true, so such a transition fires as soon as its exit time
    // allows, or at once if it has none.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); });
  };
  // Transitions from any state (from below 0) go first, and within each group the list order
  // decides. The current state is not excluded as a target, so one of these can enter the same
  // state again.
  for (const auto& t : data.transitions) {
    if (t.from < 0 && ready(t)) return &t;
  }
  for (const auto& t : data.transitions) {
    if (t.from == l.state && ready(t)) return &t;
  }
  return nullptr;
}

bool Animator::Call(int layer, Callback callback) {
  // A callback may destroy this animator. The Ref then turns false, which can be tested without
  // touching members.
  const Ref<Animator> self(this);
  // Taken once before the loop, so all behaviours of the state get the same figures even if one of
  // them changes a speed parameter.
  const AnimatorStateInfo info = Info(layer);
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  std::vector<StateMachineBehaviour*> targets;
  for (const auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) targets.push_back(b.get());
  for (StateMachineBehaviour* b : targets) {
    try {
      switch (callback) {
        case Callback::kEnter:
          b->OnStateEnter(*this, info, layer);
          break;
        case Callback::kUpdate:
          b->OnStateUpdate(*this, info, layer);
          break;
        case Callback::kExit:
          b->OnStateExit(*this, info, layer);
          break;
      }
    } catch (const std::exception& e) {
      // A behaviour that throws is logged and the rest still get their call.
      Log::Error("state behaviour of \"" + info.name + "\" failed: " + e.what());
    }
    // The self test must come first, since layers_ is a member and gone with the animator. The
    // size test catches a callback that set a controller with fewer layers, or none.
    if (!self || layers_.size() <= static_cast<std::size_t>(layer)) return false;
  }
  return true;
}

void Animator::SwitchState(int layer, int state, float normalizedTime) {
  // The exit callbacks run while l.state is still the old state, so they receive its info. If one
  // of them removes the animator or this layer, the switch is given up.
  if (!Call(layer, Callback::kExit)) return;
  // Fetched after the exit callbacks, because they can rebuild layers_ and leave an earlier
  // reference dangling.
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  // State and time are both set before the enter callbacks, whose info then shows the new state.
  // Normalised time 0.5 in a state of length 2 starts at 1 second; negative values start at 0.
  l.time = std::max(0.0f, normalizedTime) * StateData(layer, state).length();
  Call(layer, Callback::kEnter);
}

// ---- update ----

void Animator::Advance(float dt) {
  if (!controller_) return;
  const Ref<Animator> self(this);
  for (int i = 0; i < layerCount(); ++i) {
    LayerState& l = layers_[static_cast<std::size_t>(i)];
    if (!l.entered) {
      // Set before the callbacks run, so a Rebind made inside one can set it back to false and
      // have the layer enter again.
      l.entered = true;
      if (l.pendingState >= 0) {
        // A Play made before the first update replaces the default state, which then gets neither
        // enter nor exit callbacks.
        l.state = std::exchange(l.pendingState, -1);
        l.time = std::max(0.0f, l.pendingTime) * StateData(i, l.state).length();
      }
      if (!Call(i, Callback::kEnter)) return;
      // The entering update uses no dt and tests no transitions, so the clip is first shown at its
      // starting time.
      continue;
    }
    // The time is left unwrapped: the exit times need the full count, and LocalTime wraps it for
    // sampling.
    l.time += dt * StateSpeed(i, l.state);
    // Play goes before transitions, and since none is searched for, set triggers wait for a later
    // update.
    if (l.pendingState >= 0) {
      const int to = std::exchange(l.pendingState, -1);
      SwitchState(i, to, l.pendingTime);
    } else if (const AnimatorTransition* t = FindTransition(i)) {
      // The triggers the transition used are spent.
      for (const auto& c : t->conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorParameterType::kTrigger) {
          // Cleared before SwitchState, so a callback can set the same trigger again for the next
          // round. Layers further up in this update already see it as 0: one trigger moves only
          // the first layer that uses it.
          values_[static_cast<std::size_t>(c.parameter)] = 0;
        }
      }
      SwitchState(i, t->to, t->offset);
    } else {
      // The result can be ignored, as the test below covers an animator that went away.
      Call(i, Callback::kUpdate);
    }
    // Again self is tested before any member. If a callback disabled the animator or took its
    // controller, the remaining layers and the clips are left out for this update.
    if (!self || !isActiveAndEnabled() || layers_.empty()) return;
  }
  ApplyClips();
}

void Animator::ApplyClips() {
  using Kind = AnimatedValue::Kind;
  GameObject& owner = gameObject();
  for (int i = 0; i < layerCount(); ++i) {
    const LayerState& l = layers_[static_cast<std::size_t>(i)];
    // Layer 0 is the base the others blend onto, so it counts in full whatever weight was set.
    // Going upwards lets later layers write over earlier ones.
    const float weight = i == 0 ? 1 : l.weight;
    if (weight <= 0) continue;
    const AnimatorStateData& state = StateData(i, l.state);
    if (!state.clip) continue;
    const float t = state.clip->LocalTime(l.time);
    for (const AnimationCurve& curve : state.clip->curves()) {
      // The path is looked up at every update, so objects that are added or renamed later are
      // found. A curve whose object is missing is skipped quietly.
      Transform* target = curve.path.empty() ? &owner.transform() : owner.transform().Find(curve.path);
      if (!target || !target->gameObject().IsAlive()) continue;
      GameObject& go = target->gameObject();
      AnimatedValue value = curve.Sample(t);
      if (weight < 1 && (value.kind == Kind::kNumber || value.kind == Kind::kColor)) {
        // The present value includes what lower layers wrote moments ago. If layer 0 wrote 0 and
        // this layer samples 0.3 at weight 0.5, the result is 0.15. Flags and pictures can't be
        // mixed, so any weight above 0 writes them whole.
        const AnimatedValue now = curve.binding->get(go);
        value.number = now.number + (value.number - now.number) * weight;
        value.color = {now.color.r + (value.color.r - now.color.r) * weight,
                       now.color.g + (value.color.g - now.color.g) * weight,
                       now.color.b + (value.color.b - now.color.b) * weight,
                       now.color.a + (value.color.a - now.color.a) * weight};
      }
      // The result is ignored: an object without the needed component is simply not animated by
      // this curve.
      curve.binding->set(go, value);
    }
  }
}

// ---- data and lifecycle ----

void Animator::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("controller", [this](const nlohmann::json& value) {
    if (value.is_string()) {
      // A string is a resource path; any other JSON value is read as the controller itself.
      SetController(AnimatorController::Load(value.get<std::string>()));
      return true;
    }
    try {
      // If FromJson throws, SetController is not reached and the previous controller stays in use.
      SetController(AnimatorController::FromJson(value));
    } catch (const std::exception& e) {
      Log::Error(std::string("animator controller is broken: ") + e.what());
    }
    return true;  // a broken controller says why above
  });
  visit("speed", speed_);
}

void Animator::OnRegister() {
  // Registering with the runner is what gets this animator its updates. Without a runtime there is
  // nothing to join.
  if (runtime()) AnimatorRunner::Install(*runtime()).Add(*this);
}

void Animator::OnUnregister() {
  if (!runtime()) return;
  // Looks the runner up instead of calling Install, so leaving never sets one up, and a runner
  // that is already gone is no problem.
  if (auto* runner = runtime()->GetSystem<AnimatorRunner>()) runner->Remove(*this);
}

}  // namespace engine
