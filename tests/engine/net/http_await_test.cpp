// Tests of awaiting HTTP replies from tasks, and of tasks stopped while their request is in flight.
#include "engine/net/http_await.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/loopback_server.h"
#include "engine/time/task_scheduler.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Runs coroutine tasks that await HTTP replies, with a real client and a loopback server. Poll
// takes in the replies and marks their tasks as due, and ResumeDue then continues those tasks, so
// a reply and its resumption are separate steps. The tests stop a task, its scheduler or the
// client at various points between them, and check that requests are cancelled and that stopped
// tasks do not continue.
class HttpAwaitTest : public ::testing::Test {
 protected:
  // One frame as the loop runs it: network first, then the tasks it woke.
  void Frame() {
    ++time.frameCount;
    client.Poll();
    scheduler.ResumeDue();
    std::this_thread::sleep_for(1ms);
  }
  bool FramesUntil(const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
      if (done()) return true;
      Frame();
    }
    // Asks once more after the deadline, since the last frame may have met the condition.
    return done();
  }

  // Members are destroyed in reverse order: the scheduler drops its waiting tasks while the client
  // they would cancel requests on still exists, and the server goes last.
  testing::LoopbackServer server;
  HttpClient client;
  TimeState time;
  TaskScheduler scheduler{time};
};

TEST_F(HttpAwaitTest, TaskResumesWithTheReply) {
  std::vector<std::string> seen;
  // The lambda stays in a named local because a coroutine reaches its captures through the closure
  // object, which must outlive the waiting task.
  auto task = [&]() -> Task {
    FormFields fields = {{"b", "2"}, {"a", "1 1"}};  // a braced list inside co_await trips GCC 12
    HttpReply posted = co_await client.PostAsync(server.Url("/echo"), fields);
    seen.push_back(posted.body);
    HttpReply got = co_await client.GetAsync(server.Url("/status/404"));
    seen.push_back(std::string(TransportErrorName(got.error)) + ":" + got.body);
  };
  TaskHandle handle = scheduler.Start(nullptr, "fetch", task());
  ASSERT_TRUE(FramesUntil([&] { return !scheduler.IsRunning(handle); }));
  // An HTTP error status resumes the task like any reply, with the error and the body both filled
  // in.
  EXPECT_EQ(seen, (std::vector<std::string>{"b=2&a=1+1", "error status:server words 404"}));
}

TEST_F(HttpAwaitTest, SeveralTasksWaitAtOnce) {
  std::map<std::string, int> answers;
  // The name is taken by value so that the coroutine frame holds its own copy after the caller's
  // temporary is gone.
  auto task = [&](std::string name) -> Task {
    HttpReply reply = co_await client.GetAsync(server.Url("/named/" + name));
    ++answers[reply.body];
  };
  for (const char* name : {"one", "two", "three"}) scheduler.Start(nullptr, name, task(name));
  // Start runs each task up to its first co_await at once, so all three requests are in flight
  // before any frame.
  EXPECT_EQ(client.InFlight(), 3u);
  ASSERT_TRUE(FramesUntil([&] { return scheduler.RunningCount() == 0; }));
  EXPECT_EQ(answers, (std::map<std::string, int>{{"one", 1}, {"three", 1}, {"two", 1}}));
}

TEST_F(HttpAwaitTest, StoppedTaskCancelsItsRequestAndNeverResumes) {
  bool resumed = false;
  auto task = [&]() -> Task {
    co_await client.GetAsync(server.Url("/slow"));
    resumed = true;
  };
  TaskHandle handle = scheduler.Start(nullptr, "slow", task());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(client.InFlight(), 1u);
  scheduler.Stop(handle);
  // Stopping the task cancels its request immediately, without waiting for a Poll. The frames
  // after the release give a late reply the chance to show up.
  EXPECT_EQ(client.InFlight(), 0u);
  server.ReleaseSlowReplies();
  for (int i = 0; i < 50; ++i) Frame();
  EXPECT_FALSE(resumed);
}

TEST_F(HttpAwaitTest, TaskStoppedAfterTheReplyCameButBeforeItResumedStaysStopped) {
  bool resumed = false;
  auto task = [&]() -> Task {
    co_await client.GetAsync(server.Url("/hello"));
    resumed = true;
  };
  TaskHandle handle = scheduler.Start(nullptr, "hello", task());
  for (auto end = std::chrono::steady_clock::now() + 5s;
       client.InFlight() > 0 && std::chrono::steady_clock::now() < end;) {
    client.Poll();  // the reply arrives, but the task phase does not run
    std::this_thread::sleep_for(1ms);
  }
  // The request is finished by now and only the resumption is pending, so there is nothing left to
  // cancel and Stop must withdraw the wake-up itself.
  scheduler.Stop(handle);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(resumed);
}

TEST_F(HttpAwaitTest, DroppedSchedulerCancelsWaitingRequests) {
  auto task = [&]() -> Task { co_await client.GetAsync(server.Url("/slow")); };
  {
    TaskScheduler shortLived(time);
    shortLived.Start(nullptr, "slow", task());
    client.Poll();
    EXPECT_EQ(client.InFlight(), 1u);
  }
  // Leaving the block destroyed the scheduler with its task still waiting, which must cancel the
  // request on the longer-lived client.
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpAwaitTest, ClientDroppedBeforeTheTaskIsStoppedIsHarmless) {
  bool resumed = false;
  auto shortLived = std::make_unique<HttpClient>();
  auto task = [&]() -> Task {
    co_await shortLived->GetAsync(server.Url("/slow"));
    resumed = true;
  };
  TaskHandle handle = scheduler.Start(nullptr, "slow", task());
  shortLived->Poll();
  // Reverses the usual order: the client goes first, so the later Stop has to clean up a wait
  // whose client no longer exists.
  shortLived.reset();
  for (int i = 0; i < 5; ++i) Frame();
  scheduler.Stop(handle);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(scheduler.IsRunning(handle));
}

}  // namespace
}  // namespace engine
