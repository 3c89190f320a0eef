// The task scheduler: min-heaps of deadlines with sequence numbers, lists for frame-bound waits.
#include "engine/time/task_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"

namespace engine {

// ---- Task plumbing ----

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
  // The returned handle is what runs next: the awaiting parent goes on directly, without a trip
  // through the scheduler. The record's leaf moves up to the parent first, so it no longer points
  // at the finished child. A root task has no continuation, and the no-op handle gives control
  // back to ResumeRecord.
  auto& promise = finished.promise();
  if (promise.continuation) {
    if (promise.record) promise.record->leaf = promise.continuation;
    return promise.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  // The child takes over the parent's record, so a wait at any depth of nested tasks finds the
  // same scheduler and suspends the task as a whole.
  child.record = parent.promise().record;
  child.continuation = parent;
  if (child.record) child.record->leaf = handle_;
  // Returning the child's handle starts it at once, so awaiting a task costs no frame by itself.
  return handle_;
}

void Task::await_resume() {
  // A failure stored in the child is thrown again inside the parent. It climbs the await chain
  // until a task catches it or it reaches the root, where ResumeRecord logs it.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitForSeconds::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitScaled(record, h, seconds);
}
void WaitForSecondsRealtime::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitReal(record, h, seconds);
}
void NextFrame::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitNextFrame(record, h);
}
void EndOfFrame::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitEndOfFrame(record, h);
}
void WaitForFixedUpdate::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitFixedStep(record, h);
}
void WaitUntil::await_suspend(Task::Handle h) {
  auto& record = detail::RecordOf(h);
  record.scheduler->WaitCondition(record, h, std::move(condition));
}

WakeToken SuspendForWake(Task::Handle h, std::function<void()> onAbandon) {
  auto& record = detail::RecordOf(h);
  return record.scheduler->WaitWake(record, h, std::move(onAbandon));
}

void WakeToken::Wake() const {
  // Waking only queues the token. The task itself runs in a later ResumeDue, so its code does not
  // run inside the caller of Wake.
  if (scheduler) scheduler->PostWake(*this);
}

bool WakeToken::Pending() const {
  return scheduler && scheduler->IsPending(*this);
}

// ---- Scheduler ----

TaskScheduler::~TaskScheduler() {
  // Destroy frames without resuming anything; abandon hooks still learn that their task is gone.
  auto records = std::move(records_);
  // The records were moved to a local first, so a hook that calls back into the scheduler does not
  // change the map being walked. The frames die when that local leaves scope, after every hook has
  // run and while the other members still exist.
  for (auto& [id, record] : records) {
    record->alive = false;
    if (record->onAbandon) std::exchange(record->onAbandon, nullptr)();
  }
}

TaskHandle TaskScheduler::Start(const void* owner, std::string name, Task task) {
  if (!task.valid()) return {};
  auto record = std::make_unique<TaskRecord>();
  record->id = nextId_++;
  record->scheduler = this;
  record->owner = owner;
  record->name = std::move(name);
  record->root = std::move(task);
  // The root's promise needs its record before the first resume, because the first wait looks the
  // scheduler up through it.
  record->root.handle().promise().record = record.get();
  record->leaf = record->root.handle();
  TaskRecord& ref = *record;
  // The id is copied because ResumeRecord may run the task to its end and destroy the record. The
  // returned handle can therefore name a task that is already over.
  const std::uint64_t id = record->id;
  records_.emplace(id, std::move(record));
  // Tasks without an owner are not indexed, so StopAll and StopNamed with a null owner find
  // nothing.
  if (owner) byOwner_.emplace(owner, id);
  ResumeRecord(ref);
  return TaskHandle{id};
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
  auto it = records_.find(handle.id);
  // A task that stopped itself stays in the map until its step returns, but already counts as not
  // running.
  return it != records_.end() && it->second->alive;
}

void TaskScheduler::Stop(TaskHandle handle) {
  auto it = records_.find(handle.id);
  if (it != records_.end()) Kill(*it->second);
}

