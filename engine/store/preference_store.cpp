// The preference store on SQLite: WAL journal with full syncs, one statement per transaction.
#include "engine/store/preference_store.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Keeps typed preferences in one SQLite table. Open sets up the journal and table, checks the
// file, and moves an unreadable one aside before a second try. Setters hand Upsert a function that
// binds their value; getters select the row and compare its stored type with the one asked for.
// This works because the value column has no declared type, so SQLite keeps each value in the
// class it was bound with.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value;";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1;";

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // A failed prepare leaves a null statement: Run and FirstRow then return false, and finalising
    // null does nothing.
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return statement_; }
  void BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // Runs to the end; true when it finished without error.
  bool Run() {
    if (!statement_) return false;
    int rc;
    while ((rc = sqlite3_step(statement_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
  }
  // Steps to the first row; false when there is none (or on error).
  bool FirstRow() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
  int ColumnType() const { return sqlite3_column_type(statement_, 0); }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Extended result codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsUnreadableFile(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Keeps an unreadable store for later study instead of overwriting it.
void MoveAside(const fs::path& file) {
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::string aside = file.string() + ".corrupt-" + std::to_string(stamp);
  std::error_code error;
  fs::rename(file, aside, error);
  // The journal files move along with the store, so the fresh one does not meet an old journal.
  // Either may be missing, so errors are ignored.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::rename(file.string() + suffix, aside + suffix, error);
  }
  Log::Error("preferences: " + file.filename().string() + " is not a readable store; kept as " +
             fs::path(aside).filename().string() + " and started afresh");
}

// Binds the key as parameter 1 and leaves parameter 2 to `bindValue`, which is skipped if
// preparing failed; Run then returns false and the error is logged.
template <class BindValue>
bool Upsert(sqlite3* db, std::string_view key, BindValue bindValue) {
  Statement upsert(db, kUpsert);
  upsert.BindText(1, key);
  if (upsert.get()) bindValue(upsert.get());
  if (upsert.Run()) return true;
  Log::Error("preferences: cannot store \"" + std::string(key) + "\": " + upsert.Error());
  return false;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& file) {
  std::error_code error;
  // An error here is not checked, because opening the file then fails and reports it.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  Open(file);
}

PreferenceStore::~PreferenceStore() {
  Close();
}

void PreferenceStore::Close() {
  // Accepts null, so closing again after a failed Open does no harm.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PreferenceStore::Open(const fs::path& file) {
  // Only the first attempt may move the file aside; a second failure throws, so this cannot loop.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      // Waits up to 2000 ms for a lock held by another connection before giving up.
      sqlite3_busy_timeout(db_, 2000);
      rc = sqlite3_exec(db_, kSetup, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
      // quick_check gives a single row "ok" for a sound file and descriptions of the damage
      // otherwise. The inner scope finalises the statement before Close runs.
      Statement check(db_, "PRAGMA quick_check;");
      if (check.FirstRow() && check.ColumnType() == SQLITE_TEXT &&
          std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok") {
        return;
      }
      // Sends a failed check down the same path as a file SQLite refuses to read.
      rc = SQLITE_CORRUPT;
    }
    // Read before Close, which gives up the handle that holds the message.
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // SQLite may hand out a handle even when opening fails, and a throwing constructor runs no
    // destructor, so it is closed here.
    Close();
    if (attempt == 0 && IsUnreadableFile(rc)) {
      MoveAside(file);
      continue;
    }
    throw StoreError("preferences: cannot open " + file.string() + ": " + why);
  }
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Upsert(db_, key, [value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  return Upsert(db_, key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  // Widening a float to double is exact, so GetFloat returns the same number.
  return Upsert(db_, key, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  Statement select(db_, kSelect);
  select.BindText(1, key);
  // Types are not converted: a key stored with SetInt gives the fallback here and in GetFloat.
  if (!select.FirstRow() || select.ColumnType() != SQLITE_TEXT) return std::string(fallback);
  const unsigned char* text = sqlite3_column_text(select.get(), 0);
  if (!text) return {};
  // The explicit length keeps any NUL bytes inside the text.
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(select.get(), 0));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  Statement select(db_, kSelect);
  select.BindText(1, key);
  if (!select.FirstRow() || select.ColumnType() != SQLITE_INTEGER) return fallback;
  return static_cast<int>(sqlite3_column_int64(select.get(), 0));
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  Statement select(db_, kSelect);
  select.BindText(1, key);
  if (!select.FirstRow() || select.ColumnType() != SQLITE_FLOAT) return fallback;
  return static_cast<float>(sqlite3_column_double(select.get(), 0));
}

// Ignores the type, so it can be true for a key whose typed getter returns the fallback.
bool PreferenceStore::HasKey(std::string_view key) const {
  Statement select(db_, kSelect);
  select.BindText(1, key);
  return select.FirstRow();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  Statement remove(db_, "DELETE FROM prefs WHERE key = ?1;");
  remove.BindText(1, key);
  // Deleting a key that does not exist also finishes without error and returns true.
  if (remove.Run()) return true;
  Log::Error("preferences: cannot delete \"" + std::string(key) + "\": " + remove.Error());
  return false;
}

// Removes the rows but keeps the table, so the store can be used again at once.
bool PreferenceStore::DeleteAll() {
  Statement remove(db_, "DELETE FROM prefs;");
  if (remove.Run()) return true;
  Log::Error("preferences: cannot delete all keys: " + remove.Error());
  return false;
}

}  // namespace engine
