// Tests of the preference store: typed values, deletes, reopening, damaged files and killed writers.
#include "engine/store/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/base/log.h"
#include "engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Exercises PreferenceStore on a database file in a temporary folder: typed values, deletes,
// reopening, a damaged file and a writer killed halfway. The prefs folder is not made here, so
// opening a store must create it. The kill test forks a child that keeps overwriting one key and
// reports each committed number through a pipe. The parent kills it, reopens the file and compares
// the stored number with the last one reported. Payload and SequenceOf make that possible, because
// a value carries its own number and can be checked in full.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  fs::path file = temp.path() / "prefs" / "preferences.sqlite";
};

TEST_F(PreferenceStoreTest, KeepsEachTypeAndReadsOtherTypesAsTheDefault) {
  PreferenceStore store(file);
  ASSERT_TRUE(store.SetString("name", "Mía\n\"quoted\""));
  // The smallest int, spelt as a subtraction because 2147483648 does not fit an int before the
  // minus applies.
  ASSERT_TRUE(store.SetInt("coins", -2147483647 - 1));
  ASSERT_TRUE(store.SetFloat("volume", 0.75f));

  EXPECT_EQ(store.GetString("name"), "Mía\n\"quoted\"");
  EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("volume"), 0.75f);

  EXPECT_EQ(store.GetInt("name", 7), 7);
  // Types are not converted: even an int read as a float gives the default.
  EXPECT_EQ(store.GetFloat("coins", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("volume", "none"), "none");
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
}

TEST_F(PreferenceStoreTest, OverwritingMayChangeTheType) {
  PreferenceStore store(file);
  ASSERT_TRUE(store.SetInt("ThemeVersion", 3));
  ASSERT_TRUE(store.SetString("ThemeVersion", "3"));
  // The text "3" is not parsed back to a number, and the old int is gone, so the default comes
  // back.
  EXPECT_EQ(store.GetInt("ThemeVersion", -1), -1);
  EXPECT_EQ(store.GetString("ThemeVersion"), "3");
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
  PreferenceStore store(file);
  const std::string key = "k'); DELETE FROM prefs; --";
  // The length 20 covers the whole literal; without it the string would end at the null, after
  // "with".
  const std::string value("with\0nul and ' quote", 20);
  ASSERT_TRUE(store.SetString("other", "stays"));
  ASSERT_TRUE(store.SetString(key, value));
  EXPECT_EQ(store.GetString(key), value);
  EXPECT_EQ(store.GetString("other"), "stays");
  ASSERT_TRUE(store.SetString("", "empty key"));
  EXPECT_EQ(store.GetString(""), "empty key");
  ASSERT_TRUE(store.SetString("emptyValue", ""));
  EXPECT_TRUE(store.HasKey("emptyValue"));
  // A stored empty text is a value, so the fallback must not replace it.
  EXPECT_EQ(store.GetString("emptyValue", "fallback"), "");
}

TEST_F(PreferenceStoreTest, DeletesOneKeyOrAll) {
  PreferenceStore store(file);
  store.SetInt("SaveData", 1);
  store.SetFloat("music", 0.5f);
  store.SetString("user", "x");
  EXPECT_TRUE(store.HasKey("SaveData"));

  ASSERT_TRUE(store.DeleteKey("SaveData"));
  EXPECT_FALSE(store.HasKey("SaveData"));
  EXPECT_TRUE(store.HasKey("music"));
  EXPECT_TRUE(store.DeleteKey("never set"));

  ASSERT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("music"));
  EXPECT_FALSE(store.HasKey("user"));
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
  {
    // The inner scope destroys this store, so the next one reads from the file and not from shared
    // memory.
    PreferenceStore store(file);
    store.SetString("user", "Lupe");
    store.SetInt("level", 12);
    store.SetFloat("sfx", 0.25f);
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("user"), "Lupe");
  EXPECT_EQ(reopened.GetInt("level"), 12);
  EXPECT_EQ(reopened.GetFloat("sfx"), 0.25f);
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndAFreshStoreBegins) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "this is not a database, but somebody's bytes that must not be overwritten";
  // The capture must start before the store is built, because the constructor logs the damage.
  LogCapture log;
  PreferenceStore store(file);
  EXPECT_TRUE(log.Contains("is not a readable store"));
  EXPECT_FALSE(store.HasKey("anything"));
  ASSERT_TRUE(store.SetInt("after", 1));
  EXPECT_EQ(store.GetInt("after"), 1);

  int asideFiles = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    // Only the prefix is fixed; the rest of the name is left open.
    if (entry.path().filename().string().starts_with("preferences.sqlite.corrupt-")) {
      ++asideFiles;
      std::ifstream in(entry.path());
      std::string first;
      in >> first;
      EXPECT_EQ(first, "this");
    }
  }
  EXPECT_EQ(asideFiles, 1);
}

