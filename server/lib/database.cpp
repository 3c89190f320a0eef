// Prepared statements over a writer and a reader connection; the schema lives in schema.cpp.
//
// A write waits in a queue. The first waiting thread takes every write queued at the time, runs each in a
// savepoint of one transaction and commits it with one sync (synchronous=FULL), so an acknowledged write
// survives a kill or a power cut as before; writes that arrive meanwhile wait for the next commit.
#include "server/lib/database.h"

#include <sqlite3.h>

#include <memory>
#include <span>

#include "server/lib/schema.h"

namespace server {
namespace {

// Past this, a commit would keep the first of its writers waiting long.
constexpr std::size_t kMostWritesPerCommit = 64;

// The database whose writes the calling thread is committing, so its statements join that transaction.
thread_local const Database* writingIn = nullptr;

struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

Statement Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
    Fail(db, "statement not prepared");
  }
  return Statement(raw);
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The values outlive the statement, which is finalised before the call that bound them returns, so texts
// are bound without a copy.
void Bind(sqlite3* db, sqlite3_stmt* statement, const Database::Params& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    int result = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
      result = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&params[i])) {
      result = BindText(statement, index, *text);
    } else if (const auto* view = std::get_if<std::string_view>(&params[i])) {
      result = BindText(statement, index, *view);
    } else {
      result = sqlite3_bind_null(statement, index);
    }
    if (result != SQLITE_OK) Fail(db, "value not bound");
  }
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_NULL:
      return nullptr;
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
  }
}

std::vector<Database::Row> ReadRows(sqlite3* db, sqlite3_stmt* statement) {
  std::vector<Database::Row> rows;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ReadColumn(statement, column));
    }
    rows.push_back(std::move(row));
  }
  if (result != SQLITE_DONE) Fail(db, "query failed");
  return rows;
}

void ExecuteScript(sqlite3* db, std::string_view sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError("script failed: " + message);
  }
}

// True once SQLite has undone the open transaction by itself (a full disk, an I/O error).
bool TransactionLost(sqlite3* db) {
  return sqlite3_get_autocommit(db) != 0;
}

}  // namespace

struct Database::PendingWrite {
  const std::function<void()>* work = nullptr;
  std::exception_ptr error;
  bool done = false;
};

Database::Database(const std::filesystem::path& file) {
  Open(writer_, file, false);
  try {
    RefuseNewerSchema(file);
    ExecuteScript(writer_.db,
                  "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                  "PRAGMA journal_size_limit=67108864;");
    Migrate();
    Open(reader_, file, true);
  } catch (...) {
    sqlite3_close(reader_.db);
    sqlite3_close(writer_.db);
    throw;
  }
}

Database::~Database() {
  sqlite3_close(reader_.db);
  sqlite3_close(writer_.db);
}

void Database::Open(Connection& connection, const std::filesystem::path& file, bool readOnly) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (readOnly ? 0 : SQLITE_OPEN_CREATE);
  if (sqlite3_open_v2(file.string().c_str(), &connection.db, flags, nullptr) != SQLITE_OK) {
    const std::string message = connection.db ? sqlite3_errmsg(connection.db) : "out of memory";
    sqlite3_close(connection.db);
    connection.db = nullptr;
    throw DatabaseError("database " + file.string() + " not opened: " + message);
  }
  sqlite3_busy_timeout(connection.db, 5000);
  // The reader shares the file with the writer; a write sent to it by mistake fails instead of racing.
  if (readOnly) ExecuteScript(connection.db, "PRAGMA query_only=1;");
}

std::int64_t Database::SchemaVersion() {
  const std::vector<Row> rows = QueryOn(writer_, "PRAGMA user_version", {});
  return rows.empty() ? 0 : IntegerOf(rows.front()[0]);
}

void Database::RefuseNewerSchema(const std::filesystem::path& file) {
  const auto latest = static_cast<std::int64_t>(SchemaSteps().size());
  const std::int64_t found = SchemaVersion();
  if (found > latest) {
    throw DatabaseError("database " + file.string() + " has schema " + std::to_string(found) +
                        ", newer than this server's " + std::to_string(latest) + "; left as it is");
  }
}

