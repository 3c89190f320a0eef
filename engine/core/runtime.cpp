// The running engine: its making and ending, and the frame loop (see frame_order.h).
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour_call.h"

namespace engine {
namespace {

// Builds a Runtime, takes it down and advances it one frame at a time. Step fixes the order in
// which the clock, systems, starts, updates, tasks and scene changes run. The phases share time_,
// the start queue and three update lists; entries found to have nothing to call are only flagged
// during a pass and erased later by CompactUpdateLists, when no pass is walking them. Each new
// Runtime takes over this pointer and remembers the one before it.
Runtime* current = nullptr;

}  // namespace

// The pointer and the time state are set before the scenes are made, so code reached from the
// Scene constructors can already use both.
Runtime::Runtime(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {
  previous_ = current;
  current = this;
  Time::Bind(&time_);
  kept_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  loaded_.push_back(std::make_unique<Scene>(*this, "", -1));
  active_ = loaded_.back().get();
}

Runtime::~Runtime() {
  // Scenes unload before any system ends, so teardown code in them still finds the systems.
  for (auto& scene : loaded_) UnloadNow(*scene);
  UnloadNow(*kept_);
  loaded_.clear();
  kept_.reset();
  // In order, each one out of the list before it ends, so no ask finds a system that is going.
  while (!systems_.empty()) {
    std::unique_ptr<EngineSystem> first = std::move(systems_.front());
    systems_.erase(systems_.begin());
    // Cached answers may point at the system about to end. With the cache empty, an ask made from
    // its destructor searches the shortened list.
    systemsFound_.clear();
    first.reset();
  }
  systemsFound_.clear();
  if (current == this) {
    current = previous_;
    Time::Bind(previous_ ? &previous_->time_ : nullptr);
  }
}

Runtime* Runtime::Current() {
  return current;
}

// ---- frame ----

void Runtime::AdvanceClock() {
  // A raw delta of 0.5 with maximumDeltaTime 0.1 and timeScale 2 gives unscaledDeltaTime 0.5 but
  // deltaTime 0.2; a negative delta counts as 0.
  const double raw = std::max(0.0, clock_->NextFrameDelta());
  const double clamped = std::min<double>(raw, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(raw);
  time_.unscaledTime += raw;
  time_.deltaTime = static_cast<float>(clamped * time_.timeScale);
  time_.time += time_.deltaTime;
}

void Runtime::RunFixedSteps() {
  // The remainder carries over: with fixedDeltaTime 0.02, a delta of 0.05 runs two steps and
  // leaves 0.01. The 1e-9 below lets a sum that rounding left a hair short still count as a full
  // step.
  fixedAccumulator_ += time_.deltaTime;
  // With maximumDeltaTime 0.25 and fixedDeltaTime 0.1 this allows 3 steps; if a fourth is due, the
  // backlog is dropped.
  const int maxSteps =
      std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / time_.fixedDeltaTime)));
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    if (steps++ >= maxSteps) {
      fixedAccumulator_ = 0;  // clamp the catch-up
      break;
    }
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // The count is taken once and entries are read by index: a callback may append behaviours,
    // which can move the array, and the new ones wait for the next pass.
    const std::size_t count = fixedUpdaters_.size();
    bool dirty = false;
    for (std::size_t i = 0; i < count; ++i) {
      Behaviour* b = fixedUpdaters_[i];
      if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
      CallSafely(*b, "FixedUpdate", [&] { b->FixedUpdate(); });
      dirty |= b->skipFixedUpdate_;
    }
    updateListsDirty_ |= dirty;
    ForEachSystem([&](EngineSystem& system) { system.OnFixedStep(time_.fixedDeltaTime); });
    // FixedUpdate and OnFixedStep see the time at the start of the step; the tasks resumed below
    // see the time at its end.
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
    scheduler_.ResumeAfterFixedStep();
  }
}

void Runtime::RunStarts() {
  // Taking the whole queue means a behaviour enabled from inside a Start waits for the next frame.
  auto batch = std::exchange(pendingStart_, {});
  std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
    return a->executionOrder() < b->executionOrder();
  });
  for (Behaviour* b : batch) {
    // Cleared before the check, so a behaviour that is disabled now can be queued again by its
    // next enable.
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that turns its behaviour off and on does not queue a second
    // one.
    b->started_ = true;
    CallSafely(*b, "Start", [&] { b->Start(); });
  }
}

void Runtime::RunUpdates() {
  // onEnableCalled_ holds exactly while the behaviour is enabled and its object active.
  const std::size_t count = updaters_.size();
  bool dirty = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = updaters_[i];
    if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
    CallSafely(*b, "Update", [&] { b->Update(); });
    dirty |= b->skipUpdate_;
  }
  updateListsDirty_ |= dirty;
}

void Runtime::RunLateUpdates() {
  const std::size_t count = lateUpdaters_.size();
  bool dirty = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = lateUpdaters_[i];
    if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
    CallSafely(*b, "LateUpdate", [&] { b->LateUpdate(); });
    dirty |= b->skipLateUpdate_;
  }
  updateListsDirty_ |= dirty;
}

void Runtime::AddToUpdateLists(Behaviour& b) {
  updaters_.push_back(&b);
  lateUpdaters_.push_back(&b);
  fixedUpdaters_.push_back(&b);
}

void Runtime::CompactUpdateLists() {
  if (!updateListsDirty_) return;
  updateListsDirty_ = false;
  std::erase_if(updaters_, [](Behaviour* b) { return b->skipUpdate_; });
  std::erase_if(lateUpdaters_, [](Behaviour* b) { return b->skipLateUpdate_; });
  std::erase_if(fixedUpdaters_, [](Behaviour* b) { return b->skipFixedUpdate_; });
}

// The lists hold plain pointers, so Sweep calls this before it frees the behaviours.
void Runtime::PruneBehaviours(const std::function<bool(Behaviour*)>& gone) {
  std::erase_if(behaviours_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(pendingStart_, gone);
}

void Runtime::Step() {
  AdvanceClock();
  ForEachSystem([&](EngineSystem& system) { system.OnInput(); });
  RunFixedSteps();
  RunStarts();
  RunUpdates();
  scheduler_.ResumeDue();
  ForEachSystem([&](EngineSystem& system) { system.OnAfterTasks(time_.deltaTime); });
  RunLateUpdates();
  ForEachSystem([&](EngineSystem& system) { system.OnLateFrame(); });
  // Scene changes and the sweep come before OnRender, so drawing sees the new scenes without the
  // swept objects.
  SwitchScenes();
  Sweep();
  CompactUpdateLists();
  ForEachSystem([&](EngineSystem& system) { system.OnRender(); });
  scheduler_.ResumeEndOfFrame();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

// The condition is tested before each frame and once after the last, so one that already holds
// steps no frame and maxFrames 0 still tests it.
bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

}  // namespace engine
