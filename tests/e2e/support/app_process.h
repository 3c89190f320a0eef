// The game executable run as a player runs it: started with options, its output in a log, waited for.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

inline const std::filesystem::path kGameProgram =
    std::filesystem::path(PETHOUSE_BINARY_DIR) / "app" / "pethouse";

// The program with its output in `log`; -1 when it could not start.
pid_t StartApp(const std::vector<std::string>& options, const std::filesystem::path& log);
// The exit code; -1 when the program did not start or did not end by itself.
int WaitForApp(pid_t pid);

}  // namespace e2e
