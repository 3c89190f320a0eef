// Prepared statements kept per connection, over a writer, a few readers and a checkpointer; the schema
// lives in schema.cpp.
//
// A write waits in a queue. The first waiting thread takes every write queued at the time, runs each in a
// savepoint of one transaction and commits it with one sync (synchronous=FULL), so an acknowledged write
// survives a kill or a power cut as before; writes that arrive meanwhile wait for the next commit.
#include "server/lib/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "server/lib/memory_return.h"
#include "server/lib/schema.h"
#include "server/lib/wal_batch_vfs.h"

namespace server {
namespace {

// Past this, a commit would keep the first of its writers waiting long.
constexpr std::size_t kMostWritesPerCommit = 64;
// Reads of different requests go side by side on this many connections.
constexpr std::size_t kReaders = 4;
// The statements of the stores: a few dozen texts, prepared once per connection.
constexpr std::size_t kMostKeptStatements = 256;
// The log is copied into the file once it holds this many pages (16 KiB each in a new file).
constexpr int kCheckpointPages = 1000;
// The thread copies again while more than this came meanwhile; the writer copies what is left.
constexpr int kPagesLeftToWriter = 128;
constexpr int kMostCheckpointPasses = 4;
// Deleting the save that drops out of the kept ones reads its pages again, ten uploads of the account
// later; a cache that still holds them spares those reads on the upload's way.
constexpr int kWriterCacheKiB = 8192;
// Once commits stop for this long, the writer's cache goes back to the system.
constexpr std::chrono::milliseconds kQuietBeforeCacheRelease{100};

// The database whose writes the calling thread is committing, so its statements join that transaction.
thread_local const Database* writingIn = nullptr;

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The values outlive the statement's use, which ends before the call that bound them returns, so texts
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
  if (result != SQLITE_DONE) Fail(db, "statement failed");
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

constexpr char kLowerHex[] = "0123456789abcdef";

// Each pair of characters as one 16-bit index: the byte two lower-case hex digits write, or kNotLowerHex
// set; one lookup a byte and no branch, which random digits would mispredict.
constexpr unsigned kNotLowerHex = 0x100;

const std::array<std::uint16_t, 65536>& LowerHexPairs() {
  static const std::array<std::uint16_t, 65536> pairs = [] {
    auto digit = [](unsigned c) -> int {
      if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
      if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
      return -1;
    };
    std::array<std::uint16_t, 65536> values{};
    for (unsigned high = 0; high < 256; ++high) {
      for (unsigned low = 0; low < 256; ++low) {
        const bool hex = digit(high) >= 0 && digit(low) >= 0;
        values[high << 8 | low] =
            static_cast<std::uint16_t>(hex ? digit(high) * 16 + digit(low) : static_cast<int>(kNotLowerHex));
      }
    }
    return values;
  }();
  return pairs;
}

// Writes `count` bytes from 2 * count lower-case hex digits; false if any character was not one.
bool ReadLowerHexByPairs(const unsigned char* text, std::size_t count, unsigned char* bytes) {
  const auto& pairs = LowerHexPairs();
  unsigned notHex = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned pair = pairs[static_cast<unsigned>(text[2 * i]) << 8 | text[2 * i + 1]];
    notHex |= pair;
    bytes[i] = static_cast<unsigned char>(pair);
  }
  return (notHex & kNotLowerHex) == 0;
}

#if defined(__SSE2__)
// Sixteen digits to their values, and in `isHex` a lane of ones for each that is a lower-case hex digit.
__m128i DigitValues(__m128i digits, __m128i& isHex) {
  const __m128i decimal = _mm_and_si128(_mm_cmpgt_epi8(digits, _mm_set1_epi8('0' - 1)),
                                        _mm_cmplt_epi8(digits, _mm_set1_epi8('9' + 1)));
  const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(digits, _mm_set1_epi8('a' - 1)),
                                       _mm_cmplt_epi8(digits, _mm_set1_epi8('f' + 1)));
  isHex = _mm_or_si128(decimal, letter);
  const __m128i offset = _mm_or_si128(_mm_and_si128(decimal, _mm_set1_epi8('0')),
                                      _mm_and_si128(letter, _mm_set1_epi8('a' - 10)));
  return _mm_sub_epi8(digits, offset);
}

