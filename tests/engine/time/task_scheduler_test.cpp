// Resumable tasks: start-up to the first wait, waits, ordering, cancellation, time scale and delayed calls.
#include "engine/time/task_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Runs coroutines on a Runtime whose clock moves just when a test steps it, so waits can be
// counted in frames of 1/60 s. A task runs to its first wait inside StartCoroutine; later steps
// resume it, and what it writes to a shared trace shows when and in what order. Stopping the task,
// or hiding or destroying its owner, cuts it off between two entries.
class Owner : public Behaviour {};

class TaskTest : public ::testing::Test {
 protected:
  Runtime runtime;  // 60 frames per second on the manual clock
  GameObject& object = runtime.CreateObject("Owner");
  Owner& owner = object.AddComponent<Owner>();
  std::vector<std::string> trace;

  // The strings are taken by value because the coroutine frame must own them once the caller's
  // temporaries are gone. The frame also keeps this, so a task may not resume after the fixture
  // has ended.
  Task Writes(std::string first, float wait, std::string second) {
    trace.push_back(first);
    co_await WaitForSeconds(wait);
    trace.push_back(second);
  }
};

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitAndNeverFinishesAWaitInTheFrameItBegan) {
  owner.StartCoroutine(Writes("95", 0.0f, "93"));
  EXPECT_EQ(trace, (std::vector<std::string>{"95"}));
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"95", "93"}));

  trace.clear();
  Task (*unused)() = nullptr;
  (void)unused;
  // The trace comes in as a parameter, not a capture: the closure is a temporary that dies with
  // this statement, while parameters live on in the coroutine frame.
  owner.StartCoroutine([](std::vector<std::string>& t) -> Task {
    co_await NextFrame();
    t.push_back("next");
    // Far shorter than a frame of about 0.0167 s and begun during a step, yet it must not end in
    // that step.
    co_await WaitForSeconds(0.00001f);
    t.push_back("tiny");
  }(trace));
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"next"}));
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"next", "tiny"}));
}

TEST_F(TaskTest, EqualDeadlinesResumeInTheOrderTheyWereSet) {
  for (int i = 0; i < 5; ++i) owner.StartCoroutine(Writes("", 0.5f, std::to_string(i)));
  runtime.RunFrames(40);
  EXPECT_EQ(trace, (std::vector<std::string>{"", "", "", "", "", "0", "1", "2", "3", "4"}));
}

TEST_F(TaskTest, AwaitingAnotherTaskRunsItToItsEnd) {
  auto outer = [&]() -> Task {
    trace.push_back("outer start");
    co_await Writes("inner start", 0.1f, "inner end");
    trace.push_back("outer end");
  };
  owner.StartCoroutine(outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
  runtime.RunFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(TaskTest, StopAllEndsOnlyThisOwnersTasksAndStopByNameOnlyThatName) {
  auto& other = runtime.CreateObject("Other").AddComponent<Owner>();
  owner.StartCoroutine("a", Writes("a", 0.1f, "a done"));
  owner.StartCoroutine("b", Writes("b", 0.1f, "b done"));
  other.StartCoroutine(Writes("c", 0.1f, "c done"));
  owner.StopCoroutine("a");
  // 0.1 s is 6 frames, so 10 are enough for a task that was not stopped. "a" had already written
  // its first entry when it was stopped.
  runtime.RunFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "b done", "c done"}));
  trace.clear();
  owner.StartCoroutine(Writes("d", 0.1f, "d done"));
  other.StartCoroutine(Writes("e", 0.1f, "e done"));
  owner.StopAllCoroutines();
  runtime.RunFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"d", "e", "e done"}));
}

