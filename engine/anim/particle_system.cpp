// Emission, motion, colour over life and drawing of the particle system.
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/particle_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265f;

// Needs at least three entries, all numbers, or the fallback is returned whole. Alpha defaults to
// 1, so [1, 0.5, 0] gives an opaque orange.
Color ReadColor(const nlohmann::json& v, Color fallback) {
  if (!v.is_array() || v.size() < 3) return fallback;
  for (const auto& c : v) {
    if (!c.is_number()) return fallback;
  }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Keys must be in ascending order, since the first key at or after t ends the search. Outside the
// keys the nearest end colour holds. With keys at 0 and 0.5, t = 0.25 gives an even mix; two keys
// at the same t make a hard step.
Color ColorOverLifetime::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      return Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1);
    }
  }
  return keys.back().second;
}

ParticleSystem::ParticleSystem() = default;

// Copies the settings but not the live particles, playback state or random stream, so a copy
// starts empty and handles playOnAwake for itself. A new setting has to be added to this list by
// hand.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      rateOverTime(other.rateOverTime),
      spreadAngle(other.spreadAngle),
      simulationSpace(other.simulationSpace),
      colorOverLifetime(other.colorOverLifetime),
      sprite(other.sprite),
      maxParticles_(other.maxParticles_) {}

ParticleSystem::~ParticleSystem() = default;

// A negative count becomes 0. Lowering the limit drops particles from the end of the list at once.
void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::max(0, count);
  if (static_cast<int>(particles_.size()) > maxParticles_)
    particles_.resize(static_cast<std::size_t>(maxParticles_));
}

