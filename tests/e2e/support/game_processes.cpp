#include "tests/e2e/support/game_processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iterator>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PETHOUSE_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define PETHOUSE_THREAD_SANITIZER 1
#endif

namespace e2e {
namespace {

// The thread sanitizer may keep a thread of its own beside the program's (it takes its locks around a
// fork).
#ifdef PETHOUSE_THREAD_SANITIZER
constexpr int kRuntimeThreads = 1;
#else
constexpr int kRuntimeThreads = 0;
#endif

int Threads() {
  const std::filesystem::path tasks = "/proc/self/task";
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(tasks), {}));
}

// A fork copies only the thread calling it: any other's locks (the allocator's, a logger's) stay held.
bool HasOneThread(const char* what) {
  const int threads = Threads();
  EXPECT_LE(threads, 1 + kRuntimeThreads) << what << ": a process with threads running is never forked";
  return threads <= 1 + kRuntimeThreads;
}

}  // namespace

pid_t ForkChild(const std::function<bool()>& body) {
  if (!HasOneThread("a child")) return -1;
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test ended on its timeout leaves no game running
  if (getppid() != parent) _exit(1);
  bool passed = false;
  try {
    passed = body() && !::testing::Test::HasFailure();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the child ended on " << error.what();
  }
  std::fflush(nullptr);
  _exit(passed ? 0 : 1);
}

std::string ChildEnd(pid_t pid) {
  int status = 0;
  if (pid <= 0) return "the child did not start";
  if (waitpid(pid, &status, 0) != pid) return "the child was not waited for";
  if (WIFEXITED(status))
    return WEXITSTATUS(status) == 0 ? "" : "the child exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "the child was ended by signal " + std::to_string(WTERMSIG(status));
  return "the child ended oddly";
}

ServerChild::ServerChild(std::filesystem::path dataDir, server::Clock clock,
                         const std::function<void(server::ServerContext&)>& prepare)
    : server_{"", std::move(dataDir), std::move(clock)} {
  int ends[2];
  if (!HasOneThread("the reference server") || pipe(ends) != 0) return;
  std::fflush(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    close(ends[0]);
    // Stopped by SIGTERM, taken by this thread only; the server's threads inherit the blocked signal.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test killed on its timeout takes its server with it
    if (getppid() != parent) _exit(1);
    int code = 0;
    try {
      std::filesystem::create_directories(server_.dataDir);
      ReferenceServer server(server_.dataDir, server_.clock);
      if (prepare) prepare(server.server().Context());
      const std::string line = server.url() + "\n";
      if (write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) code = 1;
      close(ends[1]);
      int received = 0;
      sigwait(&stop, &received);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "the reference server did not start: %s\n", error.what());
      code = 1;
    }
    std::fflush(nullptr);
    _exit(code);
  }
  close(ends[1]);
  std::string line;
  char c = 0;
  while (pid_ > 0 && read(ends[0], &c, 1) == 1 && c != '\n') line += c;
  close(ends[0]);
  server_.url = line;
}

ServerChild::~ServerChild() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace e2e
