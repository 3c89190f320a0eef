// A save that fails here would break the next log-in on every device, so it is refused at upload. The
// JSON is read once, without a tree: the game parses it, the server only checks it.
#include "server/lib/save_check.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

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
  return DecipherSaveText(engine::crypto::BlowfishKey(dataKey), hexText);
}

std::optional<std::string> DecipherSaveText(const engine::crypto::BlowfishKey& dataKey,
                                            std::string_view hexText) {
  return engine::crypto::DecryptStrictHexText(dataKey, hexText);
}

namespace {

// Helpers wait this long at most for the check's parts: far past the few tens of microseconds the
// check takes to reach them.
constexpr std::chrono::milliseconds kMostHelperWait{2};
// Far past what is left of a running check once the caller's statements are done.
constexpr std::chrono::microseconds kMostVerdictSpin{500};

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

SaveCheck CheckSaveText(std::string_view saveText, const engine::crypto::BlowfishKey& dataKey,
                        std::string_view accountName, SaveCheckParts* parts) {
  if (saveText.empty()) return SaveCheck::kEmpty;
  if (saveText.size() > kMaxSaveTextBytes) return SaveCheck::kTooLarge;
  if (!parts) return CheckPlainText(DecipherSaveText(dataKey, saveText), accountName);
  const engine::crypto::PartsRunner runParts =
      [parts](std::size_t count, const std::function<void(std::size_t)>& part) { parts->Run(count, part); };
  return CheckPlainText(engine::crypto::DecryptStrictHexText(dataKey, saveText, runParts), accountName);
}

}  // namespace

SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName) {
  return CheckSaveText(saveText, engine::crypto::BlowfishKey(dataKey), accountName, nullptr);
}

void SaveCheckParts::TakeParts() {
  const std::function<void(std::size_t)>* run = part_.load(std::memory_order_acquire);
  for (std::size_t taken = next_++; taken < count_; taken = next_++) {
    (*run)(taken);
    std::lock_guard lock(mutex_);
    if (++done_ == count_) allDone_.notify_all();
  }
}

// Publishes the parts, takes its share and waits for those the helpers took; a helper that comes after
// finds every part taken and touches nothing.
void SaveCheckParts::Run(std::size_t count, const std::function<void(std::size_t)>& part) {
  count_ = count;
  part_.store(&part, std::memory_order_release);
  TakeParts();
  std::unique_lock lock(mutex_);
  allDone_.wait(lock, [&] { return done_ == count_; });
}

// A helper started with the check spins until its parts are out (a wake-up from sleep would come after
// they are done), and gives up once the check ended without any or the wait grew long.
void SaveCheckParts::Help() {
  const auto giveUp = std::chrono::steady_clock::now() + kMostHelperWait;
  while (!part_.load(std::memory_order_acquire)) {
    if (over_.load() || std::chrono::steady_clock::now() > giveUp) return;
    std::this_thread::yield();
  }
  TakeParts();
}

void SaveCheckParts::End() {
  over_.store(true);
}

SaveCheckInFlight::~SaveCheckInFlight() {
  if (state_) Wait();
}

// A check under way when its verdict is asked for is mostly near its end: the caller spins a while rather
// than sleep, since a wake-up from sleep takes about as long as what is left of it.
void SaveCheckInFlight::Wait() {
  std::unique_lock lock(state_->mutex);
  if (state_->running && !state_->over.load()) {
    lock.unlock();
    const auto giveUp = std::chrono::steady_clock::now() + kMostVerdictSpin;
    while (!state_->over.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::yield();
    }
    lock.lock();
  }
  state_->done.wait(lock, [this] { return state_->verdict || state_->error; });
}

SaveCheck SaveCheckInFlight::Verdict() {
  Wait();
  if (state_->error) std::rethrow_exception(state_->error);
  return *state_->verdict;
}

void SaveCheckInFlight::Run(State& state, std::string_view saveText,
                            const engine::crypto::BlowfishKey& dataKey, std::string_view accountName,
                            SaveCheckParts* parts) {
  std::optional<SaveCheck> verdict;
  std::exception_ptr error;
  try {
    verdict = CheckSaveText(saveText, dataKey, accountName, parts);
  } catch (...) {
    error = std::current_exception();
  }
  if (parts) parts->End();
  {
    std::lock_guard lock(state.mutex);
    state.verdict = verdict;
    state.error = error;
    state.over.store(true, std::memory_order_release);
  }
  state.done.notify_all();
}

// The key's schedule takes hundreds of block encryptions to make, on the check's way: it is made once.
std::shared_ptr<const engine::crypto::BlowfishKey> SaveCheckThreads::Schedule(std::string_view dataKey) {
  std::lock_guard lock(scheduleMutex_);
  if (!schedule_ || scheduledKey_ != dataKey) {
    schedule_ = std::make_shared<const engine::crypto::BlowfishKey>(dataKey);
    scheduledKey_ = std::string(dataKey);
  }
  return schedule_;
}

// Waking a thread costs its waker tens of microseconds: the check's thread wakes its helpers, so the
// caller goes on at once. Helpers that cannot be started leave their parts to those that came.
void SaveCheckThreads::CallHelpers(const std::shared_ptr<SaveCheckInFlight::State>& state) {
  for (std::size_t helper = 0; helper < kHelpersPerCheck; ++helper) {
    try {
      pool_.enqueue([state] { state->parts.Help(); });
    } catch (...) {
      return;
    }
  }
}

// A thread that could not be started leaves the check to the caller; should the queued check be taken
// later, it finds it done and reads nothing.
SaveCheckInFlight SaveCheckThreads::Start(std::string_view saveText, std::string_view dataKey,
                                          std::string_view accountName) {
  SaveCheckInFlight check;
  const std::shared_ptr<SaveCheckInFlight::State> state = check.state_;
  const std::shared_ptr<const engine::crypto::BlowfishKey> key = Schedule(dataKey);
  auto runIfNotTaken = [this, state, saveText, key, name = std::string(accountName)] {
    {
      std::lock_guard lock(state->mutex);
      if (state->runHere) return;
      state->running = true;
    }
    CallHelpers(state);
    SaveCheckInFlight::Run(*state, saveText, *key, name, &state->parts);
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
    if (runHere) SaveCheckInFlight::Run(*state, saveText, *key, accountName, nullptr);
  }
  return check;
}

}  // namespace server