// Eight pairs of digit values, high digit first, to eight bytes in the low half of each 16-bit lane.
__m128i PairBytes(__m128i values) {
  const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
  return _mm_or_si128(high, _mm_srli_epi16(values, 8));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// As DigitValues and PairBytes, thirty-two digits a step.
__attribute__((target("avx2"))) __m256i DigitValues32(__m256i digits, __m256i& isHex) {
  const __m256i decimal = _mm256_and_si256(_mm256_cmpgt_epi8(digits, _mm256_set1_epi8('0' - 1)),
                                           _mm256_cmpgt_epi8(_mm256_set1_epi8('9' + 1), digits));
  const __m256i letter = _mm256_and_si256(_mm256_cmpgt_epi8(digits, _mm256_set1_epi8('a' - 1)),
                                          _mm256_cmpgt_epi8(_mm256_set1_epi8('f' + 1), digits));
  isHex = _mm256_or_si256(decimal, letter);
  const __m256i offset = _mm256_or_si256(_mm256_and_si256(decimal, _mm256_set1_epi8('0')),
                                         _mm256_and_si256(letter, _mm256_set1_epi8('a' - 10)));
  return _mm256_sub_epi8(digits, offset);
}

__attribute__((target("avx2"))) __m256i PairBytes32(__m256i values) {
  const __m256i high = _mm256_slli_epi16(_mm256_and_si256(values, _mm256_set1_epi16(0x00FF)), 4);
  return _mm256_or_si256(high, _mm256_srli_epi16(values, 8));
}

// Thirty-two bytes a step; returns how many it wrote (a multiple of 32), and in `allHex` whether every
// digit it read was one.
__attribute__((target("avx2"))) std::size_t ReadLowerHex32(const unsigned char* text, std::size_t count,
                                                           unsigned char* bytes, bool& allHex) {
  std::size_t done = 0;
  __m256i everyHex = _mm256_set1_epi8(-1);
  for (; done + 32 <= count; done += 32) {
    __m256i firstHex;
    __m256i secondHex;
    const __m256i first =
        DigitValues32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 2 * done)), firstHex);
    const __m256i second =
        DigitValues32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 2 * done + 32)), secondHex);
    everyHex = _mm256_and_si256(everyHex, _mm256_and_si256(firstHex, secondHex));
    // The pack works within each half: the quarters come back as first's, second's, first's, second's.
    const __m256i packed = _mm256_packus_epi16(PairBytes32(first), PairBytes32(second));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + done), _mm256_permute4x64_epi64(packed, 0xD8));
  }
  allHex = _mm256_movemask_epi8(everyHex) == -1;
  return done;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// Sixteen bytes a step where the processor can, thirty-two where it has AVX2: the writer reads every
// uploaded save through this before its commit, so the time is the upload's own.
bool ReadLowerHex(const unsigned char* text, std::size_t count, unsigned char* bytes) {
  std::size_t done = 0;
  bool allHex = true;
#if defined(__x86_64__) && defined(__GNUC__)
  if (HasAvx2()) {
    done = ReadLowerHex32(text, count, bytes, allHex);
    if (!allHex) return false;
  }
#endif
#if defined(__SSE2__)
  __m128i everyHex = _mm_set1_epi8(-1);
  for (; done + 16 <= count; done += 16) {
    __m128i firstHex;
    __m128i secondHex;
    const __m128i first =
        DigitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 2 * done)), firstHex);
    const __m128i second =
        DigitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 2 * done + 16)), secondHex);
    everyHex = _mm_and_si128(everyHex, _mm_and_si128(firstHex, secondHex));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + done),
                     _mm_packus_epi16(PairBytes(first), PairBytes(second)));
  }
  allHex = _mm_movemask_epi8(everyHex) == 0xFFFF;
#endif
  return ReadLowerHexByPairs(text + 2 * done, count - done, bytes + done) && allHex;
}

