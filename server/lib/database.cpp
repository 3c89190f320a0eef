// Prepared statements over one serialised SQLite connection; the schema lives in schema.cpp.
#include "server/lib/database.h"

#include <sqlite3.h>

#include <memory>
#include <span>

#include "server/lib/schema.h"

namespace server {
namespace {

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

void Bind(sqlite3* db, sqlite3_stmt* statement, const Database::Params& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    int result = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
      result = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&params[i])) {
      result =
          sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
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

}  // namespace

Database::Database(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw DatabaseError("database " + file.string() + " not opened: " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  try {
    RefuseNewerSchema(file);
    ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
    Migrate();
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

Database::~Database() {
  sqlite3_close(db_);
}

std::int64_t Database::SchemaVersion() {
  const std::optional<Row> row = QueryOne("PRAGMA user_version");
  return row ? IntegerOf((*row)[0]) : 0;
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
      ExecuteScript(steps[static_cast<std::size_t>(version - 1)]);
      ExecuteScript("PRAGMA user_version = " + std::to_string(version));
    });
  }
}

void Database::ExecuteScript(std::string_view sql) {
  std::lock_guard lock(mutex_);
  char* error = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError("script failed: " + message);
  }
}

int Database::Execute(std::string_view sql, const Params& params) {
  std::lock_guard lock(mutex_);
  Statement statement = Prepare(db_, sql);
  Bind(db_, statement.get(), params);
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (result != SQLITE_DONE) Fail(db_, "statement failed");
  return sqlite3_changes(db_);
}

std::vector<Database::Row> Database::Query(std::string_view sql, const Params& params) {
  std::lock_guard lock(mutex_);
  Statement statement = Prepare(db_, sql);
  Bind(db_, statement.get(), params);
  std::vector<Row> rows;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
      row.push_back(ReadColumn(statement.get(), column));
    }
    rows.push_back(std::move(row));
  }
  if (result != SQLITE_DONE) Fail(db_, "query failed");
  return rows;
}

std::optional<Database::Row> Database::QueryOne(std::string_view sql, const Params& params) {
  std::vector<Row> rows = Query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
  std::lock_guard lock(mutex_);
  ExecuteScript("BEGIN IMMEDIATE");
  try {
    work();
    ExecuteScript("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string TextOf(const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  return "";
}

std::int64_t IntegerOf(const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return 0;
}

}  // namespace server
