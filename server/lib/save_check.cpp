// A save that fails here would break the next log-in on every device, so it is refused at upload. The
// JSON is read once, without a tree: the game parses it, the server only checks it.
#include "server/lib/save_check.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/hex_text.h"
#include "server/lib/json_scan.h"

namespace server {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<std::string> DecipherSaveText(std::string_view dataKey, std::string_view hexText) {
  return engine::crypto::DecryptStrictHexText(engine::crypto::BlowfishKey(dataKey), hexText);
}

namespace {

// Parts are taken in turn by the caller and by helpers queued on the pool; the caller runs whatever no
// helper took yet, so it never waits for a part still queued behind other work, and a helper that starts
// late finds nothing left and touches nothing.
void RunPartsBeside(WorkerPool& pool, std::size_t count, const std::function<void(std::size_t)>& part) {
  struct Shared {
    std::atomic<std::size_t> next{0};
    std::size_t count = 0;
    const std::function<void(std::size_t)>* part = nullptr;
    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t done = 0;
  };
  const auto shared = std::make_shared<Shared>();
  shared->count = count;
  shared->part = &part;
  auto takeParts = [shared] {
    for (std::size_t taken = shared->next++; taken < shared->count; taken = shared->next++) {
      (*shared->part)(taken);
      std::lock_guard lock(shared->mutex);
      if (++shared->done == shared->count) shared->allDone.notify_all();
    }
  };
  for (std::size_t helper = 1; helper < count; ++helper) {
    try {
      pool.enqueue(takeParts);
    } catch (...) {
      break;  // no thread to be had: the caller runs the rest
    }
  }
  takeParts();
  std::unique_lock lock(shared->mutex);
  shared->allDone.wait(lock, [&] { return shared->done == shared->count; });
}

SaveCheck CheckPlainText(const std::optional<std::string>& plain, std::string_view accountName) {
  if (!plain) return SaveCheck::kNotHex;
  const std::string_view json = Trimmed(*plain);
  if (json.empty() || json.front() != '{' || json.back() != '}') return SaveCheck::kNotJson;
  const JsonScan scan = ScanJson(json, kMaxSaveDepth);
  if (scan.verdict == JsonVerdict::kTooDeep) return SaveCheck::kTooDeep;
  if (scan.verdict != JsonVerdict::kValid || !scan.isObject) return SaveCheck::kNotJson;
  if (scan.usernames.empty()) return SaveCheck::kWrongOwner;
  for (const std::optional<std::string>& owner : scan.usernames) {
    if (owner != accountName) return SaveCheck::kWrongOwner;
  }
  return SaveCheck::kValid;
}

SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName,
                        WorkerPool* helpers) {
  if (saveText.empty()) return SaveCheck::kEmpty;
  if (saveText.size() > kMaxSaveTextBytes) return SaveCheck::kTooLarge;
  if (!helpers) return CheckPlainText(DecipherSaveText(dataKey, saveText), accountName);
  const engine::crypto::PartsRunner runParts = [helpers](std::size_t count,
                                                         const std::function<void(std::size_t)>& part) {
    RunPartsBeside(*helpers, count, part);
  };
  return CheckPlainText(
      engine::crypto::DecryptStrictHexText(engine::crypto::BlowfishKey(dataKey), saveText, runParts),
      accountName);
}

}  // namespace

SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName) {
  return CheckSaveText(saveText, dataKey, accountName, nullptr);
}

SaveCheckInFlight::~SaveCheckInFlight() {
  if (state_) Wait();
}

void SaveCheckInFlight::Wait() {
  std::unique_lock lock(state_->mutex);
  state_->done.wait(lock, [this] { return state_->verdict || state_->error; });
}

SaveCheck SaveCheckInFlight::Verdict() {
  Wait();
  if (state_->error) std::rethrow_exception(state_->error);
  return *state_->verdict;
}

void SaveCheckInFlight::Run(State& state, std::string_view saveText, std::string_view dataKey,
                            std::string_view accountName, WorkerPool* helpers) {
  std::optional<SaveCheck> verdict;
  std::exception_ptr error;
  try {
    verdict = CheckSaveText(saveText, dataKey, accountName, helpers);
  } catch (...) {
    error = std::current_exception();
  }
  {
    std::lock_guard lock(state.mutex);
    state.verdict = verdict;
    state.error = error;
  }
  state.done.notify_all();
}

// A thread that could not be started leaves the check to the caller; should the queued check be taken
// later, it finds it done and reads nothing.
SaveCheckInFlight SaveCheckThreads::Start(std::string_view saveText, std::string_view dataKey,
                                          std::string_view accountName) {
  SaveCheckInFlight check;
  const std::shared_ptr<SaveCheckInFlight::State> state = check.state_;
  auto runIfNotTaken = [this, state, saveText, key = std::string(dataKey), name = std::string(accountName)] {
    {
      std::lock_guard lock(state->mutex);
      if (state->runHere) return;
      state->running = true;
    }
    SaveCheckInFlight::Run(*state, saveText, key, name, &pool_);
  };
  try {
    pool_.enqueue(runIfNotTaken);
  } catch (...) {
    bool runHere = false;
    {
      std::lock_guard lock(state->mutex);
      runHere = !state->running;
      state->runHere = runHere;
    }
    if (runHere) SaveCheckInFlight::Run(*state, saveText, dataKey, accountName, nullptr);
  }
  return check;
}

}  // namespace server