// hex_bytes(text): the bytes a text of lower-case hex digit pairs writes, NULL for any other text, so
// stored bytes give back exactly that text. The text is read as it lies (as a blob: no copy to end it).
void HexBytes(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) != SQLITE_TEXT) return sqlite3_result_null(context);
  const auto* text = static_cast<const unsigned char*>(sqlite3_value_blob(values[0]));
  const auto size = static_cast<std::size_t>(sqlite3_value_bytes(values[0]));
  if (!text || size == 0 || size % 2 != 0) return sqlite3_result_null(context);
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(size / 2));
  if (!bytes) return sqlite3_result_error_nomem(context);
  if (!ReadLowerHex(text, size / 2, bytes)) {
    sqlite3_free(bytes);
    return sqlite3_result_null(context);
  }
  sqlite3_result_blob64(context, bytes, size / 2, sqlite3_free);
}

// hex_text(bytes): lower-case hex, two digits a byte; NULL for NULL.
void HexText(sqlite3_context* context, int, sqlite3_value** values) {
  if (sqlite3_value_type(values[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(values[0]));
  const auto size = static_cast<std::size_t>(sqlite3_value_bytes(values[0]));
  auto* text = static_cast<char*>(sqlite3_malloc64(size * 2 + 1));
  if (!text) return sqlite3_result_error_nomem(context);
  for (std::size_t i = 0; i < size; ++i) {
    text[2 * i] = kLowerHex[bytes[i] >> 4];
    text[2 * i + 1] = kLowerHex[bytes[i] & 0x0F];
  }
  sqlite3_result_text64(context, text, size * 2, sqlite3_free, SQLITE_UTF8);
}

void AddHexFunctions(sqlite3* db) {
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  if (sqlite3_create_function_v2(db, "hex_bytes", 1, kFlags, nullptr, HexBytes, nullptr, nullptr, nullptr) !=
          SQLITE_OK ||
      sqlite3_create_function_v2(db, "hex_text", 1, kFlags, nullptr, HexText, nullptr, nullptr, nullptr) !=
          SQLITE_OK) {
    Fail(db, "functions not added");
  }
}

// True once SQLite has undone the open transaction by itself (a full disk, an I/O error).
bool TransactionLost(sqlite3* db) {
  return sqlite3_get_autocommit(db) != 0;
}

}  // namespace

struct Database::Connection {
  Connection(const std::filesystem::path& file, bool readOnly) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (readOnly ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, WalBatchVfsName()) != SQLITE_OK) {
      const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close(db);
      throw DatabaseError("database " + file.string() + " not opened: " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    try {
      AddHexFunctions(db);
    } catch (...) {
      sqlite3_close(db);
      throw;
    }
    // A reader shares the file with the writer; a write sent to it by mistake fails instead of racing.
    // Readers look rows up by key and read a save now and then: a small cache each serves them.
    if (readOnly) ExecuteScript(db, "PRAGMA query_only=1; PRAGMA cache_size=-512;");
  }
  ~Connection() {
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A statement prepared once and kept; reset and unbound again when the use ends.
  class Use {
   public:
    Use(sqlite3_stmt* statement, bool kept) : statement_(statement), kept_(kept) {}
    ~Use() {
      if (!kept_) {
        sqlite3_finalize(statement_);
        return;
      }
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return statement_; }

   private:
    sqlite3_stmt* statement_;
    bool kept_;
  };

  Use Prepared(std::string_view sql) {
    const std::string key(sql);
    if (const auto found = statements.find(key); found != statements.end()) return {found->second, true};
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
      Fail(db, "statement not prepared");
    }
    if (statements.size() >= kMostKeptStatements) return {statement, false};
    statements.emplace(key, statement);
    return {statement, true};
  }

  std::vector<Row> Run(std::string_view sql, const Params& params) {
    std::lock_guard lock(mutex);
    const Use statement = Prepared(sql);
    Bind(db, statement.get(), params);
    return ReadRows(db, statement.get());
  }

  // Transaction control, kept prepared like the rest.
  void Run(std::string_view sql) { Run(sql, {}); }

  sqlite3* db = nullptr;
  std::recursive_mutex mutex;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
};

struct Database::PendingWrite {
  const std::function<void()>* work = nullptr;
  std::exception_ptr error;
  bool done = false;
};

Database::Database(const std::filesystem::path& file) {
  writer_ = std::make_unique<Connection>(file, false);
  RefuseNewerSchema(file);
  // Save texts take overflow pages, each written to the log on its own: larger pages write a save in
  // fewer pieces. Only a new file takes it; an older one keeps the size it has. The system's SQLite
  // zeroes every freed page, so each upload wrote the dropped save's pages to the log as zeroes beside
  // its own; pages that were free are taken again by the next save anyway. The log layer holds a
  // commit's pages until the sync that synchronous=FULL makes at every commit.
  ExecuteScript(writer_->db,
                "PRAGMA page_size=16384; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                "PRAGMA foreign_keys=ON; PRAGMA journal_size_limit=67108864; PRAGMA temp_store=MEMORY; "
                "PRAGMA secure_delete=FAST;");
  Migrate();
  ExecuteScript(writer_->db, "PRAGMA cache_size=-" + std::to_string(kWriterCacheKiB) + ";");
  for (std::size_t i = 0; i < kReaders; ++i) readers_.push_back(std::make_unique<Connection>(file, true));
  checkpointer_ = std::make_unique<Connection>(file, false);
  ExecuteScript(checkpointer_->db, "PRAGMA cache_size=-64;");
  // Commits only append to the log; the checkpoint thread copies it into the file.
  sqlite3_wal_autocheckpoint(writer_->db, 0);
  sqlite3_wal_hook(
      writer_->db,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Database*>(self)->LogHolds(pages);
        return SQLITE_OK;
      },
      this);
  checkpointThread_ = std::thread([this] { Checkpoint(); });
}