// Each step and its new number commit together, so a crash between steps resumes at the next one.
void Database::Migrate() {
  const std::span<const std::string_view> steps = SchemaSteps();
  const auto latest = static_cast<std::int64_t>(steps.size());
  for (std::int64_t version = SchemaVersion() + 1; version <= latest; ++version) {
    Transaction([&] {
      ExecuteScript(writer_.db, steps[static_cast<std::size_t>(version - 1)]);
      ExecuteScript(writer_.db, "PRAGMA user_version = " + std::to_string(version));
    });
  }
}

bool Database::IsWriting() const {
  return writingIn == this;
}

int Database::Execute(std::string_view sql, const Params& params) {
  if (!IsWriting()) {
    int changes = 0;
    Transaction([&] { changes = Execute(sql, params); });
    return changes;
  }
  std::lock_guard lock(writer_.mutex);
  Statement statement = Prepare(writer_.db, sql);
  Bind(writer_.db, statement.get(), params);
  ReadRows(writer_.db, statement.get());
  return sqlite3_changes(writer_.db);
}

std::vector<Database::Row> Database::QueryOn(Connection& connection, std::string_view sql,
                                             const Params& params) {
  std::lock_guard lock(connection.mutex);
  Statement statement = Prepare(connection.db, sql);
  Bind(connection.db, statement.get(), params);
  return ReadRows(connection.db, statement.get());
}

std::vector<Database::Row> Database::Query(std::string_view sql, const Params& params) {
  if (IsWriting()) return QueryOn(writer_, sql, params);
  {
    std::lock_guard lock(reader_.mutex);
    Statement statement = Prepare(reader_.db, sql);
    if (sqlite3_stmt_readonly(statement.get())) {
      Bind(reader_.db, statement.get(), params);
      return ReadRows(reader_.db, statement.get());
    }
  }
  std::vector<Row> rows;
  Transaction([&] { rows = QueryOn(writer_, sql, params); });
  return rows;
}

std::optional<Database::Row> Database::QueryOne(std::string_view sql, const Params& params) {
  std::vector<Row> rows = Query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
  if (IsWriting()) {
    PendingWrite nested{&work};
    if (!RunInSavepoint(nested)) throw DatabaseError("the transaction was undone");
    if (nested.error) std::rethrow_exception(nested.error);
    return;
  }
  PendingWrite mine{&work};
  std::unique_lock lock(queueMutex_);
  waiting_.push_back(&mine);
  while (!mine.done) {
    if (committing_) {
      committed_.wait(lock);
      continue;
    }
    committing_ = true;
    std::vector<PendingWrite*> batch;
    while (!waiting_.empty() && batch.size() < kMostWritesPerCommit) {
      batch.push_back(waiting_.front());
      waiting_.pop_front();
    }
    lock.unlock();
    CommitTogether(batch);
    lock.lock();
    counts_.writes += static_cast<std::int64_t>(batch.size());
    ++counts_.commits;
    for (PendingWrite* write : batch) write->done = true;
    committing_ = false;
    committed_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
}

// A failed work is undone back to its savepoint; false when SQLite undid the whole transaction instead.
bool Database::RunInSavepoint(PendingWrite& write) {
  ExecuteScript(writer_.db, "SAVEPOINT work");
  try {
    (*write.work)();
  } catch (...) {
    write.error = std::current_exception();
    if (TransactionLost(writer_.db)) return false;
    ExecuteScript(writer_.db, "ROLLBACK TO work");
  }
  if (TransactionLost(writer_.db)) return false;
  ExecuteScript(writer_.db, "RELEASE work");
  return true;
}

// Every write of the batch fails when the commit does: none is reported stored unless it is on disk.
void Database::CommitTogether(const std::vector<PendingWrite*>& batch) {
  std::lock_guard lock(writer_.mutex);
  writingIn = this;
  try {
    ExecuteScript(writer_.db, "BEGIN IMMEDIATE");
    for (PendingWrite* write : batch) {
      if (!RunInSavepoint(*write))
        throw DatabaseError("the transaction was undone: " + std::string(sqlite3_errmsg(writer_.db)));
    }
    ExecuteScript(writer_.db, "COMMIT");
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    for (PendingWrite* write : batch) {
      if (!write->error) write->error = error;
    }
    if (!TransactionLost(writer_.db)) sqlite3_exec(writer_.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  writingIn = nullptr;
}

Database::CommitCounts Database::Commits() {
  std::lock_guard lock(queueMutex_);
  return counts_;
}

std::string TextOf(const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* view = std::get_if<std::string_view>(&value)) return std::string(*view);
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  return "";
}

std::int64_t IntegerOf(const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return 0;
}

}  // namespace server
