// Bound values and transactions of the server's database wrapper.
#include "server/lib/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "server/lib/accounts.h"
#include "server/lib/saves.h"
#include "server/lib/schema.h"
#include "server/lib/server_fixture.h"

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
