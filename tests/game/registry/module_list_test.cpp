// The module list: every module where the layout puts it, every scene any code loads registered by one,
// and one reset of the run for all of them.
#include "game/registry/module_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/loader_scenes.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/scenes/house_scenes.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Checks the module list against two things: the source tree, read as files and text, and a
// Runtime that InstallGame has filled. The helpers turn each side into a set or list, and the
// tests compare them in both directions, so a missing entry fails as well as a surplus one. The
// last test needs no runtime and works on the modules' static state alone. Source paths start from
// this root, fixed at build time, so the tree must still be there when the tests run.
const fs::path kSourceRoot = PETHOUSE_SOURCE_DIR;

// Throws if the folder does not exist, which fails the calling test instead of letting it pass on
// an empty list. The order is unspecified, and no caller relies on it.
std::vector<fs::path> SourceFilesUnder(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
  }
  return files;
}

std::set<std::string> RegisteredScenes(const engine::Runtime& runtime) {
  std::set<std::string> names;
  // Scene numbers run from 0 without gaps, and an empty name marks the end.
  for (int i = 0; !runtime.SceneNameAt(i).empty(); ++i) names.insert(runtime.SceneNameAt(i));
  return names;
}

std::set<std::string> NamesInSceneNamesHeader() {
  const std::string text = engine::testing::ReadSourceFile("game/core/scenes/scene_names.h");
  // Matches the text of a declaration such as `std::string_view kName = "Name"` and captures the
  // quoted part. A scene name declared in another form is not seen here, and would then fail the
  // comparison as registered but not named.
  const std::regex name(R"re(std::string_view\s+k\w+\s*=\s*"([^"]+)")re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

TEST(ModuleListTest, EachModuleFileIsWhereTheLayoutPutsItAndEachIsListed) {
  std::set<fs::path> listed;
  for (const GameModule* module : GameModules()) {
    const fs::path folder = kSourceRoot / "game" / module->folder;
    // The file is named after the last part of the folder: "house" gives
    // game/house/house_module.cpp, and a nested "a/b" would give game/a/b/b_module.cpp.
    const fs::path file = folder / (folder.filename().string() + "_module.cpp");
    EXPECT_TRUE(fs::exists(file)) << module->folder << ": no " << file;
    EXPECT_TRUE(listed.insert(file).second) << module->folder << " is listed twice";
  }
  // The other direction: a module file on disk that the list leaves out. Both sides build their
  // paths from kSourceRoot, so they compare equal as written.
  for (const fs::path& file : SourceFilesUnder("game")) {
    if (file.filename().string().ends_with("_module.cpp")) {
      EXPECT_TRUE(listed.count(file)) << file << " is not in game/registry/module_list.cpp";
    }
  }
}

// The house scenes take their names from the room number table, the one table of the game; every other
// scene is named in the header.
TEST(ModuleListTest, TheScenesRegisteredAreExactlyTheNamedScenesAndTheNoticeComesFirst) {
  engine::Runtime runtime;
  InstallGame(runtime, nullptr);
  std::set<std::string> named = NamesInSceneNamesHeader();
  ASSERT_FALSE(named.empty());
  // Inserting fails for a name the header already has, and Room1 is the only house scene allowed
  // in both places.
  for (const HouseScene& house : HouseScenes())
    EXPECT_TRUE(named.insert(house.name).second || house.name == scenes::kRoom1);
  EXPECT_EQ(RegisteredScenes(runtime), named);
  EXPECT_EQ(runtime.SceneNameAt(0), scenes::kAviso);  // the app starts with scene number 0
}

TEST(ModuleListTest, NoCodeNamesASceneOutsideTheSceneNames) {
  // Finds a call whose first argument opens with a quote, as in LoadScene("Room1"), but not
  // LoadScene(scenes::kRoom1). Files are read line by line, so a literal on the line after the
  // bracket is not caught.
  const std::regex literalScene(R"((LoadScene|LoadSceneAsync|GoToScene|RegisterScene|HasScene)\s*\(\s*")");
  for (const char* folder : {"game", "app"}) {
    for (const fs::path& file : SourceFilesUnder(folder)) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        EXPECT_FALSE(std::regex_search(line, literalScene))
            << fs::relative(file, kSourceRoot).string() << ":" << number
            << " names a scene by a literal: " << line;
      }
    }
  }
}

TEST(ModuleListTest, TheSceneRegistryFindsTheManagersTheModulesRegister) {
  engine::Runtime runtime;
  InstallGame(runtime, nullptr);
  runtime.CreateObject("Items").SetTag(std::string(kRoomItemContainerTag));
  // Switched off: found all the same, and they neither download nor load pictures here.
  auto& database = runtime.CreateObject("Database").AddComponent<ItemDB>();
  database.SetEnabled(false);
  auto& values = runtime.CreateObject("Values").AddComponent<DataValues>();
  values.SetEnabled(false);
  auto& registry = runtime.CreateObject("ScriptManager").AddComponent<ScriptManager>();
  // The registry's references are checked only after this step, which gives its component the
  // chance to run and look the managers up.
  runtime.Step();
  EXPECT_EQ(registry.itemDatabase.Get(), &database);
  EXPECT_EQ(registry.dataValues.Get(), &values);
}

TEST(ModuleListTest, ResetRunStateBringsBackEveryModulesStartValues) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<bool()> isFresh;
  };
  // Each row pairs a change to one static with a check of its start value, which need not be
  // empty: the localisation table goes back to English. State that has no row here is not covered
  // by this test.
  const Case cases[] = {
      {"the game-wide state", [] { GameManager::Current().username = "Bolt"; },
       [] { return GameManager::Current().username.empty(); }},
      {"the online save text", [] { OnlineSavedata::Current().SaveDataOnline = "x"; },
       [] { return !OnlineSavedata::Current().SaveDataOnline; }},
      {"the language switches",
       [] {
         Lenguajes::lenguaje() = "Arabic";
         Lenguajes::sonido() = true;
       },
       [] { return Lenguajes::lenguaje().empty() && !Lenguajes::sonido(); }},
      {"the localisation table", [] { CurrentLanguage::Set("Arabic"); },
       [] { return CurrentLanguage::Get() == "English"; }},
      {"the second entry's switch", [] { Inicializador::enPruebas() = true; },
       [] { return !Inicializador::enPruebas(); }},
      {"the content version", [] { ItemDB::version() = "7"; }, [] { return ItemDB::version().empty(); }},
      {"the data tables", [] { DataTables::Current().regalos = "1,2"; },
       [] { return DataTables::Current().regalos.empty(); }},
  };
  // Everything is spoiled before the single reset, so one call has to restore all rows together.
  for (const Case& c : cases) c.spoil();
  ResetRunState();
  for (const Case& c : cases) EXPECT_TRUE(c.isFresh()) << c.what;
}

}  // namespace
}  // namespace game