Database::~Database() {
  {
    std::lock_guard lock(checkpointMutex_);
    closing_ = true;
  }
  checkpointDue_.notify_one();
  if (checkpointThread_.joinable()) checkpointThread_.join();
}

// After each commit. The writer starts the log again from its beginning (over blocks the file already
// has) only when a commit begins after all of it was copied, which a checkpoint running beside the
// commits never saw: the log grew for good. A checkpoint after every commit kept it short but put two
// syncs beside each commit's own. So the thread copies the bulk once the log holds kCheckpointPages past
// what was copied, again while many pages came meanwhile, and then the writer copies the few left itself
// before its next commit, which then starts the log again.
void Database::LogHolds(int pages) {
  std::lock_guard lock(checkpointMutex_);
  if (pages < copiedPages_) {
    copiedPages_ = 0;
    writerCopies_ = false;
  }
  logPages_ = pages;
  lastCommit_ = std::chrono::steady_clock::now();
  if (!writerCacheHeld_) {
    writerCacheHeld_ = true;
    checkpointDue_.notify_one();
  }
  if (checkpointing_ || writerCopies_ || pages - copiedPages_ < kCheckpointPages) return;
  logGrew_ = true;
  checkpointDue_.notify_one();
}

// Between bursts the server holds only what it needs idle: the writer's cached pages go, and the freed
// memory with them.
void Database::ReleaseWriterCache(std::unique_lock<std::mutex>& checkpointLock) {
  writerCacheHeld_ = false;
  checkpointLock.unlock();
  {
    std::lock_guard writing(writer_->mutex);
    sqlite3_db_release_memory(writer_->db);
  }
  ReturnFreedMemory();
  checkpointLock.lock();
}

