// The server's SQLite database: one connection shared by the request threads, SQL only with bound values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
  using Row = std::vector<Value>;
  using Params = std::vector<Value>;

  // Opens (creating when missing) the file and takes the schema steps it has not taken yet; a file from
  // a newer server is refused untouched.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement with its '?' values bound in order; returns the number of rows changed.
  int Execute(std::string_view sql, const Params& params = {});
  // Runs one statement and returns every result row (also for "... RETURNING").
  std::vector<Row> Query(std::string_view sql, const Params& params = {});
  std::optional<Row> QueryOne(std::string_view sql, const Params& params = {});
  // Runs the work inside BEGIN IMMEDIATE ... COMMIT; an exception rolls back and is passed on.
  void Transaction(const std::function<void()>& work);
  // The number of schema steps the file has taken ("PRAGMA user_version").
  std::int64_t SchemaVersion();

 private:
  void RefuseNewerSchema(const std::filesystem::path& file);
  void Migrate();
  void ExecuteScript(std::string_view sql);

  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
};

// Column readers: NULL reads as "" or 0.
std::string TextOf(const Database::Value& value);
std::int64_t IntegerOf(const Database::Value& value);

}  // namespace server
