// Controller data parsing and lookups.
#include "engine/anim/animator_controller.h"

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace engine {
namespace {

AnimatorParameterType ParameterType(const std::string& name) {
  if (name == "Float") return AnimatorParameterType::kFloat;
  if (name == "Int") return AnimatorParameterType::kInt;
  if (name == "Bool") return AnimatorParameterType::kBool;
  if (name == "Trigger") return AnimatorParameterType::kTrigger;
  throw AnimationError("unknown parameter type \"" + name + "\"");
}

AnimatorCondition::Mode ConditionMode(const std::string& name) {
  using Mode = AnimatorCondition::Mode;
  if (name == "If") return Mode::kIf;
  if (name == "IfNot") return Mode::kIfNot;
  if (name == "Greater") return Mode::kGreater;
  if (name == "Less") return Mode::kLess;
  if (name == "Equals") return Mode::kEquals;
  if (name == "NotEqual") return Mode::kNotEqual;
  throw AnimationError("unknown condition mode \"" + name + "\"");
}

// A value that is not an object takes the same error path, because find on it returns end(). The
// where text only serves the message, so callers pass whatever identifies the entry.
std::string Text(const nlohmann::json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) throw AnimationError(where + ": \"" + key + "\" is missing");
  return it->get<std::string>();
}

// An absent or null clip is valid and gives a state without one, whose length() then counts as 1.
// A string goes through the resource loader and an object is parsed in place; other kinds throw.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& state) {
  auto it = state.find("clip");
  if (it == state.end() || it->is_null()) return nullptr;
  if (it->is_object()) return AnimationClip::FromJson(*it);
  if (it->is_string()) return AnimationClip::Load(it->get<std::string>());  // a missing clip is logged
  throw AnimationError("a state's clip is neither a path nor a clip");
}

}  // namespace

// Names are not checked for duplicates, so the first match wins. The -1 for no match equals the
// "any state" marker of AnimatorTransition::from, so callers must tell the two apart themselves.
int AnimatorLayerData::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Names are resolved to indices while reading, which fixes the order: parameters before the layers
// that refer to them, and a layer's states before its default state and transitions. The indices
// stay valid only while those vectors keep their order.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data) {
  if (!data.is_object()) throw AnimationError("a controller is not an object");
  auto c = std::make_shared<AnimatorController>();
  for (const auto& p : data.value("parameters", nlohmann::json::array())) {
    AnimatorParameter parameter;
    parameter.name = Text(p, "name", "a parameter");
    parameter.type = ParameterType(Text(p, "type", "parameter \"" + parameter.name + "\""));
    const auto def = p.find("default");
    if (def != p.end())
      parameter.defaultValue = def->is_boolean() ? (def->get<bool>() ? 1.0f : 0.0f) : def->get<float>();
    c->parameters_.push_back(parameter);
  }
  const auto layers = data.find("layers");
  if (layers == data.end() || !layers->is_array() || layers->empty())
    throw AnimationError("a controller has no layers");
  for (const auto& l : *layers) {
    AnimatorLayerData layer;
    // layers_ holds just the finished layers here, so an unnamed first layer becomes "Layer 0". By
    // the same test the first layer's weight defaults to 1 and a later one's to 0, so extra layers
    // have to ask for influence.
    layer.name = l.value("name", "Layer " + std::to_string(c->layers_.size()));
    layer.weight = l.value("weight", c->layers_.empty() ? 1.0f : 0.0f);
    for (const auto& s : l.value("states", nlohmann::json::array())) {
      AnimatorStateData state;
      state.name = Text(s, "name", "a state of layer \"" + layer.name + "\"");
      state.clip = ReadClip(s);
      state.speed = s.value("speed", 1.0f);
      if (s.contains("speedParameter")) {
        state.speedParameter = c->FindParameter(Text(s, "speedParameter", state.name));
        if (state.speedParameter < 0)
          throw AnimationError("state \"" + state.name + "\": unknown speed parameter");
      }
      for (const auto& b : s.value("behaviours", nlohmann::json::array())) {
        // The whole object is kept as text, "type" included.
        state.behaviours.push_back({Text(b, "type", "a behaviour of \"" + state.name + "\""), b.dump()});
      }
      layer.states.push_back(std::move(state));
    }
    // With at least one state guaranteed, the defaultState of 0 is a valid index when the data
    // names none.
    if (layer.states.empty()) throw AnimationError("layer \"" + layer.name + "\" has no states");
    if (l.contains("defaultState")) {
      layer.defaultState = layer.FindState(Text(l, "defaultState", layer.name));
      if (layer.defaultState < 0) throw AnimationError("layer \"" + layer.name + "\": unknown default state");
    }
    for (const auto& t : l.value("transitions", nlohmann::json::array())) {
      AnimatorTransition transition;
      const std::string from = Text(t, "from", "a transition of \"" + layer.name + "\"");
      const std::string to = Text(t, "to", "a transition of \"" + layer.name + "\"");
      // "Any" is reserved as a source, so a state of that name cannot be picked out here. With
      // states Idle and Walk, "Any" -> "Walk" gives from -1 and to 1. A misspelt source also gives
      // -1, which is why the check below compares the text as well as the index.
      transition.from = from == "Any" ? -1 : layer.FindState(from);
      transition.to = layer.FindState(to);
      if ((from != "Any" && transition.from < 0) || transition.to < 0) {
        throw AnimationError("transition " + from + " -> " + to + ": unknown state");
      }
      transition.hasExitTime = t.value("hasExitTime", false);
      transition.exitTime = t.value("exitTime", 1.0f);
      transition.offset = t.value("offset", 0.0f);
      for (const auto& k : t.value("conditions", nlohmann::json::array())) {
        AnimatorCondition condition;
        const std::string name = Text(k, "parameter", "a condition of " + from + " -> " + to);
        condition.parameter = c->FindParameter(name);
        if (condition.parameter < 0) throw AnimationError("condition on unknown parameter \"" + name + "\"");
        // A condition without a mode reads as "If", while an unknown mode throws.
        condition.mode = ConditionMode(k.value("mode", std::string("If")));
        condition.threshold = k.value("threshold", 0.0f);
        transition.conditions.push_back(condition);
      }
      // Such a transition would have nothing to decide when it is taken, so it is rejected at load
      // time.
      if (transition.conditions.empty() && !transition.hasExitTime) {
        throw AnimationError("transition " + from + " -> " + to + " has neither conditions nor an exit time");
      }
      layer.transitions.push_back(std::move(transition));
    }
    // Appended last, since the name and weight defaults above count the layers already stored.
    c->layers_.push_back(std::move(layer));
  }
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path) {
  const auto data = assets::Resources::Load(path, assets::AssetKind::kText);
  if (!data) {
    Log::Warning("animator controller \"" + std::string(path) + "\" was not found");
    return nullptr;
  }
  // Catching std::exception covers the JSON library's parse and type errors along with
  // AnimationError, so one broken controller ends as a log line and a null result that callers
  // must check.
  try {
    return FromJson(engine::text::ParseKeyedJsonOrThrow(data->bytes));
  } catch (const std::exception& e) {
    Log::Error("animator controller \"" + std::string(path) + "\" is broken: " + e.what());
    return nullptr;
  }
}

}  // namespace engine
