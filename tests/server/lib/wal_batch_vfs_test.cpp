// The log layer under SQLite: what a commit wrote is there for every other connection and after the file
// is opened again, whatever the commit's size, and with pages a large transaction writes to the log
// before its commit and reads back.
#include "server/lib/wal_batch_vfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "server/lib/server_fixture.h"

namespace server {
namespace {

class RawConnection {
 public:
  explicit RawConnection(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              WalBatchVfsName()),
              SQLITE_OK);
    Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Run(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
  }
  std::string One(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      value = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return value;
  }
  // Every row's text, hashed together with its place.
  std::size_t Fingerprint() {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, "SELECT v FROM t ORDER BY rowid", -1, &statement, nullptr), SQLITE_OK);
    std::size_t hash = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      hash = hash * 1'000'003 ^ std::hash<std::string_view>()(std::string_view(
                                    text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))));
    }
    sqlite3_finalize(statement);
    return hash;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(WalBatchVfs, EveryCommitIsReadWholeByOthersAndAfterReopening) {
  struct Case {
    const char* what;
    int rows;
    int bytesEach;
    const char* cache;  // a small cache makes a large transaction write pages early and read them back
  };
  const Case cases[] = {
      {"one small row", 1, 10, "-2000"},
      {"a save's size", 1, 200'000, "-2000"},
      {"past the layer's hold, in one row", 1, 6'000'000, "-2000"},
      {"many pages written before the commit", 400, 40'000, "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "t.db";
    std::size_t written = 0;
    {
      RawConnection writer(file);
      RawConnection reader(file);
      writer.Run("PRAGMA cache_size=" + std::string(c.cache) + "; CREATE TABLE t(v TEXT)");
      writer.Run("BEGIN");
      for (int row = 0; row < c.rows; ++row)
        writer.Run("INSERT INTO t VALUES(hex(randomblob(" + std::to_string(c.bytesEach / 2) + ")))");
      written = writer.Fingerprint();  // before the commit, from the writer's own pages
      writer.Run("COMMIT");
      EXPECT_EQ(reader.One("SELECT count(*) || ':' || sum(length(v)) FROM t"),
                std::to_string(c.rows) + ":" + std::to_string(c.rows * (c.bytesEach / 2 * 2)));
      EXPECT_EQ(reader.Fingerprint(), written);
      EXPECT_EQ(reader.One("PRAGMA integrity_check"), "ok");
    }
    RawConnection again(file);
    EXPECT_EQ(again.Fingerprint(), written);
    EXPECT_EQ(again.One("PRAGMA integrity_check"), "ok");
  }
}

}  // namespace
}  // namespace server