void ParticleSystem::Play() {
  // Calling Play while already emitting does not restart the duration. Once emission has ended,
  // even with particles still alive, it starts again from 0.
  if (!playing_ || !emitting_) time_ = 0;
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
  // Without this the next Play would start with a leftover fraction of a particle.
  emitDebt_ = 0;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

// Works without Play, because Simulate moves particles whether or not the system is emitting.
// Spawn ignores requests beyond the maximum.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
  // Limits the count by both the maximum and the vector's size: count 50 with 20 particles and a
  // maximum of 10 keeps 10, and a negative count keeps none.
  const int n = std::clamp(count, 0, std::min(maxParticles_, static_cast<int>(particles.size())));
  particles_.assign(particles.begin(), particles.begin() + n);
  // A particle written with no life left is gone.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  std::uniform_real_distribution<float> spread(-spreadAngle, spreadAngle);
  // Angles are measured from the x axis, so 90 is up and a spreadAngle of 25 gives 65 to 115
  // degrees. The spread must not be negative, as the distribution needs its lower bound first.
  const float angle = (90 + spread(random_)) * kPi / 180;
  Vector3 direction(std::cos(angle), std::sin(angle), 0);
  Particle p;
  p.position = Vector3();
  // World particles take the object's position and rotation once, at birth, and do not follow it
  // afterwards. Local ones start at the origin and get the transform when drawn.
  if (simulationSpace == Space::kWorld) {
    p.position = transform().position();
    direction = transform().rotation() * direction;
  }
  p.velocity = direction * startSpeed;
  // The floor keeps the division by startLifetime in the drawing code from dividing by zero.
  p.startLifetime = std::max(startLifetime, 1e-4f);
  p.remainingLifetime = p.startLifetime;
  p.size = startSize;
  p.startColor = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Play when created: at the first frame the system's object is shown.
  if (playOnAwake && !awakePlayed_) Play();
  awakePlayed_ = true;
  // Existing particles move before new ones are spawned, so a newborn is drawn at its starting
  // point with its full life. Velocity changes before position: at gravityModifier 1 and dt 0.1,
  // an upward speed of 5 drops to 4.019 and the particle rises 0.4019.
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity.y -= gravityModifier * kGravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (emitting_) {
    float emitTime = dt;
    // The last frame emits only for the time left: with duration 5, time 4.95 and dt 0.1 that is
    // 0.05 seconds, or half a particle at a rate of 10.
    if (!looping && time_ + dt >= duration) emitTime = std::max(0.0f, duration - time_);
    // Fractions carry over between frames. A rate of 10 at 60 frames per second adds about 0.167 a
    // frame, so one particle appears every sixth frame.
    emitDebt_ += rateOverTime * emitTime;
    while (emitDebt_ >= 1 - 1e-4f) {  // rounding of the frame times must not lose a particle
      emitDebt_ -= 1;
      Spawn();
    }
    time_ += dt;
    // Keeps the overshoot for the next round. The duration test avoids fmod by zero, which yields
    // NaN.
    if (looping && duration > 0) time_ = std::fmod(time_, duration);
    if (!looping && time_ >= duration) emitting_ = false;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
  return simulationSpace == Space::kWorld ? p : transform().TransformPoint(p);
}

void ParticleSystem::Emit(const RenderView& view, Frame& frame) {
  if (particles_.empty()) return;
  const std::shared_ptr<Texture> white = sprite ? nullptr : Pictures::White();
  const Texture* texture = sprite ? sprite->texture().get() : white.get();
  Rect uv{0, 0, 1, 1};
  if (sprite && texture) {
    const Rect r = sprite->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // The rect's y and the texture's v run in opposite directions. In a texture 100 high, a rect
    // with y 10 and height 30 gets v 0.6 and height 0.3.
    uv = {r.x / w, (h - r.y - r.height) / h, r.width / w, r.height / h};
  }
  // Only the x scale sizes the squares, and its absolute value keeps a mirrored object from
  // swapping their corners.
  const float scale = std::fabs(transform().lossyScale().x);
  for (const Particle& p : particles_) {
    const float life = 1 - p.remainingLifetime / p.startLifetime;
    const Color tint = p.startColor *
                       (colorOverLifetime.keys.empty() ? Color::White() : colorOverLifetime.Evaluate(life)) *
                       materialColor();
    if (tint.a <= 0) continue;
    const Vector3 c = ToWorld(p.position);
    const float half = p.size * (simulationSpace == Space::kWorld ? 1 : scale) / 2;
    const std::array<Vector2, 4> corners{
        view.WorldToScreen({c.x - half, c.y - half, c.z}), view.WorldToScreen({c.x + half, c.y - half, c.z}),
        view.WorldToScreen({c.x + half, c.y + half, c.z}), view.WorldToScreen({c.x - half, c.y + half, c.z})};
    frame.AddQuad(texture, corners, uv, tint, this, "particle");
  }
}

void ParticleSystem::VisitFields(FieldVisitor& visit) {
  Renderer::VisitFields(visit);
  visit("duration", duration);
  visit("looping", looping);
  visit("playOnAwake", playOnAwake);
  visit("startLifetime", startLifetime);
  visit("startSpeed", startSpeed);
  visit("startSize", startSize);
  visit("startColor", startColor);
  visit("gravityModifier", gravityModifier);
  visit("rateOverTime", rateOverTime);
  visit("spreadAngle", spreadAngle);
  visit("maxParticles", SetField<int>([this](int count) { SetMaxParticles(count); }));
  visit("simulationSpace", SetField<std::string>([this](const std::string& space) {
          if (space == "World") simulationSpace = Space::kWorld;
        }));
  visit("colorOverLifetime", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    // The new list replaces the old keys. Malformed entries are skipped, and a key with an
    // unreadable colour becomes white.
    colorOverLifetime.keys.clear();
    for (const auto& key : value) {
      if (key.is_array() && key.size() == 2 && key[0].is_number()) {
        colorOverLifetime.keys.emplace_back(key[0].get<float>(), ReadColor(key[1], Color::White()));
      }
    }
    return true;
  });
  visit("sprite", SetField<std::string>([this](const std::string& path) {
          sprite = Pictures::LoadSprite(path);  // a miss is logged there; squares are drawn
        }));
  // Any non-negative whole number (a signed JSON integer too) is a template's own seed.
  visit("seed", [this](const nlohmann::json& value) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0) return false;
    random_.seed(static_cast<std::uint32_t>(value.get<std::int64_t>()));
    // Keeps OnRegister from overwriting this seed with one from the runner.
    seedFromFields_ = true;
    return true;
  });
}

void ParticleSystem::OnRegister() {
  Renderer::OnRegister();
  if (!runtime()) return;
  ParticleRunner& runner = ParticleRunner::Install(*runtime());
  runner.Add(*this);
  // A seed is drawn only when needed, so systems with their own seed do not shift the stream for
  // the others.
  if (!seedFromFields_) random_.seed(runner.NextSeed());
}

void ParticleSystem::OnUnregister() {
  Renderer::OnUnregister();
  if (runtime()) {
    // The runner holds plain pointers, so the system must leave its list here. GetSystem is used
    // because removal has no need to create a runner.
    if (auto* runner = runtime()->GetSystem<ParticleRunner>()) runner->Remove(*this);
  }
}

}  // namespace engine
