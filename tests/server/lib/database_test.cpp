// Bound values and transactions of the server's database wrapper.
#include "server/lib/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "server/lib/accounts.h"
#include "server/lib/saves.h"
#include "server/lib/schema.h"
#include "server/lib/server_fixture.h"
#include "server/lib/sessions.h"

namespace server {
namespace {

TEST(DatabaseTest, BoundTextRoundTripsWhateverItHolds) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  const std::string tricky = std::string("'); DROP TABLE accounts; --\0tail", 32);
  db.Execute("INSERT INTO operator_settings(key, value) VALUES(?, ?)", {std::string("k"), tricky});
  const auto row = db.QueryOne("SELECT value FROM operator_settings WHERE key = ?", {std::string("k")});
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf((*row)[0]), tricky);
  EXPECT_TRUE(db.QueryOne("SELECT count(*) FROM accounts"));
}

TEST(DatabaseTest, AFailedTransactionChangesNothing) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  EXPECT_THROW(db.Transaction([&] {
    db.Execute("INSERT INTO operator_settings(key, value) VALUES('a', '1')");
    db.Execute("INSERT INTO operator_settings(key, value) VALUES('a', '2')");
  }),
               DatabaseError);
  EXPECT_FALSE(db.QueryOne("SELECT value FROM operator_settings WHERE key = 'a'"));
}

// Writes a file with plain SQLite, as an older server left it.
void WriteRawDatabase(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(raw);
}

// The tables as the server wrote them before its schema steps were numbered (user_version 0).
constexpr const char* kUnnumberedDatabase = R"sql(
CREATE TABLE accounts (name TEXT PRIMARY KEY, display_name TEXT NOT NULL, password_hash TEXT NOT NULL,
  email TEXT NOT NULL UNIQUE, signup_device TEXT NOT NULL, signup_date TEXT NOT NULL,
  is_guest INTEGER NOT NULL DEFAULT 0, banned INTEGER NOT NULL DEFAULT 0, login_device TEXT, login_time INTEGER,
  pet_created_time INTEGER, created_at INTEGER NOT NULL);
CREATE TABLE saves (account TEXT PRIMARY KEY REFERENCES accounts(name), save_text TEXT NOT NULL,
  game_version TEXT NOT NULL, bundle_version TEXT NOT NULL, uploaded_at INTEGER NOT NULL, road TEXT NOT NULL);
CREATE TABLE operator_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO accounts VALUES('kim', 'Kim', 'hash', 'kim@example.com', 'dev', '1/7/2025', 0, 0, NULL, NULL, NULL, 1);
INSERT INTO saves VALUES('kim', 'SAVETEXT', '102.0', '18', 5, 'SPD3Actual');
INSERT INTO operator_settings VALUES('gameVersion', '120.0');
)sql";

TEST(DatabaseTest, ANewFileTakesEverySchemaStep) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  EXPECT_EQ(db.SchemaVersion(), static_cast<std::int64_t>(SchemaSteps().size()));
  EXPECT_TRUE(db.QueryOne("SELECT count(*) FROM mail_rows"));
}

TEST(DatabaseTest, AnUnnumberedDatabaseIsUpgradedInPlaceKeepingItsRows) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "t.db";
  WriteRawDatabase(file, kUnnumberedDatabase);
  {
    Database db(file);
    EXPECT_EQ(db.SchemaVersion(), static_cast<std::int64_t>(SchemaSteps().size()));
    EXPECT_TRUE(AccountStore(db).Find("kim"));
    const std::optional<StoredSave> save = SaveStore(db).Find("kim");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text, "SAVETEXT");
    EXPECT_EQ(TextOf((*db.QueryOne("SELECT value FROM operator_settings"))[0]), "120.0");
    EXPECT_TRUE(db.QueryOne("SELECT count(*) FROM tokens")) << "the tables it lacked were added";
  }
  Database again(file);
  EXPECT_EQ(again.SchemaVersion(), static_cast<std::int64_t>(SchemaSteps().size()));
}

