// Cost of one fixed step of 500 boxes in a room through our physics layer against Box2D's own step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"

namespace {

// BoxPlace lays the boxes out 25 to a row, so 500 fill 20 rows and the top edge of the last one,
// at 11.7, stays under the ceiling at 12; more rows would start inside it.
constexpr int kBoxes = 500;
constexpr float kStep = 0.02f;
constexpr int kSteps = 600;  // twelve seconds: the boxes fall, pile up and settle

// Room walls: floor, ceiling and two sides of a 20 x 12 room.
struct Wall {
  // Centre and full width and height, so the floor at y -0.5 with height 1 has its top at y 0.
  float x, y, w, h;
};
constexpr Wall kWalls[] = {{0, -0.5f, 20, 1}, {0, 12.5f, 20, 1}, {-10.5f, 6, 1, 12}, {10.5f, 6, 1, 12}};

// Boxes are 0.5 wide, so the 0.75 and 0.55 spacings leave gaps and none overlap at the start. Box
// 27 is column 2 of row 1, at (-7.5, 1.55).
engine::Vector2 BoxPlace(int i) {
  return {-9.0f + static_cast<float>(i % 25) * 0.75f, 1.0f + static_cast<float>(i / 25) * 0.55f};
}

struct OurScene {
  engine::Runtime runtime;
  engine::PhysicsSystem* physics;
  OurScene() {
    physics = &engine::PhysicsSystem::Install(runtime);
    for (const Wall& w : kWalls) {
      auto& go = runtime.CreateObject("Wall");
      go.transform().SetPosition({w.x, w.y});
      go.AddComponent<engine::BoxCollider2D>().SetSize({w.w, w.h});
    }
    for (int i = 0; i < kBoxes; ++i) {
      auto& go = runtime.CreateObject("Box");
      go.transform().SetPosition(BoxPlace(i));
      go.AddComponent<engine::Rigidbody2D>();
      go.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    }
    // Runs once all walls and boxes exist, inside the constructor, which BM_Step leaves out of its
    // timing.
    physics->SyncAll();
  }
  // Calls the physics system directly, so the rest of a runtime frame is not counted.
  void Step() { physics->OnFixedStep(kStep); }
};

struct RawScene {
  b2World world{{0, -9.81f}};
  RawScene() {
    for (const Wall& w : kWalls) {
      b2BodyDef def;
      def.position = {w.x, w.y};
      b2PolygonShape shape;
      // SetAsBox takes half extents, unlike SetSize above: the 20 x 1 floor passes 10 and 0.5.
      shape.SetAsBox(w.w / 2, w.h / 2);
      world.CreateBody(&def)->CreateFixture(&shape, 0);
    }
    for (int i = 0; i < kBoxes; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      const engine::Vector2 p = BoxPlace(i);
      def.position = {p.x, p.y};
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape shape;
      shape.SetAsBox(0.25f, 0.25f);
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.density = 4;  // mass 1 for a 0.5 x 0.5 box, as our layer sets it
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
    }
  }
  void Step() { world.Step(kStep, 8, 3); }
};

template <class Scene>
void BM_Step(benchmark::State& state) {
  // Stepping changes the scene, so each iteration builds a new one and all start from the same
  // layout. The reported time is for 600 steps.
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) scene->Step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Step<RawScene>)->Name("BM_Box2DOwnStep")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step<OurScene>)->Name("BM_OurLayerStep")->Unit(benchmark::kMillisecond);

// Both scenes stepped in turn in one run; the counters give the cost per step and our share.
void BM_OverheadSameRun(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double ours = 0, raw = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto a = std::make_unique<OurScene>();
    auto b = std::make_unique<RawScene>();
    for (int i = 0; i < kSteps; ++i) {
      // The two scenes alternate step by step, so a slow spell of the machine falls on both. t1
      // ends one span and starts the other.
      auto t0 = Clock::now();
      a->Step();
      auto t1 = Clock::now();
      b->Step();
      auto t2 = Clock::now();
      ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
      raw += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    state.ResumeTiming();
  }
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["ours_us_per_step"] = ours / steps;
  state.counters["box2d_us_per_step"] = raw / steps;
  // 120 us against 100 us gives 20; a negative value means our layer was quicker.
  state.counters["overhead_pct"] = raw > 0 ? (ours / raw - 1) * 100 : 0;
}
// The steps run with the benchmark's timer paused, so its time could not guide the number of
// iterations; five give 3000 steps per scene.
BENCHMARK(BM_OverheadSameRun)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
