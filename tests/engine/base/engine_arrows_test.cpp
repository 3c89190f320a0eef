// The engine's arrows point one way: a folder includes only the folders its library links (as
// engine/CMakeLists.txt declares them), never the game, and no engine file spells the game's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/source_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Folders = std::set<std::string>;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Each engine folder with every engine folder its library links, directly or through others.
std::map<std::string, Folders> ReachableFolders() {
  const std::string cmake = testing::ReadSourceFile("engine/CMakeLists.txt");
  const std::regex module(R"(pethouse_module\((\w+) DIRS ([\w ]+?)(?: DEPS ([^)]*))?\))");
  std::map<std::string, Folders> foldersOf;  // library -> its folders
  std::map<std::string, Folders> linksOf;    // library -> engine libraries it links
  for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), module); it != std::sregex_iterator();
       ++it) {
    const std::string library = (*it)[1];
    for (const auto& folder : Words((*it)[2])) foldersOf[library].insert(folder);
    for (const auto& dep : Words((*it)[3])) {
      if (dep.starts_with("engine_")) linksOf[library].insert(dep);
    }
  }
  std::map<std::string, Folders> reachable;
  for (const auto& [library, folders] : foldersOf) {
    Folders seen{library};
    std::vector<std::string> todo{library};
    while (!todo.empty()) {
      const std::string next = todo.back();
      todo.pop_back();
      for (const auto& dep : linksOf[next]) {
        if (seen.insert(dep).second) todo.push_back(dep);
      }
    }
    Folders allowed;
    for (const auto& lib : seen) allowed.insert(foldersOf[lib].begin(), foldersOf[lib].end());
    for (const auto& folder : folders) reachable[folder] = allowed;
  }
  return reachable;
}

std::vector<fs::path> EngineSources() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PETHOUSE_SOURCE_DIR) / "engine")) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(EngineArrows, EachFolderIncludesOnlyWhatItsLibraryLinksAndNeverTheGame) {
  const auto reachable = ReachableFolders();
  ASSERT_TRUE(reachable.count("core") && reachable.count("time")) << "engine/CMakeLists.txt not read";
  EXPECT_FALSE(reachable.at("time").count("core"));
  const std::regex include(R"(#include\s+"(\w+)/(\w+)/)");
  const fs::path engineRoot = fs::path(PETHOUSE_SOURCE_DIR) / "engine";
  for (const fs::path& file : EngineSources()) {
    const std::string relative = fs::relative(file, engineRoot).string();
    const std::string folder = relative.substr(0, relative.find('/'));
    ASSERT_TRUE(reachable.count(folder)) << "engine/" << folder << " is in no library";
    const std::string text = testing::ReadSourceFile("engine/" + relative);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator();
         ++it) {
      const std::string top = (*it)[1];
      const std::string target = (*it)[2];
      if (top != "engine") {
        ADD_FAILURE() << "engine/" << relative << " includes " << top << "/" << target;
      } else if (!reachable.at(folder).count(target)) {
        ADD_FAILURE() << "engine/" << relative << " includes engine/" << target << ", which engine/" << folder
                      << " does not link";
      }
    }
  }
}

TEST(EngineArrows, NoEngineFileSpellsTheGamesName) {
  // The package format's tag is written into every stored package; it stays as it is.
  const std::string formatTag = "\"pethouse-package\"";
  const fs::path engineRoot = fs::path(PETHOUSE_SOURCE_DIR) / "engine";
  for (const fs::path& file : EngineSources()) {
    const std::string relative = fs::relative(file, engineRoot).string();
    std::string text = testing::ReadSourceFile("engine/" + relative);
    for (auto at = text.find(formatTag); at != std::string::npos; at = text.find(formatTag)) {
      text.erase(at, formatTag.size());
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(text.find("pethouse"), std::string::npos) << "engine/" << relative;
  }
}

}  // namespace
}  // namespace engine
