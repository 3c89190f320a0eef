// The engine's arrows point one way: a folder includes only the folders its library links (as
// engine/CMakeLists.txt declares them), never the game, and no engine file spells the game's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/module_arrows.h"
#include "tests/support/source_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two tests read the engine's .h and .cpp files as text and walk the same sorted file list. The
// first turns the CMake file into a map from each folder to the folders it may include, then looks
// up each matching include there. The second searches the lower-cased text for the name. Wrong
// includes are added as failures without stopping, so one run lists them together, while a folder
// missing from the map ends the test.
std::map<std::string, testing::Folders> ReachableFolders() {
  return testing::ReachableFolders(testing::ReadSourceFile("engine/CMakeLists.txt"), "engine_");
}

// Directory iteration has no fixed order, so the list is sorted to report failures in the same
// order on every machine.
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
  // Stops here if the parse gave no usable map, since the at() calls below throw on a missing
  // folder.
  ASSERT_TRUE(reachable.count("core") && reachable.count("time")) << "engine/CMakeLists.txt not read";
  EXPECT_FALSE(reachable.at("time").count("core"));
  const std::regex include(R"(#include\s+"(\w+)/(\w+)/)");
  const fs::path engineRoot = fs::path(PETHOUSE_SOURCE_DIR) / "engine";
  for (const fs::path& file : EngineSources()) {
    const std::string relative = fs::relative(file, engineRoot).string();
    // "core/runtime.h" gives "core". A folder has to be in its own set too, as its files include
    // their neighbours by the full engine path.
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
    // The tag goes before the text is lower-cased, so just its exact quoted spelling is exempt.
    // Each pass shortens the text, which ends the loop.
    for (auto at = text.find(formatTag); at != std::string::npos; at = text.find(formatTag)) {
      text.erase(at, formatTag.size());
    }
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(text.find("pethouse"), std::string::npos) << "engine/" << relative;
  }
}

}  // namespace
}  // namespace engine
