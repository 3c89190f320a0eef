// Resumable tasks: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//
//   engine::Task Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     co_await engine::NextFrame();
//     co_await OtherTask();             // runs the other task to its end
//     std::string body = co_await reply; // an engine::Completion<std::string>
//   }
//   behaviour.StartCoroutine(Blink());  // runs at once up to the first wait
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class TaskScheduler;
struct TaskRecord;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    TaskRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a task from another task runs it inside the same owner until it ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies one started task; reads as finished once it ended or was stopped.
struct TaskHandle {
  std::uint64_t id = 0;
  bool operator==(const TaskHandle&) const = default;
};

// Book-keeping of one running task (internal to the scheduler and the awaiters).
struct TaskRecord {
  std::uint64_t id = 0;
  TaskScheduler* scheduler = nullptr;
  const void* owner = nullptr;  // the owning behaviour, as an identity only
  std::string name;
  Task root;
  std::coroutine_handle<> leaf;  // the innermost coroutine to resume
  std::uint64_t generation = 0;  // bumped at every suspension; stale wake-ups are ignored
  bool alive = true;
  bool running = false;
  std::function<void()> onAbandon;  // set while waiting on something that must be told when the task dies
};

namespace detail {
// Registers the suspension of the task that owns `h`; returns its record.
template <class Promise>
TaskRecord& RecordOf(std::coroutine_handle<Promise> h) {
  return *h.promise().record;
}
}  // namespace detail

// Waits seconds of game time (stands still at time scale 0); never ends in the frame it began.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Waits seconds of real time, untouched by the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Resumes in the next frame's task phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Tests the condition once per frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Wakes a suspended task from outside (a network reply); resumed in the next task phase.
struct WakeToken {
  TaskScheduler* scheduler = nullptr;
  std::uint64_t taskId = 0;
  std::uint64_t generation = 0;
  void Wake() const;
  // Whether the task still waits on this token.
  bool Pending() const;
};

// A one-shot result delivered from outside and awaited by a task.
template <class T>
class Completion {
  struct State;  // declared before the awaiter names it (clang looks it up there)

 public:
  Completion() : state_(std::make_shared<State>()) {}

  void Complete(T value) {
    if (state_->value) return;
    state_->value = std::move(value);
    if (state_->waiting) state_->waiter.Wake();
  }
  bool done() const { return state_->value.has_value(); }
  // The result once complete, for callers outside tasks.
  const std::optional<T>& result() const { return state_->value; }
  // Called once when the waiting task ends before the result came (it was stopped or destroyed).
  void SetAbandonHook(std::function<void()> hook) { state_->onAbandon = std::move(hook); }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->value.has_value(); }
    void await_suspend(Task::Handle h);
    T await_resume() { return std::move(*state->value); }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  struct State {
    std::optional<T> value;
    WakeToken waiter;
    bool waiting = false;
    std::function<void()> onAbandon;
  };
  std::shared_ptr<State> state_;
};

// Suspends the record's task until the token is woken; `onAbandon` runs if the task dies first.
WakeToken SuspendForWake(Task::Handle h, std::function<void()> onAbandon);

template <class T>
void Completion<T>::Awaiter::await_suspend(Task::Handle h) {
  std::weak_ptr<State> weak = state;
  state->waiting = true;
  state->waiter = SuspendForWake(h, [weak] {
    if (auto s = weak.lock()) {
      s->waiting = false;
      if (s->onAbandon) std::exchange(s->onAbandon, nullptr)();
    }
  });
}

}  // namespace engine
