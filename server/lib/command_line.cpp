// Flags are parsed by hand: there are only five, and each needs its own check.
#include "server/lib/command_line.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace server {
namespace {

// Turns the program's arguments into ServeArguments or AdminArguments, or into a message for the
// user. Both parsers call ScanFlags with the flag names they accept; it separates flags from plain
// words and stops at the first mistake. The parsers then check what is required and which words
// may remain, and leave printing to their caller.
struct FlagScan {
  std::map<std::string, std::string> flags;
  std::vector<std::string> words;
  std::optional<std::string> error;
};

FlagScan ScanFlags(const std::vector<std::string>& args, const std::vector<std::string>& known) {
  FlagScan scan;
  for (std::size_t i = 0; i < args.size() && !scan.error; ++i) {
    const std::string& arg = args[i];
    // A single dash does not make a flag, so the value in "time-offset -60" is kept as a word.
    if (!arg.starts_with("--")) {
      scan.words.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // The length leaves out the two dashes: in "--port=80" the "=" is at index 6, so four
    // characters remain, "port".
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      scan.error = "unknown flag --" + name;
    } else if (equals != std::string::npos) {
      scan.flags[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Advancing i consumes the value, so the loop does not scan it again as a word or flag.
      scan.flags[name] = args[++i];
    } else {
      scan.error = "--" + name + " needs a value";
    }
  }
  return scan;
}

// Accepts 0 to 65535 with nothing after the digits; "65536", "80x" and an empty string give
// nullopt.
std::optional<int> ParsePort(const std::string& text) {
  int port = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
    return std::nullopt;
  return port;
}

}  // namespace

std::string UsageText() {
  return "usage: pethouse-server --data DIR [--port N] [--host 127.0.0.1] [--settings FILE] [--storage DIR] "
         "[--mascot FILE]\n"
         "       pethouse-server admin --data DIR <command> [value]\n"
         "admin commands: ban-device ID | unban-device ID | ban-account NAME | unban-account NAME |\n"
         "  game-version NUMBER | maintenance on|off | uid-rule on|off | time-offset SECONDS |\n"
         "  time-failure on|off | show | saves NAME | restore-save NAME ID |\n"
         "  follow NAME OTHER | unfollow NAME OTHER |\n"
         "  mail FROM TO ITEM QTY WRAP [CONTENT] [MESSAGE]\n";
}

std::variant<ServeArguments, std::string> ParseServeArguments(const std::vector<std::string>& args) {
  const FlagScan scan = ScanFlags(args, {"data", "port", "host", "settings", "storage", "mascot"});
  // Checked first, since a scan that stopped early leaves flags and words incomplete.
  if (scan.error) return *scan.error;
  if (!scan.words.empty()) return "unexpected argument " + scan.words.front();
  if (!scan.flags.contains("data")) return std::string("--data DIR is required");
  ServeArguments serve;
  serve.dataDir = scan.flags.at("data");
  // A flag that was not given leaves the default from ServeArguments in place.
  if (scan.flags.contains("port")) {
    const std::optional<int> port = ParsePort(scan.flags.at("port"));
    if (!port) return "bad port " + scan.flags.at("port");
    serve.port = *port;
  }
  if (scan.flags.contains("host")) serve.host = scan.flags.at("host");
  if (scan.flags.contains("settings")) serve.settingsFile = scan.flags.at("settings");
  if (scan.flags.contains("storage")) serve.storageDir = scan.flags.at("storage");
  if (scan.flags.contains("mascot")) serve.mascotSave = scan.flags.at("mascot");
  return serve;
}

std::variant<AdminArguments, std::string> ParseAdminArguments(const std::vector<std::string>& args) {
  // Only "data" is known here, so a serving flag such as "--port" is refused after "admin".
  const FlagScan scan = ScanFlags(args, {"data"});
  if (scan.error) return *scan.error;
  if (!scan.flags.contains("data")) return std::string("--data DIR is required");
  // RunAdminCommand relies on this when it takes the first word without a check.
  if (scan.words.empty()) return std::string("an admin command is required");
  return AdminArguments{scan.flags.at("data"), scan.words};
}

}  // namespace server
