// Reads the settings file; refuses non-text values and keys of the wrong length so a typo shows at start.
#include "engine/platform/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include "engine/text/json.h"

namespace engine {
namespace {

struct FixedLength {
  std::string_view key;
  std::size_t length;
};

// The ciphers' shared secrets have fixed sizes; a wrong size would silently fail every read.
constexpr FixedLength kFixedLengths[] = {
    {"dataKey", 16}, {"secondDataKey", 16}, {"replyPassPhrase", 11}, {"secondReplyPassPhrase", 11}};

// Checks only the keys that are present; a missing one passes and later reads as "". A "dataKey"
// of 15 bytes throws, one of 16 passes. The message gives the key and the wanted length, never the
// value.
void CheckLengths(const std::map<std::string, std::string, std::less<>>& values) {
  for (const FixedLength& f : kFixedLengths) {
    const auto it = values.find(f.key);
    if (it != values.end() && it->second.size() != f.length) {
      throw std::runtime_error("setting \"" + std::string(f.key) + "\" must be " + std::to_string(f.length) +
                               " characters");
    }
  }
}

// `where` goes in front of the key in the error message, so a bad entry "help" inside "links" is
// reported as "links.help".
std::map<std::string, std::string, std::less<>> ReadTexts(const nlohmann::json& object,
                                                          const std::string& where) {
  std::map<std::string, std::string, std::less<>> out;
  for (const auto& [key, value] : object.items()) {
    if (!value.is_string()) throw std::runtime_error("setting \"" + where + key + "\" is not a text");
    out.emplace(key, value.get<std::string>());
  }
  return out;
}

}  // namespace

Settings Settings::FromJson(std::string_view text) {
  std::optional<nlohmann::json> parsed = engine::text::ParseKeyedJson(text);
  if (!parsed) throw std::runtime_error("settings are not valid JSON");
  nlohmann::json& root = *parsed;
  if (!root.is_object()) throw std::runtime_error("settings are not a JSON object");
  Settings settings;
  if (const auto links = root.find("links"); links != root.end()) {
    if (!links->is_object()) throw std::runtime_error("setting \"links\" is not an object");
    settings.links_ = ReadTexts(*links, "links.");
    // "links" must be gone before the remaining keys are read, because ReadTexts refuses any value
    // that is not a text, and this one is an object.
    root.erase("links");
  }
  settings.values_ = ReadTexts(root, "");
  CheckLengths(settings.values_);
  return settings;
}

Settings Settings::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the settings file " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return FromJson(text.str());
  } catch (const std::runtime_error& e) {
    // FromJson does not know where its text came from, so the path is put in front of its message
    // here.
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

std::optional<std::filesystem::path> Settings::PathFromCommandLine(int argc, const char* const* argv) {
  constexpr std::string_view kFlag = "--settings";
  // Starts at 1 to pass over the program name. The first match wins.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A "--settings" that ends the command line has no file after it; it matches neither form and
    // is skipped.
    if (arg == kFlag && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
    // The size test keeps the index in range, and the '=' test turns away longer flags such as
    // "--settingsDir". "--settings=a.json" gives "a.json"; "--settings=" gives an empty path, not
    // nullopt.
    if (arg.starts_with(kFlag) && arg.size() > kFlag.size() && arg[kFlag.size()] == '=') {
      return std::filesystem::path(arg.substr(kFlag.size() + 1));
    }
  }
  return std::nullopt;
}

const std::string& Settings::Get(std::string_view key) const {
  // Static, so the reference returned for a missing key outlives the call. A reference to a found
  // value lasts only as long as this object keeps that entry.
  static const std::string kEmpty;
  const auto it = values_.find(key);
  return it == values_.end() ? kEmpty : it->second;
}

std::string Settings::Link(std::string_view name) const {
  const auto it = links_.find(name);
  return it == links_.end() ? std::string() : it->second;
}

}  // namespace engine