TEST_F(PreferenceStoreTest, UnopenableStoreThrowsAClearError) {
  // Unlike a damaged file, a folder is not moved aside: the constructor throws.
  fs::create_directories(file);  // a folder where the file should be
  EXPECT_THROW(PreferenceStore{file}, StoreError);
}

// A write's text names its own sequence number and is long enough that a kill often lands inside it.
std::string Payload(int n) {
  std::string text = "n=" + std::to_string(n) + ";";
  // 262144 copies of one letter, chosen by n: 0 gives "a", 27 gives "b", so neighbouring writes
  // differ throughout.
  text.append(1 << 18, static_cast<char>('a' + n % 26));
  return text;
}

// Reads the number, rebuilds the whole payload and compares. A text cut short, or one mixing two
// writes, gives -1 even if its "n=" part is intact.
int SequenceOf(const std::string& text) {
  if (!text.starts_with("n=")) return -1;
  int n = std::atoi(text.c_str() + 2);
  return Payload(n) == text ? n : -1;
}

// Runs in the forked child. It commits first and reports second, so the pipe never names a value
// that is not stored. It leaves through _exit, which skips the destructors and exit handlers
// inherited from the parent, among them the removal of the temporary folder.
[[noreturn]] void WriteForever(const fs::path& file, int reportFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  PreferenceStore store(file);
  // Goes on from what the previous round left, so numbers keep rising across rounds.
  int n = SequenceOf(store.GetString("value", Payload(0)));
  for (int i = 0; i < 100000; ++i) {
    ++n;
    if (!store.SetString("value", Payload(n))) break;
    if (::write(reportFd, &n, sizeof n) != sizeof n) break;
  }
  ::_exit(0);
}

TEST_F(PreferenceStoreTest, WriterKilledMidWriteLeavesTheOldOrTheNewValue) {
  { PreferenceStore(file).SetString("value", Payload(0)); }
  // A fixed seed repeats the same delays; where in a write the kill lands still depends on
  // scheduling.
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      WriteForever(file, report[1]);
    }
    ::close(report[1]);
    int lastCommitted = -1;
    // Blocks until the child has committed once, so the random delay starts with the writer
    // already at work.
    ASSERT_EQ(::read(report[0], &lastCommitted, sizeof lastCommitted), static_cast<ssize_t>(sizeof(int)));
    ::usleep(std::uniform_int_distribution<int>(0, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Drains reports sent before the kill. The child is dead and the parent's write end is closed,
    // so read returns 0 at the end instead of blocking.
    int n;
    while (::read(report[0], &n, sizeof n) == sizeof n) lastCommitted = n;
    ::close(report[0]);

    PreferenceStore store(file);
    int found = SequenceOf(store.GetString("value"));
    // A kill between commit and report leaves one unreported value: with 41 reported last, 42 may
    // be stored. Anything else, including -1 for a torn text, is a failure.
    EXPECT_TRUE(found == lastCommitted || found == lastCommitted + 1)
        << "round " << round << ": last committed " << lastCommitted << ", found " << found;
  }
}

}  // namespace
}  // namespace engine
