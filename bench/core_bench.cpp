// Frame cost of the object model and the task scheduler against plain loops over the same work.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
