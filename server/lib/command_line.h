// The server's command line: serving flags, and the "admin" command's own arguments.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace server {

struct ServeArguments {
  std::filesystem::path dataDir;
  int port = 0;
  std::string host = "127.0.0.1";
  std::filesystem::path settingsFile = "config/settings.json";
  std::filesystem::path storageDir;
  std::filesystem::path mascotSave;
};

struct AdminArguments {
  std::filesystem::path dataDir;
  std::vector<std::string> command;  // the command word and its values
};

// Arguments after the program name: "--data DIR --port N [--host H] [--settings FILE] [--storage DIR]
// [--mascot FILE]"
// ("--flag=value" also works). Returns the message for the user on a mistake.
std::variant<ServeArguments, std::string> ParseServeArguments(const std::vector<std::string>& args);

// Arguments after "admin": "--data DIR <command> [value]".
std::variant<AdminArguments, std::string> ParseAdminArguments(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace server