// A database of the third step: a save stored once, a log-in session that saw it.
TEST(DatabaseTest, SavesAndSessionsOfAnOlderStepGoOnAsBefore) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "t.db";
  std::string steps;
  for (std::size_t i = 0; i < 3; ++i) steps += std::string(SchemaSteps()[i]);
  WriteRawDatabase(file, steps + R"sql(
PRAGMA user_version = 3;
INSERT INTO accounts(name, display_name, password_hash, email, signup_device, signup_date, created_at)
  VALUES('kim', 'Kim', 'hash', 'kim@example.com', 'dev', '1/7/2025', 1);
INSERT INTO saves VALUES('kim', 'OLDSAVE', '102.0', '18', 5, 'SPD3Actual');
INSERT INTO sessions VALUES('cookie', 'kim', 'dev', 1);
)sql");
  Database db(file);
  SessionStore sessions(db);
  SaveStore saves(db);
  const std::optional<Session> session = sessions.Find("cookie", 2);
  ASSERT_TRUE(session);
  EXPECT_EQ(saves.Find("kim")->text, "OLDSAVE");
  EXPECT_TRUE(saves.StoreOver("kim", {"NEWSAVE", "102.0", "18", 9, "SPD3Actual"}, session->saveRevision))
      << "the session saw the save it had";
  EXPECT_EQ(saves.Find("kim")->text, "NEWSAVE");
  const std::vector<KeptSave> kept = saves.List("kim");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].bytes, 7) << "the old save is kept";
  EXPECT_TRUE(saves.Restore("kim", kept[1].id, 10));
  EXPECT_EQ(saves.Find("kim")->text, "OLDSAVE");
}

// Save texts that may be stored as the bytes their hex spells, and texts that must stay as they came.
struct StoredTextCase {
  const char* what;
  std::string text;
  bool asBytes;
};