TEST_F(TaskTest, TasksGoOnWhileDisabledButEndWhenTheObjectIsHiddenOrDestroyed) {
  owner.StartCoroutine(Writes("1", 0.1f, "1 done"));
  owner.SetEnabled(false);
  runtime.RunFrames(10);
  EXPECT_EQ(trace.back(), "1 done");
  owner.SetEnabled(true);

  owner.StartCoroutine(Writes("2", 0.1f, "2 done"));
  object.SetActive(false);
  // Shown again at once: a task that was merely paused would finish in the next ten frames, so a
  // last entry of "2" means it was ended.
  object.SetActive(true);
  runtime.RunFrames(10);
  EXPECT_EQ(trace.back(), "2");

  owner.StartCoroutine(Writes("3", 0.1f, "3 done"));
  runtime.Destroy(object);
  runtime.RunFrames(10);
  EXPECT_EQ(trace.back(), "3");
  EXPECT_EQ(runtime.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, ATaskMayStopItself) {
  owner.StartCoroutine([](Owner& o, std::vector<std::string>& t) -> Task {
    t.push_back("before");
    // The body is still running here, so its frame cannot be destroyed yet; it goes on to the next
    // co_await and is not resumed from there.
    o.StopAllCoroutines();
    co_await NextFrame();
    t.push_back("after");
  }(owner, trace));
  runtime.RunFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
  EXPECT_EQ(runtime.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, FailureEndsTheTaskAndIsLogged) {
  LogCapture log;
  owner.StartCoroutine("failing", [](std::vector<std::string>& t) -> Task {
    // Waiting first makes the throw happen while a frame resumes the task, so RunFrames has to
    // return normally in spite of it.
    co_await NextFrame();
    t.push_back("step");
    throw std::runtime_error("broken reply");
  }(trace));
  runtime.RunFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"step"}));
  EXPECT_TRUE(log.Contains("broken reply"));
  EXPECT_EQ(runtime.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, TimeScaleZeroStopsScaledWaitsButNotRealTimeOnes) {
  owner.StartCoroutine(Writes("s", 0.1f, "scaled"));
  owner.StartCoroutine([](std::vector<std::string>& t) -> Task {
    co_await WaitForSecondsRealtime(0.1f);
    t.push_back("real");
  }(trace));
  // Set after both waits began. The 30 frames are 0.5 s of real time, enough for the second task,
  // while the first still has its whole 0.1 s to wait when the scale returns to 1.
  runtime.time().timeScale = 0;
  runtime.RunFrames(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"s", "real"}));
  runtime.time().timeScale = 1;
  runtime.RunFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"s", "real", "scaled"}));
}

TEST_F(TaskTest, WaitUntilTestsOncePerFrame) {
  int polls = 0;
  bool ready = false;
  owner.StartCoroutine([](int& p, bool& r, std::vector<std::string>& t) -> Task {
    co_await WaitUntil([&] {
      ++p;
      return r;
    });
    t.push_back("ready");
  }(polls, ready, trace));
  runtime.RunFrames(3);
  // One test per frame and none inside StartCoroutine, which would make it four.
  EXPECT_EQ(polls, 3);
  ready = true;
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));
}

TEST_F(TaskTest, CompletionResumesTheTaskAndAbandonsWhenTheTaskIsStopped) {
  Completion<std::string> reply;
  bool abandoned = false;
  reply.SetAbandonHook([&] { abandoned = true; });
  // The Completion is passed by value, yet completing reply resumes the task awaiting the copy, so
  // copies share one state.
  auto handle = owner.StartCoroutine([](Completion<std::string> r, std::vector<std::string>& t) -> Task {
    t.push_back(co_await r);
  }(reply, trace));
  runtime.Step();
  reply.Complete("hello");
  EXPECT_TRUE(trace.empty());  // resumed on the frame loop, not inside Complete
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"hello"}));
  EXPECT_FALSE(runtime.tasks().IsRunning(handle));

  Completion<std::string> late;
  late.SetAbandonHook([&] { abandoned = true; });
  owner.StartCoroutine([](Completion<std::string> r, std::vector<std::string>& t) -> Task {
    t.push_back(co_await r);
  }(late, trace));
  owner.StopAllCoroutines();
  EXPECT_TRUE(abandoned);
  late.Complete("too late");  // no crash, no resumption
  runtime.RunFrames(2);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TaskTest, EndOfFrameResumesAfterDrawingInTheSameFrame) {
  const auto frame = runtime.time().frameCount;
  std::int64_t resumedAt = -1;
  owner.StartCoroutine([](std::int64_t& at, Runtime& rt) -> Task {
    co_await EndOfFrame();
    at = rt.time().frameCount;
  }(resumedAt, runtime));
  runtime.Step();
  EXPECT_EQ(resumedAt, frame + 1);
}

TEST_F(TaskTest, DelayedAndRepeatingCallsFireOnlyWhileEnabledAndDieWithTheOwner) {
  int once = 0, repeats = 0;
  owner.Invoke([&] { ++once; }, 0.5f);
  owner.InvokeRepeating([&] { ++repeats; }, 0.0f, 0.1f);
  runtime.RunFrames(60);  // one second
  EXPECT_EQ(once, 1);
  // A call at 0 s and one every 0.1 s make about ten in a second; the range allows for rounding to
  // whole frames.
  EXPECT_GE(repeats, 9);
  EXPECT_LE(repeats, 11);
  owner.SetEnabled(false);
  const int before = repeats;
  runtime.RunFrames(30);
  EXPECT_EQ(repeats, before);
  owner.SetEnabled(true);
  runtime.RunFrames(30);
  EXPECT_GT(repeats, before);
  owner.CancelInvoke();
  const int cancelled = repeats;
  runtime.RunFrames(30);
  EXPECT_EQ(repeats, cancelled);
  // A fresh repeat, so that Destroy has something to end. No frame runs in between, so even its
  // first call at zero delay must not come.
  owner.InvokeRepeating([&] { ++repeats; }, 0.0f, 0.1f);
  runtime.Destroy(object);
  runtime.RunFrames(30);
  EXPECT_EQ(repeats, cancelled);
}

}  // namespace
}  // namespace engine