void TaskScheduler::StopNamed(const void* owner, std::string_view name) {
  // The ids are copied before any Kill, which erases from byOwner_ and may call a hook that starts
  // or stops other tasks. Each id is then looked up again, since an earlier Kill may have removed
  // it.
  std::vector<std::uint64_t> ids;
  auto [first, last] = byOwner_.equal_range(owner);
  for (auto it = first; it != last; ++it) ids.push_back(it->second);
  for (auto id : ids) {
    auto rec = records_.find(id);
    if (rec != records_.end() && rec->second->name == name) Kill(*rec->second);
  }
}

void TaskScheduler::StopAll(const void* owner) {
  std::vector<std::uint64_t> ids;
  auto [first, last] = byOwner_.equal_range(owner);
  for (auto it = first; it != last; ++it) ids.push_back(it->second);
  for (auto id : ids) {
    auto rec = records_.find(id);
    if (rec != records_.end()) Kill(*rec->second);
  }
}

void TaskScheduler::Kill(TaskRecord& record) {
  if (!record.alive) return;
  // The flag drops before the hook runs, so a hook that stops the same task again returns at the
  // check above. The exchange likewise empties the hook before the call, and it runs at most once.
  record.alive = false;
  if (record.onAbandon) std::exchange(record.onAbandon, nullptr)();
  // A task that stops itself is destroyed when its current step returns.
  if (!record.running) Finish(record.id);
}

void TaskScheduler::Finish(std::uint64_t id) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  std::unique_ptr<TaskRecord> record = std::move(it->second);
  records_.erase(it);
  // For a task without an owner this range is empty and the loop does nothing.
  auto [first, last] = byOwner_.equal_range(record->owner);
  for (auto o = first; o != last; ++o) {
    if (o->second == id) {
      byOwner_.erase(o);
      break;
    }
  }
  // `record` (and the coroutine frames it holds) is destroyed here, outside every map.
}

TaskScheduler::WakeRef TaskScheduler::Suspend(TaskRecord& record, std::coroutine_handle<> leaf) {
  record.leaf = leaf;
  // Each wait gets its own generation, which makes references to earlier waits stale. If a token
  // of generation 5 is posted twice, the first wake resumes the task, its next wait becomes
  // generation 6, and the second wake is ignored.
  ++record.generation;
  return WakeRef{record.id, record.generation, time_.frameCount};
}

void TaskScheduler::Push(Heap& heap, double deadline, WakeRef wake, std::shared_ptr<Timer> timer) {
  // The sequence number breaks ties between equal deadlines: of two entries due at 2.0 with
  // sequences 7 and 8, 7 comes out first, so they run in the order they were pushed.
  heap.push(Entry{deadline, nextSequence_++, time_.frameCount, wake, std::move(timer)});
}

void TaskScheduler::WaitScaled(TaskRecord& record, std::coroutine_handle<> leaf, float seconds) {
  // A negative wait counts as zero. At time 10.0 a wait of 0.5 gives the deadline 10.5, and the
  // task resumes in the first ResumeDue that sees a time of at least 10.5. Game time stands still
  // at scale 0, and so does this wait.
  Push(scaled_, time_.time + std::max(0.0f, seconds), Suspend(record, leaf), nullptr);
}

void TaskScheduler::WaitReal(TaskRecord& record, std::coroutine_handle<> leaf, float seconds) {
  // Measured on the unscaled clock, so a time scale of 0 does not hold this wait up.
  Push(real_, time_.unscaledTime + std::max(0.0f, seconds), Suspend(record, leaf), nullptr);
}

void TaskScheduler::WaitNextFrame(TaskRecord& record, std::coroutine_handle<> leaf) {
  nextFrame_.push_back(Suspend(record, leaf));
}

void TaskScheduler::WaitEndOfFrame(TaskRecord& record, std::coroutine_handle<> leaf) {
  endOfFrame_.push_back(Suspend(record, leaf));
}

void TaskScheduler::WaitFixedStep(TaskRecord& record, std::coroutine_handle<> leaf) {
  afterFixed_.push_back(Suspend(record, leaf));
}

