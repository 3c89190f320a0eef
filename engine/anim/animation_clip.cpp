// Clip data: parsing, key lookup and sampling.
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/picture_library.h"

namespace engine {
namespace {

using Kind = AnimatedValue::Kind;

// Converts one key's value to the kind its property takes. Only the field for that kind is filled;
// the rest keep their defaults. `where` opens the error text so that the faulty curve can be
// found.
AnimatedValue ReadValue(const nlohmann::json& v, Kind kind, const std::string& where) {
  AnimatedValue value;
  value.kind = kind;
  switch (kind) {
    case Kind::kNumber:
      if (!v.is_number()) throw AnimationError(where + ": a number is expected");
      value.number = v.get<float>();
      break;
    case Kind::kFlag:
      if (!v.is_boolean()) throw AnimationError(where + ": true or false is expected");
      value.flag = v.get<bool>();
      break;
    case Kind::kSprite:
      // Null is allowed and leaves the sprite pointer empty, so a key can take the picture away.
      if (!v.is_string() && !v.is_null()) throw AnimationError(where + ": a picture path is expected");
      if (v.is_string()) value.sprite = Pictures::SpriteOrPlaceholder(v.get<std::string>());
      break;
    case Kind::kColor:
      // The array test comes first, then the size, so the indexing below stays in range. Every
      // entry must be a number, even those after the fourth, which are not used.
      if (!v.is_array() || v.size() < 3 ||
          !std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); })) {
        throw AnimationError(where + ": a colour [r, g, b, a] is expected");
      }
      // Alpha may be left out: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
      value.color = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                     v.size() > 3 ? v[3].get<float>() : 1.0f};
      break;
  }
  return value;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

AnimatedValue AnimationCurve::Sample(float time) const {
  // A curve without keys yields a default value, the number 0.
  if (keys.empty()) return {};
  // Finds the first key strictly later than `time`, so a time exactly on a key belongs to that
  // key. This needs the keys sorted. Of several keys at one time, the last one counts.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Before the first key its value already holds; after the last key that one stays.
  if (after == keys.begin()) return keys.front().value;
  const Key& a = *(after - 1);
  if (after == keys.end()) return a.value;
  const Key& b = *after;
  if (a.value.kind != Kind::kNumber && a.value.kind != Kind::kColor) return a.value;
  const float span = b.time - a.time;
  // With keys [0, 0] and [1, 0.3], time 0.5 gives t = 0.5 and the number 0.15.
  const float t = span > 0 ? (time - a.time) / span : 1;
  // Starting from a copy keeps the kind. Number and colour are both blended without asking which
  // is in use, as the unused one is the same default in both keys.
  AnimatedValue v = a.value;
  v.number = Lerp(a.value.number, b.value.number, t);
  v.color = {Lerp(a.value.color.r, b.value.color.r, t), Lerp(a.value.color.g, b.value.color.g, t),
             Lerp(a.value.color.b, b.value.color.b, t), Lerp(a.value.color.a, b.value.color.a, t)};
  return v;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data) {
  if (!data.is_object()) throw AnimationError("a clip is not an object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = data.value("name", std::string());
  const auto length = data.find("length");
  // A missing length is fine and leaves the default of 1 second. Zero is refused because LocalTime
  // divides by the length.
  if (length != data.end() && (!length->is_number() || !(length->get<float>() > 0))) {
    throw AnimationError("clip \"" + clip->name_ + "\": the length must be a number above 0");
  }
  if (length != data.end()) clip->length_ = length->get<float>();
  clip->loop_ = data.value("loop", true);
  const auto curves = data.find("curves");
  // A clip without curves is valid: it has a length but moves nothing.
  if (curves == data.end()) return clip;
  if (!curves->is_array()) throw AnimationError("clip \"" + clip->name_ + "\": \"curves\" is not a list");
  for (const auto& c : *curves) {
    AnimationCurve curve;
    if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
      throw AnimationError("clip \"" + clip->name_ + "\": a curve without a property");
    }
    curve.path = c.value("path", std::string());
    curve.property = c["property"].get<std::string>();
    const std::string where = "clip \"" + clip->name_ + "\", " + curve.path + " " + curve.property;
    // The binding must be found before the keys are read, since its kind decides how their values
    // are parsed.
    curve.binding = AnimatedProperties::Find(curve.property);
    if (!curve.binding) throw AnimationError(where + ": unknown property");
    const auto keys = c.find("keys");
    if (keys == c.end() || !keys->is_array()) throw AnimationError(where + ": no keys");
    for (const auto& k : *keys) {
      if (!k.is_array() || k.size() != 2 || !k[0].is_number())
        throw AnimationError(where + ": a key is [time, value]");
      curve.keys.push_back({k[0].get<float>(), ReadValue(k[1], curve.binding->kind, where)});
    }
    // Sample searches by time, so keys may be listed in any order. The stable sort keeps keys of
    // equal time in file order, which makes a sudden jump possible: [0.5, 0], [0.5, 1] reads 1
    // from 0.5 on.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    clip->curves_.push_back(std::move(curve));
  }
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
  const auto data = assets::Resources::Load(path, assets::AssetKind::kText);
  if (!data) {
    Log::Warning("animation clip \"" + std::string(path) + "\" was not found");
    return nullptr;
  }
  try {
    auto clip = FromJson(engine::text::ParseKeyedJsonOrThrow(data->bytes));
    // A clip without a name of its own is known by its path.
    if (clip->name_.empty()) clip->name_ = std::string(path);
    return clip;
  } catch (const std::exception& e) {
    // The handler takes every std::exception because the JSON library throws its own types besides
    // AnimationError.
    Log::Error("animation clip \"" + std::string(path) + "\" is broken: " + e.what());
    return nullptr;
  }
}

float AnimationClip::LocalTime(float stateTime) const {
  if (length_ <= 0) return 0;
  if (!loop_) return std::clamp(stateTime, 0.0f, length_);
  // With length 1, time 2.3 wraps to 0.3. fmod keeps the sign of its first argument, so time run
  // backwards by a negative speed needs the length added: -0.25 becomes 0.75. A looping clip at
  // exactly its length is back at 0.
  const float t = std::fmod(stateTime, length_);
  return t < 0 ? t + length_ : t;
}

}  // namespace engine
