// Frame cost of the object model and the task scheduler against plain loops over the same work, and
// GetComponent through the type index against the class-tree walk of dynamic_cast.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/component_kind.h"
#include "engine/core/runtime.h"

namespace {

constexpr int kObjects = 10000;

class Counter final : public engine::Behaviour {
 public:
  int ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The baseline: a plain loop of virtual calls over the same behaviours the engine frame updates.
void BM_PlainVirtualLoop(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<engine::Behaviour*> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(&runtime.CreateObject("o").AddComponent<Counter>());
  for (auto _ : state) {
    for (engine::Behaviour* o : objects) o->Update();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_EngineFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < kObjects; ++i) runtime.CreateObject("o").AddComponent<Counter>();
  runtime.Step();
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrame);

class Sleeper final : public engine::Behaviour {};

engine::Task SleepLong() {
  for (;;) co_await engine::WaitForSeconds(1000.0f);
}

// Sleeping tasks must cost nothing per frame: compare with the same frame without tasks.
void BM_EngineFrameWithSleepingTasks(benchmark::State& state) {
  engine::Runtime runtime;
  const bool withTasks = state.range(0) != 0;
  for (int i = 0; i < kObjects; ++i) {
    auto& s = runtime.CreateObject("o").AddComponent<Sleeper>();
    if (withTasks) s.StartCoroutine(SleepLong());
  }
  runtime.Step();
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineFrameWithSleepingTasks)->Arg(0)->Arg(1);

// Tasks that wake every frame on short timers, per task.
void BM_TimedWakeUps(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < kObjects; ++i) {
    auto& s = runtime.CreateObject("o").AddComponent<Sleeper>();
    s.StartCoroutine([]() -> engine::Task {
      for (;;) co_await engine::WaitForSeconds(0.001f);
    }());
  }
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TimedWakeUps);

class Part : public engine::Component {};
class Mover : public engine::Behaviour {};
class Walker final : public Mover {};
class Drawn : public engine::Component {};
class Absent : public engine::Behaviour {};

// Argument: 1 finds through the type index, 0 casts as before. Each object holds a transform and three
// components; per object one ask by a base class that hits and one that misses.
void BM_GetComponent(benchmark::State& state) {
  engine::caches::SetEnabled(state.range(0) != 0);
  engine::Runtime runtime;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject& go = runtime.CreateObject("o");
    go.AddComponent<Part>();
    go.AddComponent<Drawn>();
    go.AddComponent<Walker>();
    objects.push_back(&go);
  }
  for (auto _ : state) {
    for (engine::GameObject* go : objects) {
      benchmark::DoNotOptimize(go->GetComponent<Mover>());
      benchmark::DoNotOptimize(go->GetComponent<Absent>());
    }
  }
  engine::caches::SetEnabled(true);
  state.SetLabel(state.range(0) ? "type index" : "dynamic_cast");
  state.SetItemsProcessed(state.iterations() * kObjects * 2);
}
BENCHMARK(BM_GetComponent)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
