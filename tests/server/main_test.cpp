// The pethouse-server program as the play command and the end-to-end tests start it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

const std::string kProgram = std::string(PETHOUSE_BINARY_DIR) + "/server/pethouse-server";
const std::string kSettings = std::string(PETHOUSE_SOURCE_DIR) + "/config/settings.json";

struct Child {
  pid_t pid = -1;
  FILE* output = nullptr;
};

Child Launch(const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv = {const_cast<char*>(kProgram.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(kProgram.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  return {pid, fdopen(pipeEnds[0], "r")};
}

int WaitExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServerProgramTest, PrintsItsPortServesAndStopsCleanlyOnSignals) {
  for (int signal : {SIGTERM, SIGINT}) {
    TempFolder folder;
    Child child = Launch({"--data", (folder.Path() / "db").string(), "--port", "0", "--settings", kSettings});
    ASSERT_GT(child.pid, 0);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, child.output), nullptr);
    std::smatch match;
    const std::string text = line;
    ASSERT_TRUE(std::regex_match(text, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)\n"))) << text;
    httplib::Client client("127.0.0.1", std::stoi(match[1]));
    httplib::Result reply = client.Get("/pets/gameVersion2");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "102.0");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "db" / "pethouse.db"));
    kill(child.pid, signal);
    EXPECT_EQ(WaitExit(child.pid), 0);
    EXPECT_EQ(std::fgetc(child.output), EOF) << "one line only";
    std::fclose(child.output);
  }
}

TEST(ServerProgramTest, BadArgumentsAndMissingSettingsFail) {
  TempFolder folder;
  const std::vector<std::vector<std::string>> cases = {
      {"--port", "0"},
      {"--data", folder.Path().string(), "--settings", (folder.Path() / "none.json").string()}};
  for (const auto& args : cases) {
    Child child = Launch(args);
    ASSERT_GT(child.pid, 0);
    EXPECT_NE(WaitExit(child.pid), 0);
    std::fclose(child.output);
  }
}

}  // namespace
}  // namespace server::testing