void TaskScheduler::WaitCondition(TaskRecord& record, std::coroutine_handle<> leaf,
                                  std::function<bool()> condition) {
  conditions_.emplace_back(Suspend(record, leaf), std::move(condition));
}

WakeToken TaskScheduler::WaitWake(TaskRecord& record, std::coroutine_handle<> leaf,
                                  std::function<void()> onAbandon) {
  WakeRef ref = Suspend(record, leaf);
  // The hook belongs to this one wait: ResumeRecord clears it on a normal wake, so it runs only if
  // the task is killed or the scheduler is destroyed while the wait lasts.
  record.onAbandon = std::move(onAbandon);
  return WakeToken{this, ref.taskId, ref.generation};
}

void TaskScheduler::PostWake(const WakeToken& token) {
  // The token is not checked here but when Resume handles it. Posted wakes are not held back by
  // the frame they began in, so the frame field is just filled with -1.
  posted_.push_back({token.taskId, token.generation, -1});
}

bool TaskScheduler::IsPending(const WakeToken& token) const {
  auto it = records_.find(token.taskId);
  // Stays true from the suspension until the task suspends again, is stopped or ends.
  return it != records_.end() && it->second->alive && it->second->generation == token.generation;
}

void TaskScheduler::Resume(const WakeRef& wake) {
  auto it = records_.find(wake.taskId);
  if (it == records_.end()) return;
  TaskRecord& record = *it->second;
  // A wake that outlived its wait ends here: the task was stopped, or has moved on to a later
  // wait.
  if (!record.alive || record.generation != wake.generation) return;
  ResumeRecord(record);
}

void TaskScheduler::ResumeRecord(TaskRecord& record) {
  // While this is set, Kill marks the task but does not destroy it. That keeps the record and the
  // executing frame valid until resume() returns, even when the task stops itself.
  record.running = true;
  // Cleared before the resume, not after it, because the task may begin a new wake wait during
  // this step and set a new hook.
  record.onAbandon = nullptr;
  const std::uint64_t id = record.id;
  record.leaf.resume();
  record.running = false;
  auto& promise = record.root.handle().promise();
  if (record.root.done()) {
    // The failure is logged and goes no further, so one failing task does not break the loop that
    // resumes the others.
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        Log::Error(std::string("task \"") + record.name + "\" ended by a failure: " + e.what());
      } catch (...) {
        Log::Error(std::string("task \"") + record.name + "\" ended by an unknown failure");
      }
    }
    Finish(id);
  } else if (!record.alive) {
    Finish(id);
  }
}

void TaskScheduler::AddTimer(const void* owner, std::shared_ptr<const LifeToken> token,
                             std::function<bool()> mayFire, std::function<void()> call, float delay,
                             float period) {
  auto timer = std::make_shared<Timer>();
  timer->owner = owner;
  timer->token = std::move(token);
  timer->mayFire = std::move(mayFire);
  timer->call = std::move(call);
  timer->period = period;
  // An owner seen for the first time gets epoch 0. The timer keeps the epoch of its creation, to
  // be compared when it fires.
  timer->epoch = timerEpochs_[owner];
  // The empty wake reference marks the entry as a timer; task ids start at 1. A delay of zero or
  // less fires in the next frame at the earliest.
  Push(scaled_, time_.time + std::max(0.0f, delay), {}, std::move(timer));
}

void TaskScheduler::CancelTimers(const void* owner) {
  // Cancelling searches no heap. Timers made at epoch 2 no longer match once it is 3 and are
  // dropped when their deadline comes, while timers added afterwards carry 3 and fire.
  ++timerEpochs_[owner];
}

void TaskScheduler::FireTimer(const std::shared_ptr<Timer>& timer) {
  if (timer->token && !timer->token->alive) return;
  auto epoch = timerEpochs_.find(timer->owner);
  if (epoch != timerEpochs_.end() && epoch->second != timer->epoch) return;
  // A refusal skips this one call; a repeating timer is still queued again below.
  if (!timer->mayFire || timer->mayFire()) {
    try {
      timer->call();
    } catch (const std::exception& e) {
      Log::Error(std::string("delayed call ended by a failure: ") + e.what());
    }
  }
  // The token is checked again because the call may have ended its life. The next deadline counts
  // from the current time, not from the missed one: with period 1, a timer due at 5.0 but fired at
  // 5.02 is next due at 6.02.
  if (timer->period >= 0 && !(timer->token && !timer->token->alive)) {
    // A zero period repeats every frame rather than spinning inside one.
    Push(scaled_, time_.time + timer->period, {}, timer);
  }
}

