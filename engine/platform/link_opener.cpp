// The link goes to xdg-open as one argument through posix_spawnp, never through a shell.
#include "engine/platform/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/log.h"

// POSIX leaves it to the program to declare environ; passing it on gives the child this process's
// variables, the display ones included.
extern char** environ;

namespace engine {
namespace {

std::mutex launcherMutex;
LinkLauncher customLauncher;

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool SpawnXdgOpen(std::string_view url) {
  // argv needs writable, null-terminated strings, and a string_view promises neither, hence the
  // copies.
  std::string program = "xdg-open", argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns an error number instead of setting errno. Zero means the process started;
  // its later exit status is not looked at.
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("cannot start xdg-open to open a link");
    return false;
  }
  // Reap the launcher when it ends so no zombie stays behind.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

bool DefaultLauncher(std::string_view url) {
  if (!HasDisplay()) {
    Log::Info("open link (headless): " + std::string(url));
    return true;
  }
  return SpawnXdgOpen(url);
}

}  // namespace

bool OpenLink(std::string_view url) {
  if (url.empty() || url.front() == '-') {
    Log::Warning("refused to open a link that is empty or starts with '-'");
    return false;
  }
  LinkLauncher launcher;
  {
    std::lock_guard lock(launcherMutex);
    // The launcher is copied under the lock and called after it is released, so it may itself call
    // SetLinkLauncher without a deadlock.
    launcher = customLauncher;
  }
  return launcher ? launcher(url) : DefaultLauncher(url);
}

void SetLinkLauncher(LinkLauncher launcher) {
  std::lock_guard lock(launcherMutex);
  customLauncher = std::move(launcher);
}

}  // namespace engine
