// "pethouse-server admin": moderation and test switches written straight into the server's database.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace server {

// The arguments after "admin"; returns the process exit code (0 done, 1 refused, 2 usage).
int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server
