// Runs resumable tasks and delayed calls on the frame clock; sleeping tasks cost nothing per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/life_token.h"
#include "engine/time/task.h"
#include "engine/time/time_state.h"

namespace engine {

class TaskScheduler {
 public:
  explicit TaskScheduler(const TimeState& time) : time_(time) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Starts a task owned by `owner` (an identity, may be null) and runs it at once up to its first wait.
  TaskHandle Start(const void* owner, std::string name, Task task);
  bool IsRunning(TaskHandle handle) const;
  void Stop(TaskHandle handle);
  void StopNamed(const void* owner, std::string_view name);
  void StopAll(const void* owner);
  std::size_t RunningCount() const { return records_.size(); }

  // A call after `delay` seconds of game time, repeated every `period` seconds when period >= 0.
  // It is dropped when `token` dies and skipped while `mayFire` says no.
  void AddTimer(const void* owner, std::shared_ptr<const LifeToken> token, std::function<bool()> mayFire,
                std::function<void()> call, float delay, float period = -1);
  void CancelTimers(const void* owner);

  // The earliest deadline of a timed wait or delayed call on game time, and of a wait on real time; none
  // when nothing waits (a stopped task's wait may still be counted: a time skip stops there for nothing).
  std::optional<double> NextScaledDeadline() const;
  std::optional<double> NextRealDeadline() const;

  // Frame phases, called by the runtime.
  void ResumeDue();  // timed waits, timers, next-frame waits, conditions, outside wake-ups
  void ResumeAfterFixedStep();
  void ResumeEndOfFrame();

  // Used by the awaiters.
  void WaitScaled(TaskRecord& record, std::coroutine_handle<> leaf, float seconds);
  void WaitReal(TaskRecord& record, std::coroutine_handle<> leaf, float seconds);
  void WaitNextFrame(TaskRecord& record, std::coroutine_handle<> leaf);
  void WaitEndOfFrame(TaskRecord& record, std::coroutine_handle<> leaf);
  void WaitFixedStep(TaskRecord& record, std::coroutine_handle<> leaf);
  void WaitCondition(TaskRecord& record, std::coroutine_handle<> leaf, std::function<bool()> condition);
  WakeToken WaitWake(TaskRecord& record, std::coroutine_handle<> leaf, std::function<void()> onAbandon);
  void PostWake(const WakeToken& token);
  bool IsPending(const WakeToken& token) const;

 private:
  struct WakeRef {
    std::uint64_t taskId = 0;
    std::uint64_t generation = 0;
    std::int64_t frameSet = 0;
  };
  struct Timer {
    const void* owner = nullptr;
    std::shared_ptr<const LifeToken> token;
    std::function<bool()> mayFire;
    std::function<void()> call;
    float period = -1;
    std::uint64_t epoch = 0;
  };
  struct Entry {
    double deadline = 0;
    std::uint64_t sequence = 0;
    std::int64_t frameSet = 0;
    WakeRef wake;                  // a task wait when wake.taskId != 0
    std::shared_ptr<Timer> timer;  // else a timer
    bool operator>(const Entry& o) const {
      return deadline != o.deadline ? deadline > o.deadline : sequence > o.sequence;
    }
  };
  using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

  WakeRef Suspend(TaskRecord& record, std::coroutine_handle<> leaf);
  void Resume(const WakeRef& wake);
  void ResumeRecord(TaskRecord& record);
  void Finish(std::uint64_t id);
  void Kill(TaskRecord& record);
  void DrainHeap(Heap& heap, double now);
  void FireTimer(const std::shared_ptr<Timer>& timer);
  void Push(Heap& heap, double deadline, WakeRef wake, std::shared_ptr<Timer> timer);

  const TimeState& time_;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSequence_ = 1;
  std::unordered_map<std::uint64_t, std::unique_ptr<TaskRecord>> records_;
  std::unordered_multimap<const void*, std::uint64_t> byOwner_;
  std::unordered_map<const void*, std::uint64_t> timerEpochs_;
  Heap scaled_;
  Heap real_;
  std::vector<WakeRef> nextFrame_;
  std::vector<WakeRef> endOfFrame_;
  std::vector<WakeRef> afterFixed_;
  std::vector<std::pair<WakeRef, std::function<bool()>>> conditions_;
  std::vector<WakeRef> posted_;
};

}  // namespace engine
