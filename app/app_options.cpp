// Command-line reading: every value is checked before the game starts.
#include "app/app_options.h"

#include <charconv>

namespace app {
namespace {
bool ReadInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}
}  // namespace

std::string AppUsage() {
  return "usage: pethouse [--settings FILE] [--data DIR] [--resources DIR] [--size WxH]\n"
         "       pethouse --headless [--frames N] [--input FILE] [--screenshot FILE.png] [--verbose]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--frames") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ReadInt(*v, 0, 10'000'000, options.frames)) {
        error = "--frames needs a whole number of frames";
        return std::nullopt;
      }
    } else if (arg == "--input" || arg == "--screenshot" || arg == "--resources" || arg == "--settings" ||
               arg == "--data") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      (arg == "--input"        ? options.inputScript
       : arg == "--screenshot" ? options.screenshot
       : arg == "--settings"   ? options.settings
       : arg == "--data"       ? options.data
                               : options.resources) = *v;
    } else if (arg == "--size") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto x = v->find('x');
      if (x == std::string::npos || !ReadInt(v->substr(0, x), 64, 8192, options.width) ||
          !ReadInt(v->substr(x + 1), 64, 8192, options.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels";
        return std::nullopt;
      }
    } else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace app