std::vector<StoredTextCase> StoredTextCases() {
  std::string everyByte;
  for (int b = 0; b < 256; ++b)
    everyByte += "0123456789abcdef"[b >> 4], everyByte += "0123456789abcdef"[b & 15];
  return {
      {"lower-case hex", "00ff10a9", true},
      {"every byte", everyByte, true},
      {"a long save", std::string(400'000, 'e') + "0f", true},
      {"capitals", "00FF10A9", false},
      {"mixed case", "00ff10A9", false},
      {"odd length", "00ff1", false},
      {"not hex", "SAVETEXT", false},
      {"hex with a blank", "00 ff", false},
  };
}

bool StoredAsBytes(Database& db, std::string_view account) {
  const auto row = db.QueryOne(
      "SELECT t.save_bytes IS NOT NULL FROM saves s JOIN save_texts t ON t.id = s.history_id WHERE "
      "s.account = ?",
      {account});
  return row && IntegerOf((*row)[0]) != 0;
}

// A database holding the account "kim", and its saves.
struct KimsSaves {
  KimsSaves() : db(folder.Path() / "t.db"), accounts(db), saves(db) {
    EXPECT_EQ(accounts.Create({"kim", "Kim", "pw", "kim@example.com", "dev", "1/7/2025", false}, 1),
              CreateResult::kCreated);
  }
  testing::TempFolder folder;
  Database db;
  AccountStore accounts;
  SaveStore saves;
};

// Every save comes back exactly as it was uploaded, whether it was kept as bytes or as text.
TEST(DatabaseTest, SavesComeBackByteForByteHoweverTheyAreKept) {
  KimsSaves kim;
  Database& db = kim.db;
  SaveStore& saves = kim.saves;
  const std::vector<StoredTextCase> cases = StoredTextCases();
  for (const StoredTextCase& test : cases) {
    saves.Store("kim", {test.text, "102.0", "18", 5, "SPD3Actual"});
    ASSERT_TRUE(saves.Find("kim")) << test.what;
    EXPECT_EQ(saves.Find("kim")->text, test.text) << test.what;
    EXPECT_EQ(StoredAsBytes(db, "kim"), test.asBytes) << test.what;
    EXPECT_EQ(saves.List("kim").front().bytes, static_cast<std::int64_t>(test.text.size())) << test.what;
  }
  // The current save first, then the earlier ones newest first: restored, each comes back as it was kept.
  const std::vector<KeptSave> kept = saves.List("kim");
  ASSERT_EQ(kept.size(), cases.size());
  for (const std::size_t age : {std::size_t{2}, cases.size() - 1}) {
    const std::vector<KeptSave> now = saves.List("kim");
    const auto earlier =
        std::find_if(now.begin(), now.end(), [&](const KeptSave& k) { return k.id == kept[age].id; });
    ASSERT_NE(earlier, now.end());
    EXPECT_TRUE(saves.Restore("kim", kept[age].id, 9));
    EXPECT_EQ(saves.Find("kim")->text, cases[cases.size() - 1 - age].text)
        << cases[cases.size() - 1 - age].what;
  }
}

// Long texts are read sixteen bytes a step: a character just outside the digits' ranges anywhere in a
// step, or in the short rest after the steps, keeps the text as it came; all digits make bytes.
TEST(DatabaseTest, EveryCharacterOfALongSaveDecidesHowItIsKept) {
  KimsSaves kim;
  Database& db = kim.db;
  SaveStore& saves = kim.saves;
  std::string lowerHex;
  for (int b = 0; b < 150; ++b)
    lowerHex += "0123456789abcdef"[(b * 7) & 15], lowerHex += "fedcba9876543210"[b & 15];
  auto storedAsBytes = [&](const std::string& text) {
    saves.Store("kim", {text, "102.0", "18", 5, "SPD3Actual"});
    EXPECT_EQ(saves.Find("kim")->text, text);
    return StoredAsBytes(db, "kim");
  };
  EXPECT_TRUE(storedAsBytes(lowerHex));
  for (const char neighbour : {'/', ':', '`', 'g', 'A', 'F', '\0', '\x80', '\xff'}) {
    // The steps of 64 and of 32 digits, the one of 32 after those of 64, and the pairs after both.
    for (const std::size_t at : {0, 17, 31, 32, 63, 64, 100, 127, 128, 191, 192, 255, 256, 287, 288, 299}) {
      std::string text = lowerHex;
      text[at] = neighbour;
      EXPECT_FALSE(storedAsBytes(text))
          << "character " << static_cast<int>(static_cast<unsigned char>(neighbour)) << " at " << at;
    }
  }
}

// The writer keeps the pages of the saves it stored in its cache while uploads come, and gives that
// memory back once they stop.
TEST(DatabaseTest, TheWritersCacheGoesBackOnceCommitsStop) {
  KimsSaves kim;
  SaveStore& saves = kim.saves;
  const std::int64_t idle = sqlite3_memory_used();
  for (int n = 0; n < 20; ++n) {
    saves.Store("kim", {std::string(200'000, "0123456789abcdef"[n % 16]), "102.0", "18", n, "SPD3Actual"});
  }
  const std::int64_t busy = sqlite3_memory_used();
  EXPECT_GT(busy - idle, 1 << 20) << "the saves' pages are kept in the cache";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (sqlite3_memory_used() - idle > (busy - idle) / 4 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(sqlite3_memory_used() - idle, (busy - idle) / 4);
  EXPECT_EQ(saves.Find("kim")->text, std::string(200'000, '3'));
}

// A database whose saves were all kept as hex text takes the step that keeps them as bytes, and gives
// back the same texts.
TEST(DatabaseTest, SavesKeptAsTextAreConvertedAndReadTheSame) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "t.db";
  const std::vector<StoredTextCase> cases = StoredTextCases();
  std::string steps;
  for (std::size_t i = 0; i < 9; ++i) steps += std::string(SchemaSteps()[i]);
  steps += "PRAGMA user_version = 9;\n";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "p" + std::to_string(i);
    const std::string id = std::to_string(i + 1);
    steps +=
        "INSERT INTO accounts(name, display_name, password_hash, email, signup_device, signup_date, "
        "created_at) VALUES('" +
        name + "', 'P', 'h', '" + name + "@example.com', 'd', 'x', 1);\n";
    steps +=
        "INSERT INTO save_history(id, account, game_version, bundle_version, uploaded_at, road, bytes) "
        "VALUES(" +
        id + ", '" + name + "', '102.0', '18', 5, 'SPD3Actual', " + std::to_string(cases[i].text.size()) +
        ");\n";
    steps += "INSERT INTO save_texts(id, save_text) VALUES(" + id + ", '" + cases[i].text + "');\n";
    steps += "INSERT INTO saves VALUES('" + name + "', '', '102.0', '18', 5, 'SPD3Actual', " + id + ");\n";
  }
  WriteRawDatabase(file, steps);
  Database db(file);
  EXPECT_EQ(db.SchemaVersion(), static_cast<std::int64_t>(SchemaSteps().size()));
  SaveStore saves(db);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "p" + std::to_string(i);
    ASSERT_TRUE(saves.Find(name)) << cases[i].what;
    EXPECT_EQ(saves.Find(name)->text, cases[i].text) << cases[i].what;
    EXPECT_EQ(StoredAsBytes(db, name), cases[i].asBytes) << cases[i].what;
  }
}

// Writers side by side share commits; one that fails takes none of the others with it.
TEST(DatabaseTest, WritesWaitingTogetherShareACommitAndFailAlone) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  const Database::CommitCounts before = db.Commits();
  std::vector<std::thread> writers;
  for (int i = 0; i < 16; ++i) {
    writers.emplace_back([&, i] {
      for (int n = 0; n < 20; ++n) {
        const std::string key = std::to_string(i) + "/" + std::to_string(n);
        if (n == 7) {
          EXPECT_THROW(db.Transaction([&] {
            db.Execute("INSERT INTO operator_settings(key, value) VALUES(?, 'doomed')", {key});
            db.Execute("INSERT INTO operator_settings(key, value) VALUES(?, 'twice')", {key});
          }),
                       DatabaseError);
        } else {
          db.Execute("INSERT INTO operator_settings(key, value) VALUES(?, 'kept')", {key});
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  const Database::CommitCounts after = db.Commits();
  EXPECT_EQ(after.writes - before.writes, 16 * 20);
  EXPECT_LT(after.commits - before.commits, after.writes - before.writes) << "some commits were shared";
  EXPECT_EQ(IntegerOf((*db.QueryOne("SELECT count(*) FROM operator_settings WHERE value = 'kept'"))[0]),
            16 * 19);
  EXPECT_FALSE(db.QueryOne("SELECT 1 FROM operator_settings WHERE value = 'doomed'"));
}

// One player's backups, each a large text over the last, with a moment between them or none: the log
// file must be started again from its beginning once copied, not grow by every save (it reached 260 MB;
// with no pause, a copy beside the commits never ended before the next one began).
TEST(DatabaseTest, TheLogStartsAgainUnderOneWriterInsteadOfGrowing) {
  for (const std::chrono::milliseconds pause : {std::chrono::milliseconds(1), std::chrono::milliseconds(0)}) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "t.db";
    Database db(file);
    const std::string text(256u << 10, 'x');
    std::uintmax_t largestLog = 0;
    for (int n = 0; n < 400; ++n) {
      db.Execute("INSERT OR REPLACE INTO operator_settings(key, value) VALUES('save', ?)",
                 {std::string_view(text)});
      std::error_code error;
      largestLog = std::max(largestLog, std::filesystem::file_size(file.string() + "-wal", error));
      std::this_thread::sleep_for(pause);
    }
    // 400 saves of 256 KiB would be 100 MiB of log; a checkpoint is due every 16 MiB.
    EXPECT_LT(largestLog, std::uintmax_t{48} << 20) << "pause " << pause.count() << " ms";
    const auto kept = db.QueryOne("SELECT length(value) FROM operator_settings WHERE key = 'save'");
    ASSERT_TRUE(kept);
    EXPECT_EQ(IntegerOf((*kept)[0]), static_cast<std::int64_t>(text.size()));
  }
}

TEST(DatabaseTest, ADatabaseFromANewerServerIsRefusedUntouched) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "t.db";
  WriteRawDatabase(file, "CREATE TABLE later (x); PRAGMA user_version = 99;");
  EXPECT_THROW(Database{file}, DatabaseError);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_schema WHERE name = 'accounts'", -1, &statement,
                     nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
  sqlite3_finalize(statement);
  sqlite3_close(raw);
}

TEST(DatabaseTest, AnUnopenablePathIsAClearError) {
  testing::TempFolder folder;
  EXPECT_THROW(Database(folder.Path() / "missing" / "t.db"), DatabaseError);
}

}  // namespace
}  // namespace server
