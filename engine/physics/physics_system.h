// The physics service of the frame loop: a world per scene, fixed steps, reports and world picking.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_2d.h"

namespace engine {

class PhysicsWorld;

struct PhysicsSettings {
  Vector2 gravity{0, -9.81f};
  LayerCollisionMatrix matrix;
  bool queriesHitTriggers = true;
  int velocityIterations = 8;
  int positionIterations = 3;
};

class PhysicsSystem final : public EngineSystem, public WorldPicker {
 public:
  explicit PhysicsSystem(Runtime& runtime);
  ~PhysicsSystem() override;

  // The runtime's physics, added (and made its world picker) on first use. Apps install it at start-up,
  // before the first frame.
  static PhysicsSystem& Install(Runtime& runtime);

  PhysicsWorld& WorldFor(Scene& scene);
  PhysicsWorld* FindWorld(const Scene& scene) const;

  PhysicsSettings& settings() { return settings_; }
  const PhysicsSettings& settings() const { return settings_; }
  void SetGravity(Vector2 gravity);
  void SetMatrix(const LayerCollisionMatrix& matrix) { settings_.matrix = matrix; }

  void SyncAll();
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask);

  void OnFixedStep(float dt) override;
  void OnSceneUnloading(Scene& scene) override;
  GameObject* PickAt(Vector2 worldPoint, unsigned layerMask = ~0u) const override;

 private:
  Runtime& runtime_;
  PhysicsSettings settings_;
  struct Entry {
    Scene* scene;
    std::unique_ptr<PhysicsWorld> world;
  };
  std::vector<Entry> worlds_;
};

}  // namespace engine
