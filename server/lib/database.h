// The server's SQLite database: SQL only with bound values. Writes from every request thread are committed
// together while one commit is under way, each still durable when its call returns; reads go to
// connections of their own, so they never wait for a commit's sync, and a thread of its own copies the
// bulk of the log into the file, so requests wait only for the last few commits' pages now and then.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // A std::string_view value is bound without a copy (for save texts); rows never hold one.
  using Value = std::variant<std::nullptr_t, std::int64_t, std::string, std::string_view>;
  using Row = std::vector<Value>;
  using Params = std::vector<Value>;

  // Opens (creating when missing) the file and takes the schema steps it has not taken yet; a file from
  // a newer server is refused untouched.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement with its '?' values bound in order, as a write of its own unless inside
  // Transaction(); returns the number of rows changed.
  int Execute(std::string_view sql, const Params& params = {});
  // Returns every result row. A read outside Transaction() sees the last commit; any other statement
  // ("... RETURNING") runs as a write.
  std::vector<Row> Query(std::string_view sql, const Params& params = {});
  std::optional<Row> QueryOne(std::string_view sql, const Params& params = {});
  // Runs the work as one all-or-nothing unit, committed (synced) together with the writes that wait
  // beside it, and returns once it is on disk. An exception undoes this work alone and is passed on;
  // inside another work it nests.
  void Transaction(const std::function<void()>& work);
  // The number of schema steps the file has taken ("PRAGMA user_version").
  std::int64_t SchemaVersion();

  // Writes committed so far and the commits (syncs) they took, for tests and the benchmark.
  struct CommitCounts {
    std::int64_t writes = 0;
    std::int64_t commits = 0;
  };
  CommitCounts Commits();

 private:
  struct Connection;
  struct PendingWrite;

  void RefuseNewerSchema(const std::filesystem::path& file);
  void Migrate();
  bool IsWriting() const;
  void CommitTogether(const std::vector<PendingWrite*>& batch);
  bool RunInSavepoint(PendingWrite& write);
  Connection& Reader();
  void LogHolds(int pages);
  void Checkpoint();
  void CopyRestOfLog();
  void ReleaseWriterCache(std::unique_lock<std::mutex>& checkpointLock);

  std::unique_ptr<Connection> writer_;
  std::vector<std::unique_ptr<Connection>> readers_;
  std::unique_ptr<Connection> checkpointer_;
  std::mutex queueMutex_;
  std::condition_variable committed_;
  std::deque<PendingWrite*> waiting_;
  bool committing_ = false;
  CommitCounts counts_;

  std::mutex checkpointMutex_;
  std::condition_variable checkpointDue_;
  bool logGrew_ = false;
  bool checkpointing_ = false;
  int logPages_ = 0;           // after the last commit
  int copiedPages_ = 0;        // of the log as it stands
  bool writerCopies_ = false;  // the writer copies the rest before its next commit, so the log starts again
  bool closing_ = false;
  bool writerCacheHeld_ = false;  // pages a commit read or wrote since the cache was last given back
  std::chrono::steady_clock::time_point lastCommit_;
  std::thread checkpointThread_;
};

// Column readers: NULL reads as "" or 0.
std::string TextOf(const Database::Value& value);
std::int64_t IntegerOf(const Database::Value& value);

}  // namespace server
