// The log's writes are held in memory only between SQLite's writes and its next sync, read, truncation,
// size query or close of that file, each of which sends them first: a reader of the same handle, and the
// sync that makes a commit durable, see every byte written before. Other handles read only frames a commit
// published, which is after its sync. A write that fails while being sent fails the call that sent it.
#include "server/lib/wal_batch_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace server {
namespace {

// Wraps the system's default SQLite file layer so that adjoining writes to a log file collect in
// one buffer per open handle. Open wraps only files opened with the WAL flag; other files are
// opened by the base layer straight into SQLite's own memory and carry the base's methods from
// then on. On a wrapped file Write appends to the buffer, and the calls that depend on the file's
// bytes or size pass through Send first. Register sets the shared base and layer once, before an
// Open can reach them. A buffer has no lock of its own, so calls on one handle must not overlap.
constexpr char kName[] = "pethouse-wal-batch";
// At most this much is held: a commit far larger than a save's goes out as it is written.
constexpr std::size_t kMostHeldBytes = 4u << 20;
// Room for a save's commit stays between commits; what a batch of many took is given back.
constexpr std::size_t kMostKeptBytes = 1u << 20;
// The system's layer writes at most 128 KiB less one byte in a call.
constexpr std::size_t kPieceBytes = 64u << 10;

sqlite3_vfs* base = nullptr;
sqlite3_vfs layer;

struct BatchFile {
  sqlite3_file file;  // first, so SQLite's pointer is this one's
  // Allocated apart, because the base's handle size is known only at run time. Owned by this
  // handle: Close closes it and frees it.
  sqlite3_file* real;
  // A pointer, since SQLite hands over raw memory in which no constructor runs.
  std::vector<char>* held;
  // The file offset of the first held byte; it means something only while the buffer is not empty.
  sqlite3_int64 heldAt;
};

BatchFile& Of(sqlite3_file* file) {
  return *reinterpret_cast<BatchFile*>(file);
}

sqlite3_file* Real(sqlite3_file* file) {
  return Of(file).real;
}

// Writes the held run in order and stops at the first failure. With 150000 bytes held from offset
// 32, the pieces are 65536 bytes at 32, 65536 at 65568 and 18928 at 131104. An empty buffer makes
// no call and gives SQLITE_OK.
int Send(BatchFile& batch) {
  std::vector<char>& held = *batch.held;
  int result = SQLITE_OK;
  for (std::size_t at = 0; at < held.size() && result == SQLITE_OK; at += kPieceBytes) {
    const std::size_t size = std::min(kPieceBytes, held.size() - at);
    result = batch.real->pMethods->xWrite(batch.real, held.data() + at, static_cast<int>(size),
                                          batch.heldAt + static_cast<sqlite3_int64>(at));
  }
  // Emptied after a failure too, so the caller has to pass the error on: a later call will not
  // send these bytes again.
  held.clear();
  // clear() keeps the capacity; swapping with an empty vector is what gives the memory back.
  if (held.capacity() > kMostKeptBytes) std::vector<char>().swap(held);
  return result;
}

// The real file is closed and both allocations are freed even when the last send fails, as SQLite
// will not call again for this handle. The send's error wins over the close's result, because it
// means bytes did not reach the file.
int Close(sqlite3_file* file) {
  BatchFile& batch = Of(file);
  const int sent = Send(batch);
  const int closed = batch.real->pMethods->xClose(batch.real);
  delete batch.held;
  sqlite3_free(batch.real);
  return sent != SQLITE_OK ? sent : closed;
}

// The range asked for may overlap held bytes, so they must be in the file before it is read.
int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xRead(Real(file), bytes, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  BatchFile& batch = Of(file);
  std::vector<char>& held = *batch.held;
  const auto size = static_cast<std::size_t>(amount);
  // True when the write starts just where the held run ends. A 24-byte frame header at offset 32
  // is held first; the page after it comes at 56, which is 32 + 24, and joins it. A write that
  // goes back to an earlier offset does not follow and starts a new run.
  const bool follows = !held.empty() && offset == batch.heldAt + static_cast<sqlite3_int64>(held.size());
  if (!follows || held.size() + size > kMostHeldBytes) {
    if (const int sent = Send(batch); sent != SQLITE_OK) return sent;
    // The buffer is empty here, so a write larger than one piece can go out directly without
    // overtaking earlier bytes; holding it would only add a copy.
    if (size > kPieceBytes) return batch.real->pMethods->xWrite(batch.real, bytes, amount, offset);
    // Must come after the send, which still needs the old offset for the old run.
    batch.heldAt = offset;
  }
  const char* from = static_cast<const char*>(bytes);
  held.insert(held.end(), from, from + size);
  return SQLITE_OK;
}

// A held write sent after the cut could lengthen the file again, so it goes first.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xSync(Real(file), flags);
}