// A passive checkpoint waits for nobody: what readers still use is copied the next time.
void Database::Checkpoint() {
  std::unique_lock lock(checkpointMutex_);
  for (;;) {
    const auto due = [this] { return logGrew_ || closing_; };
    if (writerCacheHeld_) {
      if (!checkpointDue_.wait_until(lock, lastCommit_ + kQuietBeforeCacheRelease, due)) {
        if (std::chrono::steady_clock::now() - lastCommit_ >= kQuietBeforeCacheRelease)
          ReleaseWriterCache(lock);
        continue;
      }
    } else {
      checkpointDue_.wait(lock, [&] { return due() || writerCacheHeld_; });
      if (!due()) continue;
    }
    if (closing_) return;
    logGrew_ = false;
    checkpointing_ = true;
    for (int pass = 0; pass < kMostCheckpointPasses; ++pass) {
      lock.unlock();
      int copied = 0;
      sqlite3_wal_checkpoint_v2(checkpointer_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
      lock.lock();
      copiedPages_ = std::max(copiedPages_, copied);
      if (logPages_ - copiedPages_ <= kPagesLeftToWriter) break;
    }
    checkpointing_ = false;
    writerCopies_ = true;
  }
}

// Before a commit begins, with no transaction open: nothing commits meanwhile, so the copy ends with
// all of the log unless a reader still uses its end.
void Database::CopyRestOfLog() {
  {
    std::lock_guard lock(checkpointMutex_);
    if (!writerCopies_ || checkpointing_) return;
    checkpointing_ = true;
  }
  int copied = 0;
  sqlite3_wal_checkpoint_v2(writer_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
  std::lock_guard lock(checkpointMutex_);
  checkpointing_ = false;
  copiedPages_ = std::max(copiedPages_, copied);
}

std::int64_t Database::SchemaVersion() {
  const std::vector<Row> rows = writer_->Run("PRAGMA user_version", {});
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
      ExecuteScript(writer_->db, steps[static_cast<std::size_t>(version - 1)]);
      ExecuteScript(writer_->db, "PRAGMA user_version = " + std::to_string(version));
    });
  }
}

bool Database::IsWriting() const {
  return writingIn == this;
}

// A free reader if one is, else the next in turn.
Database::Connection& Database::Reader() {
  static std::atomic<std::size_t> turn{0};
  for (const auto& reader : readers_) {
    if (reader->mutex.try_lock()) {
      reader->mutex.unlock();
      return *reader;
    }
  }
  return *readers_[turn++ % readers_.size()];
}

int Database::Execute(std::string_view sql, const Params& params) {
  if (!IsWriting()) {
    int changes = 0;
    Transaction([&] { changes = Execute(sql, params); });
    return changes;
  }
  std::lock_guard lock(writer_->mutex);
  writer_->Run(sql, params);
  return sqlite3_changes(writer_->db);
}

std::vector<Database::Row> Database::Query(std::string_view sql, const Params& params) {
  if (IsWriting()) return writer_->Run(sql, params);
  {
    Connection& reader = Reader();
    std::lock_guard lock(reader.mutex);
    const Connection::Use statement = reader.Prepared(sql);
    if (sqlite3_stmt_readonly(statement.get())) {
      Bind(reader.db, statement.get(), params);
      return ReadRows(reader.db, statement.get());
    }
  }
  std::vector<Row> rows;
  Transaction([&] { rows = writer_->Run(sql, params); });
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
  writer_->Run("SAVEPOINT work");
  try {
    (*write.work)();
  } catch (...) {
    write.error = std::current_exception();
    if (TransactionLost(writer_->db)) return false;
    writer_->Run("ROLLBACK TO work");
  }
  if (TransactionLost(writer_->db)) return false;
  writer_->Run("RELEASE work");
  return true;
}

// Every write of the batch fails when the commit does: none is reported stored unless it is on disk.
void Database::CommitTogether(const std::vector<PendingWrite*>& batch) {
  std::lock_guard lock(writer_->mutex);
  writingIn = this;
  try {
    CopyRestOfLog();
    writer_->Run("BEGIN IMMEDIATE");
    for (PendingWrite* write : batch) {
      if (!RunInSavepoint(*write)) {
        throw DatabaseError("the transaction was undone: " + std::string(sqlite3_errmsg(writer_->db)));
      }
    }
    writer_->Run("COMMIT");
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    for (PendingWrite* write : batch) {
      if (!write->error) write->error = error;
    }
    if (!TransactionLost(writer_->db)) sqlite3_exec(writer_->db, "ROLLBACK", nullptr, nullptr, nullptr);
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
