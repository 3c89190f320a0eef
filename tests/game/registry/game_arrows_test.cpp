// The game's arrows point one way, as the engine's do: a subsystem folder includes only the subsystems
// its library links (as game/CMakeLists.txt declares them) and the engine, never the server, the
// content tool, the app or the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/module_arrows.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using engine::testing::Folders;

std::map<std::string, Folders> ReachableFolders(const std::string& cmake) {
  return engine::testing::ReachableFolders(cmake, "game_");
}

std::vector<fs::path> GameSources() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PETHOUSE_SOURCE_DIR) / "game")) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The includes of one file that break the table, as "game/<file> includes <path>".
std::vector<std::string> WrongArrows(const std::map<std::string, Folders>& reachable,
                                     const std::string& relative, const std::string& text) {
  const std::regex include(R"(#include\s+"(\w+)/(\w+)/)");
  const std::string folder = relative.substr(0, relative.find('/'));
  std::vector<std::string> wrong;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator();
       ++it) {
    const std::string top = (*it)[1];
    const std::string target = (*it)[2];
    const bool allowed = top == "engine" || (top == "game" && reachable.at(folder).count(target));
    if (!allowed) wrong.push_back("game/" + relative + " includes " + top + "/" + target);
  }
  return wrong;
}

TEST(GameArrows, EachSubsystemIncludesOnlyWhatItsLibraryLinks) {
  const auto reachable = ReachableFolders(engine::testing::ReadSourceFile("game/CMakeLists.txt"));
  ASSERT_TRUE(reachable.count("core") && reachable.count("house")) << "game/CMakeLists.txt not read";
  const fs::path gameRoot = fs::path(PETHOUSE_SOURCE_DIR) / "game";
  for (const fs::path& file : GameSources()) {
    const std::string relative = fs::relative(file, gameRoot).string();
    if (relative.find('/') == std::string::npos) continue;  // the folder's CMakeLists and the like
    const std::string folder = relative.substr(0, relative.find('/'));
    ASSERT_TRUE(reachable.count(folder)) << "game/" << folder << " is in no library";
    for (const std::string& arrow :
         WrongArrows(reachable, relative, engine::testing::ReadSourceFile("game/" + relative)))
      ADD_FAILURE() << arrow;
  }
}

// The table is read as the build reads it: what a library links, and what it does not.
TEST(GameArrows, TheTableFollowsTheLibrariesAndRefusesUpwardAndOutsideIncludes) {
  const auto reachable = ReachableFolders(R"(
pethouse_module(game_core DIRS core DEPS engine)
pethouse_module(game_items DIRS items DEPS game_core)
pethouse_module(game_weather DIRS weather DEPS game_core)
pethouse_module(game_house DIRS house DEPS game_items game_weather)
)");
  struct Case {
    const char* file;
    const char* text;
    std::size_t wrong;
  } cases[] = {
      {"house/rooms/a.cpp", "#include \"game/items/x/y.h\"\n#include \"game/core/state/z.h\"", 0},
      {"house/rooms/a.cpp", "#include \"game/weather/w.h\"\n#include \"engine/core/runtime.h\"", 0},
      {"weather/w.cpp", "#include \"game/house/rooms/room_navigation.h\"", 1},
      {"items/i.cpp", "#include \"game/house/rooms/r.h\"\n#include \"game/weather/w.h\"", 2},
      {"core/c.cpp", "#include \"server/lib/saves.h\"\n#include \"tests/support/x.h\"", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(WrongArrows(reachable, c.file, c.text).size(), c.wrong) << c.text;
}

}  // namespace
}  // namespace game