// Held bytes may reach past the end of the file, and the size has to count them.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xFileSize(Real(file), size);
}

// The locking and shared memory calls do not look at the file's content, so they pass on without a
// send.
int Lock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}

// What an operation does is up to the base layer, so it finds the file complete whatever the code.
int FileControl(sqlite3_file* file, int op, void* arg) {
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file) {
  return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
  Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// A mapped page shows the file and not the buffer, hence the send. The null set first tells SQLite
// that there is no mapping, also when the send fails.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  *out = nullptr;
  if (const int sent = Send(Of(file)); sent != SQLITE_OK) return sent;
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Version 3 promises SQLite the shared memory and the fetch methods, which is why Open insists on
// a base file of the same version. The order is that of the struct's fields.
const sqlite3_io_methods kBatchMethods = {3,
                                          Close,
                                          Read,
                                          Write,
                                          Truncate,
                                          Sync,
                                          FileSize,
                                          Lock,
                                          Unlock,
                                          CheckReservedLock,
                                          FileControl,
                                          SectorSize,
                                          DeviceCharacteristics,
                                          ShmMap,
                                          ShmLock,
                                          ShmBarrier,
                                          ShmUnmap,
                                          Fetch,
                                          Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_WAL) == 0) return base->xOpen(base, name, file, flags, outFlags);
  BatchFile& batch = Of(file);
  // While this is null SQLite treats the file as not open and will not call Close, so the failing
  // returns below must clean up by themselves.
  batch.file.pMethods = nullptr;
  batch.real = static_cast<sqlite3_file*>(sqlite3_malloc(base->szOsFile));
  if (!batch.real) return SQLITE_NOMEM;
  // Zeroed so that a base that sets no methods leaves a null the check below can see.
  std::memset(batch.real, 0, static_cast<std::size_t>(base->szOsFile));
  const int opened = base->xOpen(base, name, batch.real, flags, outFlags);
  if (opened != SQLITE_OK || !batch.real->pMethods || batch.real->pMethods->iVersion < 3) {
    // A failed open can still leave methods set, and then the file has to be closed.
    if (batch.real->pMethods) batch.real->pMethods->xClose(batch.real);
    sqlite3_free(batch.real);
    return opened != SQLITE_OK ? opened : SQLITE_CANTOPEN;
  }
  // No exception may pass through SQLite's C code, so a failed allocation becomes a result code.
  batch.held = new (std::nothrow) std::vector<char>();
  if (!batch.held) {
    batch.real->pMethods->xClose(batch.real);
    sqlite3_free(batch.real);
    return SQLITE_NOMEM;
  }
  batch.heldAt = 0;
  // Set last, when the members Close relies on are in place.
  batch.file.pMethods = &kBatchMethods;
  return SQLITE_OK;
}

// The rest of the layer is the base's, called as the base.
int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
  return base->xDelete(base, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return base->xAccess(base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return base->xFullPathname(base, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return base->xRandomness(base, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
  return base->xSleep(base, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return base->xCurrentTime(base, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return base->xGetLastError(base, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return base->xCurrentTimeInt64(base, out);
}

void Register() {
  base = sqlite3_vfs_find(nullptr);
  layer = sqlite3_vfs{};
  layer.iVersion = 2;
  // SQLite allocates this many bytes for either kind of file, so the larger of the two handles
  // must fit.
  layer.szOsFile = std::max(base->szOsFile, static_cast<int>(sizeof(BatchFile)));
  layer.mxPathname = base->mxPathname;
  layer.zName = kName;
  layer.xOpen = Open;
  layer.xDelete = Delete;
  layer.xAccess = Access;
  layer.xFullPathname = FullPathname;
  layer.xRandomness = Randomness;
  layer.xSleep = Sleep;
  layer.xCurrentTime = CurrentTime;
  layer.xGetLastError = GetLastError;
  layer.xCurrentTimeInt64 = CurrentTimeInt64;
  // SQLite keeps the pointer, so the layer and its name have static storage. The 0 leaves the
  // system's layer the default: only connections that name this one use it.
  sqlite3_vfs_register(&layer, 0);
}

}  // namespace

// Safe to call from several threads: call_once makes the others wait until Register is done.
const char* WalBatchVfsName() {
  static std::once_flag registered;
  std::call_once(registered, Register);
  return kName;
}

}  // namespace server
