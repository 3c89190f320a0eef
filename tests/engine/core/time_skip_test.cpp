// A time skip lets game time pass without frames: every timer, timed wait and delayed destruction runs
// in the order stepped frames run them, on its own deadline, while nothing updates or draws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/time/task.h"
#include "tests/support/time_skip.h"

namespace engine {
namespace {

struct Event {
  std::string what;
  double at;  // game time
};

class Counter : public Behaviour {
 public:
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;
  std::function<void(Counter&)> onStart;
  std::function<void()> onDestroy;
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class SystemCounter : public EngineSystem {
 public:
  int inputs = 0, fixedSteps = 0, renders = 0;
  double skipped = 0;
  void OnInput() override { ++inputs; }
  void OnFixedStep(float) override { ++fixedSteps; }
  void OnRender() override { ++renders; }
  void OnTimeSkipped(float dt) override { skipped += dt; }
};

// A runtime (60 frames a second on the manual clock) with one behaviour that owns the calls, and the
// calls' record.
struct SkipRun {
  Runtime runtime;
  Counter& owner = runtime.CreateObject("Owner").AddComponent<Counter>();
  std::vector<Event> events;

  void Note(const std::string& what) { events.push_back({what, runtime.time().time}); }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const Event& e : events) names.push_back(e.what);
    return names;
  }
};

Task Walks(SkipRun& run) {
  co_await WaitForSeconds(0.35f);
  run.Note("step");
  for (int i = 0; i < 2; ++i) {
    co_await WaitForSeconds(0.5f);
    run.Note("step");
  }
}

Task WaitsRealTime(SkipRun& run) {
  co_await WaitForSecondsRealtime(1.25f);
  run.Note("real");
}

// Calls of every kind, none nearer another than a few frames.
void Arrange(SkipRun& run) {
  run.owner.InvokeRepeating([&run] { run.Note("repeat"); }, 0.1f, 0.5f);
  run.owner.Invoke([&run] { run.Note("once"); }, 0.75f);
  run.owner.StartCoroutine(Walks(run));
  run.owner.StartCoroutine(WaitsRealTime(run));
  GameObject& doomed = run.runtime.CreateObject("Doomed");
  doomed.AddComponent<Counter>().onDestroy = [&run] { run.Note("destroyed"); };
  run.runtime.Destroy(doomed, 1.8f);
}

TEST(TimeSkipTest, EveryCallRunsInTheOrderOfSteppedFramesAndOnItsOwnDeadline) {
  const std::vector<Event> expected = {{"repeat", 0.1}, {"step", 0.35},    {"repeat", 0.6}, {"once", 0.75},
                                       {"step", 0.85},  {"repeat", 1.1},   {"real", 1.25},  {"step", 1.35},
                                       {"repeat", 1.6}, {"destroyed", 1.8}};
  std::vector<std::string> order;
  for (const Event& e : expected) order.push_back(e.what);
  {
    SkipRun stepped;
    Arrange(stepped);
    stepped.runtime.RunFrames(2 * 60);
    EXPECT_EQ(stepped.Order(), order);
  }
  SkipRun skipped;
  Arrange(skipped);
  EXPECT_DOUBLE_EQ(skipped.runtime.SkipTime(2), 2);
  ASSERT_EQ(skipped.Order(), order);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(skipped.events[i].at, expected[i].at, 1e-6) << i << " " << expected[i].what;
  EXPECT_DOUBLE_EQ(skipped.runtime.time().time, 2);
  EXPECT_DOUBLE_EQ(skipped.runtime.time().unscaledTime, 2);
}

TEST(TimeSkipTest, AnHourPassesWithoutUpdatesPhysicsOrDrawingAndARepeatingCallKeepsItsPeriod) {
  SkipRun run;
  SystemCounter& systems = run.runtime.AddSystem<SystemCounter>();
  run.runtime.Step();  // the owner started
  int calls = 0;
  run.owner.InvokeRepeating([&calls] { ++calls; }, 0, 0.2f);
  run.runtime.SkipTime(3600);
  EXPECT_EQ(calls, 18000);
  EXPECT_EQ(run.owner.updates, 1);
  EXPECT_EQ(run.owner.lateUpdates, 1);
  EXPECT_EQ(run.owner.fixedUpdates, 0);  // a frame is shorter than a fixed step
  EXPECT_EQ(systems.inputs, 1);
  EXPECT_EQ(systems.fixedSteps, 0);
  EXPECT_EQ(systems.renders, 1);
  EXPECT_NEAR(systems.skipped, 3600, 1e-6);
  EXPECT_NEAR(run.runtime.time().fixedTime, 3600, 1e-6);
  run.runtime.Step();
  EXPECT_EQ(run.owner.updates, 2);
  EXPECT_EQ(systems.renders, 2);
}

TEST(TimeSkipTest, WhatACallMakesDuringTheSkipStartsAndItsOwnCallsRunInIt) {
  SkipRun run;
  run.owner.Invoke(
      [&run] {
        run.Note("made");
        run.runtime.CreateObject("Made").AddComponent<Counter>().onStart = [&run](Counter& made) {
          run.Note("started");
          made.Invoke([&run] { run.Note("its call"); }, 1);
        };
      },
      1);
  run.runtime.SkipTime(3);
  ASSERT_EQ(run.Order(), (std::vector<std::string>{"made", "started", "its call"}));
  EXPECT_NEAR(run.events[1].at, 1.02, 1e-6);  // the next stop, one fixed step on
  EXPECT_NEAR(run.events[2].at, 2.02, 1e-6);
}

TEST(TimeSkipTest, ARepeatEveryFrameRunsOncePerFixedStepAndTheSkipEnds) {
  SkipRun run;
  int calls = 0;
  run.owner.InvokeRepeating([&calls] { ++calls; }, 0, 0);
  run.runtime.SkipTime(1);
  EXPECT_EQ(calls, 50);
}

TEST(TimeSkipTest, TheTimeScaleSlowsGameTimeButNotRealTime) {
  struct Case {
    float scale;
    double gameTime;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {1, 4, {"game 1.5", "real 3"}}, {0.5f, 2, {"game 1.5", "real 3"}}, {0, 0, {"real 3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    SkipRun run;
    run.runtime.time().timeScale = c.scale;
    run.owner.Invoke([&run] { run.Note("game 1.5"); }, 1.5f);
    run.owner.StartCoroutine([](SkipRun& r) -> Task {
      co_await WaitForSecondsRealtime(3);
      r.Note("real 3");
    }(run));
    run.runtime.SkipTime(4);
    EXPECT_EQ(run.Order(), c.order);
    EXPECT_NEAR(run.runtime.time().time, c.gameTime, 1e-6);
    EXPECT_NEAR(run.runtime.time().unscaledTime, 4, 1e-6);
  }
}

TEST(TimeSkipTest, ASceneLoadAskedDuringTheSkipEndsItForTheNextFrame) {
  SkipRun run;
  run.runtime.RegisterScene("Next", [](Scene& scene) { scene.CreateObject("Arrived"); });
  run.owner.Invoke([&run] { run.runtime.LoadScene("Next"); }, 2);
  int later = 0;
  run.owner.Invoke([&later] { ++later; }, 5);
  EXPECT_NEAR(run.runtime.SkipTime(10), 2, 1e-6);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(run.runtime.Find("Arrived"), nullptr);
  run.runtime.Step();
  EXPECT_NE(run.runtime.Find("Arrived"), nullptr);
}

TEST(TimeSkipTest, ADeviceClockATestFixedMovesOnWithTheSkipInWholeSeconds) {
  using namespace std::chrono;
  const text::UtcTime noon = sys_days{2026y / March / 5} + 12h;
  LocalClock::Fix(noon);
  SkipRun run;
  text::UtcTime seen{};
  run.owner.Invoke([&seen] { seen = LocalClock::UtcNow(); }, 90.5f);
  testing::PassTime(run.runtime, 100);
  EXPECT_EQ(seen, noon + 90s);
  EXPECT_EQ(LocalClock::UtcNow(), noon + 100s);
  LocalClock::Reset();
  testing::PassTime(run.runtime, 3600);
  EXPECT_LE(abs(LocalClock::UtcNow() - floor<seconds>(system_clock::now())), 2s) << "the system's clock";
}

}  // namespace
}  // namespace engine
