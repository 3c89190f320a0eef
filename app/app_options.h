// The command line of the game executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  int frames = 60;  // headless only
  std::string inputScript;
  std::string screenshot;
  std::string resources;
  std::string settings;  // the deployment settings file; the development file when empty
  std::string data;      // the app data folder; the per-user default when empty
  int width = 540;
  int height = 960;
  bool verbose = false;
};

// None (with the reason in `error`) when the arguments cannot be used.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
std::string AppUsage();

}  // namespace app
