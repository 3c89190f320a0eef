// Component and Behaviour members that reach the object and the runtime.
#include "engine/core/component.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Who the log names for a field that does not fit: "SpriteRenderer on \"Lamp\"". A template names the
// kind in "type"; the object's name says which of many it is.
std::string FieldOwner(const nlohmann::json& fields, const GameObject* object) {
  const nlohmann::json* type = nullptr;
  if (fields.is_object()) {
    if (auto it = fields.find("type"); it != fields.end() && it->is_string()) type = &*it;
  }
  std::string owner = type ? type->get<std::string>() : "a component";
  if (object) owner += " on \"" + object->name() + "\"";
  return owner;
}

}  // namespace

Transform& Component::transform() const {
  return object_->transform();
}
const std::string& Component::name() const {
  return object_->name();
}
bool Component::CompareTag(std::string_view tag) const {
  return object_->CompareTag(tag);
}
void Component::ReadFields(const nlohmann::json& fields) {
  FieldReader reader(fields, FieldOwner(fields, object_));
  VisitFields(reader);
}
void Component::VisitFields(FieldVisitor& visit) {
  visit("enabled", enabled_);
}
void Component::RemapReferences(const CloneMap&) {}
Runtime* Component::runtime() const {
  return object_ ? object_->runtime() : nullptr;
}

Behaviour::~Behaviour() {
  if (runtime()) runtime()->tasks().StopAll(this);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (runtime()) runtime()->OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && IsAlive();
}

TaskHandle Behaviour::StartCoroutine(Task task) {
  return StartCoroutine(std::string(), std::move(task));
}

TaskHandle Behaviour::StartCoroutine(std::string name, Task task) {
  if (!runtime() || !IsAlive()) {
    Log::Error("a task cannot start on a behaviour outside a live scene");
    return {};
  }
  if (!object_->activeInHierarchy()) {
    Log::Warning("a task cannot start: object \"" + object_->name() + "\" is inactive");
    return {};
  }
  return runtime()->tasks().Start(this, std::move(name), std::move(task));
}

void Behaviour::StopCoroutine(const TaskHandle& handle) {
  if (runtime()) runtime()->tasks().Stop(handle);
}

void Behaviour::StopCoroutine(std::string_view name) {
  if (runtime()) runtime()->tasks().StopNamed(this, name);
}

void Behaviour::StopAllCoroutines() {
  if (runtime()) runtime()->tasks().StopAll(this);
}

void Behaviour::Invoke(std::function<void()> call, float delay) {
  if (!runtime()) return;
  runtime()->tasks().AddTimer(
      this, Token(), [this] { return isActiveAndEnabled(); }, std::move(call), delay);
}

void Behaviour::InvokeRepeating(std::function<void()> call, float firstDelay, float period) {
  if (!runtime()) return;
  runtime()->tasks().AddTimer(
      this, Token(), [this] { return isActiveAndEnabled(); }, std::move(call), firstDelay,
      std::max(0.0f, period));
}

void Behaviour::CancelInvoke() {
  if (runtime()) runtime()->tasks().CancelTimers(this);
}

}  // namespace engine
