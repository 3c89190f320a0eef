// Runs the pethouse-server program on a free loopback port for tests that need a real server process
// (header only, so the end-to-end tests can use it too).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace server::testing {

inline const std::filesystem::path kServerProgram =
    std::filesystem::path(PETHOUSE_BINARY_DIR) / "server" / "pethouse-server";
inline const std::filesystem::path kDevelopmentSettings =
    std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config" / "settings.json";

class ServerProcess {
 public:
  ServerProcess() = default;
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts the program with the arguments and, when it prints its "listening on" line, returns the port.
  std::optional<int> Start(const std::vector<std::string>& args) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      Exec(args);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
    return ReadPort();
  }

  // "--data DIR --port 0 --settings <development settings> [--storage DIR]".
  std::optional<int> StartOnFreePort(const std::filesystem::path& dataDir,
                                     const std::filesystem::path& storageDir = {}) {
    std::vector<std::string> args = {"--data", dataDir.string(), "--port",
                                     "0",      "--settings",     kDevelopmentSettings.string()};
    if (!storageDir.empty()) args.insert(args.end(), {"--storage", storageDir.string()});
    return Start(args);
  }

  // Sends the signal and returns the exit code (-1 when it did not exit normally).
  int Stop(int signal = SIGTERM) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    return Wait();
  }

  // Waits for the program to end by itself; returns its exit code.
  int Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (output_) {
      for (int c = std::fgetc(output_); c != EOF; c = std::fgetc(output_)) rest_ += static_cast<char>(c);
      std::fclose(output_);
    }
    output_ = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The running program's process id; -1 when none runs.
  pid_t Pid() const { return pid_; }

  // What the program wrote to stdout after its "listening on" line, once it has ended.
  const std::string& LaterOutput() const { return rest_; }

  // Runs "pethouse-server admin --data DIR <command...>" and returns its exit code.
  static int Admin(const std::filesystem::path& dataDir, const std::vector<std::string>& command) {
    std::vector<std::string> args = {"admin", "--data", dataDir.string()};
    args.insert(args.end(), command.begin(), command.end());
    const pid_t pid = fork();
    if (pid == 0) Exec(args);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  [[noreturn]] static void Exec(const std::vector<std::string>& args) {
    const std::string program = kServerProgram.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  std::optional<int> ReadPort() {
    char line[128] = {};
    if (!output_ || !std::fgets(line, sizeof line, output_)) return std::nullopt;
    std::smatch match;
    const std::string text = line;
    if (!std::regex_match(text, match, std::regex("listening on [0-9.]+:([0-9]+)\n"))) return std::nullopt;
    return std::stoi(match[1]);
  }

  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string rest_;
};

}  // namespace server::testing