void TaskScheduler::DrainHeap(Heap& heap, double now) {
  // Entries pushed during this frame are set aside until the loop ends. Put back at once, a due
  // entry would return to the top and the loop would not finish. They keep their deadline and
  // sequence, and so their order.
  std::vector<Entry> later;
  while (!heap.empty() && heap.top().deadline <= now) {
    Entry entry = heap.top();
    // Popped before it runs, because the timer or task may push onto this same heap.
    heap.pop();
    if (entry.frameSet == time_.frameCount) {
      later.push_back(std::move(entry));  // no wait ends in the frame it began
      continue;
    }
    if (entry.timer) {
      FireTimer(entry.timer);
    } else {
      Resume(entry.wake);
    }
  }
  for (auto& entry : later) heap.push(std::move(entry));
}

std::optional<double> TaskScheduler::NextScaledDeadline() const {
  if (scaled_.empty()) return std::nullopt;
  // A cancelled timer still counts here until its deadline passes and it is dropped.
  return scaled_.top().deadline;
}

std::optional<double> TaskScheduler::NextRealDeadline() const {
  if (real_.empty()) return std::nullopt;
  return real_.top().deadline;
}

void TaskScheduler::ResumeDue() {
  // This list and those below are moved out before they are walked, since resumed tasks may add to
  // them. A wake posted during this pass is handled in the next one.
  auto posted = std::move(posted_);
  posted_.clear();
  for (const auto& wake : posted) Resume(wake);

  auto next = std::move(nextFrame_);
  nextFrame_.clear();
  for (const auto& wake : next) {
    // A task resumed by a posted wake in frame 12 may await NextFrame before this list is taken.
    // Its entry carries frame 12 and is kept for frame 13.
    if (wake.frameSet == time_.frameCount) {
      nextFrame_.push_back(wake);
    } else {
      Resume(wake);
    }
  }

  DrainHeap(scaled_, time_.time);
  DrainHeap(real_, time_.unscaledTime);

  auto conditions = std::move(conditions_);
  conditions_.clear();
  for (auto& [wake, condition] : conditions) {
    auto it = records_.find(wake.taskId);
    // Checked before the condition is called, since a condition may refer to locals of a frame
    // that is gone.
    if (it == records_.end() || !it->second->alive || it->second->generation != wake.generation) continue;
    if (wake.frameSet == time_.frameCount) {
      conditions_.emplace_back(wake, std::move(condition));
      continue;
    }
    bool holds = false;
    try {
      holds = condition();
    } catch (const std::exception& e) {
      Log::Error(std::string("task \"") + it->second->name + "\" condition failed: " + e.what());
      // A condition that throws ends its task. The exception is not passed into the task, which
      // gets no chance to catch it.
      Kill(*it->second);
      continue;
    }
    if (holds) {
      // Resume repeats the checks, as the condition itself may have stopped the task.
      Resume(wake);
    } else {
      conditions_.emplace_back(wake, std::move(condition));
    }
  }
}

void TaskScheduler::ResumeAfterFixedStep() {
  // There is no frame check here, so with several fixed steps in one frame a task that waits in a
  // loop runs once after each. A wait added while this loop runs goes to the next call.
  auto waits = std::move(afterFixed_);
  afterFixed_.clear();
  for (const auto& wake : waits) Resume(wake);
}

void TaskScheduler::ResumeEndOfFrame() {
  // Unlike timed and next-frame waits, this one can end in the frame it began. If it begins inside
  // this loop, it lasts until the next call.
  auto waits = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (const auto& wake : waits) Resume(wake);
}

}  // namespace engine
