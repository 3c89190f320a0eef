// A runtime whose every frame is one fixed step, with helpers to build bodies and colliders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"

namespace physics_test {

// Writes every physics report it gets as "<own object> <kind> <other object>".
class Recorder final : public engine::Behaviour {
 public:
  // With a null log no lines are written, but lastCollision is still kept.
  explicit Recorder(std::vector<std::string>* log = nullptr) : log_(log) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("trigger-enter", other.gameObject()); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Note("trigger-stay", other.gameObject()); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("trigger-exit", other.gameObject()); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Note("collision-enter", *c.gameObject);
    // Copied so that a test can look at it after the step. Stay and exit leave it alone.
    lastCollision = c;
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Note("collision-stay", *c.gameObject); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("collision-exit", *c.gameObject); }

  engine::Collision2D lastCollision;

 private:
  void Note(const char* kind, const engine::GameObject& other) {
    if (log_) log_->push_back(gameObject().name() + " " + kind + " " + other.name());
  }
  std::vector<std::string>* log_;
};

// The clock moves 0.02 seconds per frame, so Steps(50) is one simulated second and results don't
// depend on real time. Box() alone makes a fixed obstacle, and Body() makes it move. Record()
// should come before the steps whose reports matter.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : runtime(std::make_unique<engine::ManualClock>(0.02)) {
    physics = &engine::PhysicsSystem::Install(runtime);
  }

  // `at` is the centre, so a unit box at y = -1 has its top at -0.5.
  engine::GameObject& Box(const std::string& name, engine::Vector2 at, engine::Vector2 size = {1, 1}) {
    engine::GameObject& go = runtime.CreateObject(name);
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return go;
  }
  // Adds a body on each call, so call it once per object. A scale of 0 makes the body float.
  engine::Rigidbody2D& Body(engine::GameObject& go, float gravityScale = 1) {
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(gravityScale);
    return rb;
  }
  // Recorders share one log, so its order shows who was told first.
  Recorder& Record(engine::GameObject& go) { return go.AddComponent<Recorder>(&log); }
  void Steps(int n) { runtime.RunFrames(n); }
  int Count(const std::string& line) const {
    int n = 0;
    // Counts lines that are equal as a whole, since the comparison adds 1 or 0. A part of a line
    // doesn't match.
    for (const auto& l : log) n += l == line;
    return n;
  }

  engine::Runtime runtime;
  // Refers to the system Install() set up in the runtime. The fixture doesn't delete it.
  engine::PhysicsSystem* physics;
  std::vector<std::string> log;
};

}  // namespace physics_test
