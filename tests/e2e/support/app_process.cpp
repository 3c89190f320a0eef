/*
 * Runs the built game as a child process and turns its end into an exit code. The id from StartApp
 * goes to WaitForApp, which reaps the child; a failed start travels through both as -1.
 */
#include "tests/e2e/support/app_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

pid_t StartApp(const std::vector<std::string>& options, const std::filesystem::path& log) {
  std::vector<std::string> args = {kGameProgram.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // These pointers hold only while args stays unchanged.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t output;
  posix_spawn_file_actions_init(&output);
  posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &output, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&output);
  return started == 0 ? pid : -1;
}

int WaitForApp(pid_t pid) {
  int status = 0;
  // The check comes first because waitpid would take -1 as any child.
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
