// Tests of the app data folder: names stay inside, writes replace whole files, reads and times.
#include "engine/store/app_data_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"
#include "engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Drives an AppDataFolder whose root sits one level below a fresh temporary folder, so a test can
// plant files beside the root and see whether a name reaches them. Names go through Join, which
// throws for a path that leaves the root, while the read, write and delete calls turn that refusal
// into false or an empty optional plus a log line. Results are mostly checked with std::filesystem
// directly, not through the folder itself. The fixture does not create the root; writes make the
// folders they need. The last test swaps environment variables to check the default root.
class AppDataFolderTest : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  // Members initialise in declaration order: temp must exist before rootPath is built from it, and
  // rootPath before folder takes it.
  fs::path rootPath = temp.path() / "app";
  AppDataFolder folder{rootPath};

  // The temporary stream closes at the end of the statement, so the text is on disk when this
  // returns.
  static void WriteOutside(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
  std::vector<std::string> NamesIn(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(AppDataFolderTest, JoinsNamesUnderTheFolder) {
  struct Case {
    std::string name;
    std::string expected;  // relative to the root; "" is the root itself
  };
  const Case cases[] = {
      {"/Data/GameUserPrefs.json", "Data/GameUserPrefs.json"},
      {"Data/GameUserPrefs.json", "Data/GameUserPrefs.json"},
      {"//Data//./GameUserPrefs.json", "Data/GameUserPrefs.json"},
      {"/Data/../TiendasEncriptadas/a.txt", "TiendasEncriptadas/a.txt"},
      {"/", ""},
      {"", ""},
      {"/Data/..", ""},
      {"/ñame with spaces.txt", "ñame with spaces.txt"},
  };
  for (const Case& c : cases) {
    // Appending an empty path would give "app/" with a trailing separator, which does not compare
    // equal to "app", so the root is a case of its own.
    fs::path expected = c.expected.empty() ? rootPath : rootPath / c.expected;
    EXPECT_EQ(folder.Join(c.name), expected) << c.name;
  }
}

TEST_F(AppDataFolderTest, RefusesNamesThatLeaveTheFolder) {
  // "../app-sibling/x" starts with the same letters as the root "app", so comparing plain text
  // prefixes would let it in. The explicit length 8 keeps the null character and the "b" after it
  // in the last name.
  const std::string refused[] = {
      "..", "/..", "../app-sibling/x", "/Data/../../x", "a/b/../../../x", std::string("Data/a\0b", 8)};
  for (const std::string& name : refused) {
    EXPECT_THROW(folder.Join(name), PathOutsideFolderError) << name;
  }
}

TEST_F(AppDataFolderTest, RefusesLinksThatPointOutside) {
  fs::create_directories(rootPath);
  fs::create_directories(temp.path() / "outside");
  WriteOutside(temp.path() / "outside" / "secret.txt", "keep");
  fs::create_directory_symlink(temp.path() / "outside", rootPath / "linkedOut");
  fs::create_symlink(temp.path() / "outside" / "secret.txt", rootPath / "fileOut");
  // A symlink may be made before its target exists; Data follows on the next line.
  fs::create_directory_symlink(rootPath / "Data", rootPath / "linkedIn");
  fs::create_directories(rootPath / "Data");

  EXPECT_THROW(folder.Join("/linkedOut/secret.txt"), PathOutsideFolderError);
  // new.txt does not exist, so the refusal has to come from resolving the part of the path that
  // does.
  EXPECT_THROW(folder.Join("/linkedOut/new.txt"), PathOutsideFolderError);
  EXPECT_THROW(folder.Join("/fileOut"), PathOutsideFolderError);
  // A link that stays inside is allowed, and Join returns the path through the link, not its
  // target.
  EXPECT_EQ(folder.Join("/linkedIn/a.txt"), rootPath / "linkedIn" / "a.txt");

  LogCapture log;
  EXPECT_FALSE(folder.WriteText("/linkedOut/secret.txt", "overwritten"));
  EXPECT_FALSE(folder.ReadText("/fileOut").has_value());
  EXPECT_FALSE(folder.Delete("/fileOut"));
  EXPECT_TRUE(log.Contains("leads outside the folder"));
  std::ifstream in(temp.path() / "outside" / "secret.txt");
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
}

TEST_F(AppDataFolderTest, RefusedNamesTouchNothingAndAreLogged) {
  LogCapture log;
  EXPECT_FALSE(folder.WriteText("/../escaped.txt", "x"));
  EXPECT_FALSE(folder.CreateFolder("../escapedFolder"));
  // This name climbs out and comes back to the root itself, yet it is refused: passing above the
  // root is enough.
  EXPECT_FALSE(folder.Exists("/../app"));
  EXPECT_FALSE(folder.LastWriteTime("/../app").has_value());
  EXPECT_FALSE(fs::exists(temp.path() / "escaped.txt"));
  EXPECT_FALSE(fs::exists(temp.path() / "escapedFolder"));
  // One line for each of the four refused calls above.
  EXPECT_EQ(log.Count("leads outside the folder"), 4);
}

TEST_F(AppDataFolderTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
  EXPECT_FALSE(folder.Exists("/Data/GameUserPrefs.json"));
  ASSERT_TRUE(folder.WriteText("/Data/GameUserPrefs.json", "a much longer first text"));
  // The second text is shorter on purpose: written over the first without truncating, it would
  // read "shorth longer first text".
  ASSERT_TRUE(folder.WriteText("/Data/GameUserPrefs.json", "short"));
  EXPECT_TRUE(folder.Exists("/Data/GameUserPrefs.json"));
  EXPECT_EQ(folder.ReadText("/Data/GameUserPrefs.json"), "short");
  // The whole listing is compared, so a leftover temporary under whatever name fails here.
  EXPECT_EQ(NamesIn(rootPath / "Data"), std::vector<std::string>{"GameUserPrefs.json"});

  // A zero byte, a carriage return with line feed and 0xff show that bytes are neither cut at a
  // null nor translated as text.
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0x0d, 0x0a, 0x1a, 0xff};
  ASSERT_TRUE(folder.WriteBytes("/Pictures/pet.png", png));
  EXPECT_EQ(folder.ReadBytes("/Pictures/pet.png"), png);
  ASSERT_TRUE(folder.WriteText("/empty.txt", ""));
  // An empty file gives an empty text, which differs from the empty optional of a missing file.
  EXPECT_EQ(folder.ReadText("/empty.txt"), "");
}

TEST_F(AppDataFolderTest, FailedWriteKeepsWhatWasThere) {
  ASSERT_TRUE(folder.CreateFolder("/Data/Saves"));
  LogCapture log;
  // A folder already holds this name, so the new file cannot take its place.
  EXPECT_FALSE(folder.WriteText("/Data/Saves", "not a folder"));
  EXPECT_TRUE(fs::is_directory(rootPath / "Data" / "Saves"));
  EXPECT_TRUE(log.Contains("cannot write \"/Data/Saves\""));
  EXPECT_EQ(NamesIn(rootPath / "Data"), std::vector<std::string>{"Saves"});
}

TEST_F(AppDataFolderTest, MissingFilesReadAsNothing) {
  LogCapture log;
  EXPECT_FALSE(folder.ReadText("/nothing.txt").has_value());
  EXPECT_FALSE(folder.ReadBytes("/nothing.bin").has_value());
  EXPECT_FALSE(folder.LastWriteTime("/nothing.txt").has_value());
  // Deleting what is not there counts as success, since the name is free afterwards.
  EXPECT_TRUE(folder.Delete("/nothing.txt"));
}

TEST_F(AppDataFolderTest, CreatesAndDeletes) {
  ASSERT_TRUE(folder.CreateFolder("/TiendasEncriptadas/Deep"));
  EXPECT_TRUE(folder.CreateFolder("/TiendasEncriptadas/Deep"));
  EXPECT_TRUE(fs::is_directory(rootPath / "TiendasEncriptadas" / "Deep"));
  ASSERT_TRUE(folder.WriteText("/TiendasEncriptadas/a.txt", "x"));
  EXPECT_TRUE(folder.Delete("/TiendasEncriptadas/a.txt"));
  EXPECT_FALSE(folder.Exists("/TiendasEncriptadas/a.txt"));
}

TEST_F(AppDataFolderTest, LastWriteTimeIsTheFileModificationTime) {
  ASSERT_TRUE(folder.WriteText("/Data/version.txt", "1"));
  auto now = std::chrono::system_clock::now();
  auto written = folder.LastWriteTime("/Data/version.txt");
  ASSERT_TRUE(written.has_value());
  // The write came before now was taken, so the difference is negative; abs with five seconds
  // leaves room for a slow machine.
  EXPECT_LT(std::chrono::abs(*written - now), std::chrono::seconds(5));

  // The entries are access and modification time. 250000000 ns is a quarter second, so a reader
  // that drops fractions fails the comparison below.
  const timespec times[2] = {{1600000000, 250000000}, {1600000000, 250000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (rootPath / "Data" / "version.txt").c_str(), times, 0), 0);
  auto expected = std::chrono::system_clock::from_time_t(1600000000) + std::chrono::milliseconds(250);
  EXPECT_EQ(folder.LastWriteTime("/Data/version.txt"), expected);
}

TEST(AppDataFolderDefault, FollowsXdgDataHomeElseHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied because setenv may invalidate the pointers from getenv; from here on those serve only
  // as null tests.
  std::string xdg = savedXdg ? savedXdg : "";
  std::string home = savedHome ? savedHome : "";

  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(AppDataFolder::DefaultRoot("somegame"), fs::path("/srv/data/somegame"));
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(AppDataFolder::DefaultRoot("somegame"), fs::path("/home/player/.local/share/somegame"));

  if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (savedHome) ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace engine
