// A small particle emitter drawn as coloured (or textured) squares in the renderers' sorting order.
//
// Runs on game time after the tasks (a time scale of 0 holds it). isPlaying holds from Play until Stop,
// or until a system that does not loop has finished its duration and its last particle.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

struct Particle {
  Vector3 position;  // world space, or the object's space when simulated locally
  Vector3 velocity;
  float remainingLifetime = 0;
  float startLifetime = 1;
  float size = 1;
  Color startColor;
};

// Colour keys over a particle's life, 0 = born, 1 = gone; linear between keys.
struct ColorOverLifetime {
  std::vector<std::pair<float, Color>> keys;
  Color Evaluate(float t) const;
};

class ParticleSystem final : public Renderer {
 public:
  enum class Space { kLocal, kWorld };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  // ---- settings ----
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times the 9.81 of the world's gravity
  float rateOverTime = 10;    // particles per second while emitting
  float spreadAngle = 25;     // degrees either side of the object's up direction
  Space simulationSpace = Space::kLocal;
  ColorOverLifetime colorOverLifetime;
  std::shared_ptr<Sprite> sprite;  // none draws plain squares

  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count);

  // ---- control ----
  void Play();
  // Emission ends; live particles finish their lives.
  void Stop();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  // ---- live particles ----
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `count` of `particles` (at most the maximum).
  void SetParticles(const std::vector<Particle>& particles, int count);

  // Moves the system on by `dt` seconds of game time (the runner calls it once a frame).
  void Simulate(float dt);

  void Emit(const RenderView& view, Frame& frame) override;
  // {"duration", "looping", "playOnAwake", "startLifetime", "startSpeed", "startSize", "startColor":
  // [r,g,b,a],
  //  "gravityModifier", "rateOverTime", "spreadAngle", "maxParticles", "simulationSpace": "Local"|"World",
  //  "colorOverLifetime": [[t, [r,g,b,a]], ...], "sprite": "<resource path>", "seed", plus the renderer's}
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  void Spawn();
  Vector3 ToWorld(Vector3 p) const;

  int maxParticles_ = 1000;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool awakePlayed_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::mt19937 random_;  // seeded by the runtime's particle runner unless the fields name a seed
  bool seedFromFields_ = false;
};

}  // namespace engine
