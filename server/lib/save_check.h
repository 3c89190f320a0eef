// Validation of an uploaded save text before it may replace the stored one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/blowfish.h"
#include "server/lib/worker_pool.h"

namespace server {

inline constexpr std::size_t kMaxSaveTextBytes = 8u << 20;
// Containers nested deeper than this are refused: far above any real save, and the game reads no deeper.
inline constexpr std::size_t kMaxSaveDepth = 512;
// Checks are work for a core each; more at once only wait for one.
inline constexpr std::size_t kMostSaveCheckThreads = 16;
// Threads that decipher beside each check's own, so a lone upload's check ends before its statements do.
inline constexpr std::size_t kHelpersPerCheck = 7;

enum class SaveCheck { kValid, kEmpty, kTooLarge, kNotHex, kNotJson, kTooDeep, kWrongOwner };

// The text must be even-length hex of at most kMaxSaveTextBytes, decrypt under the data key to a JSON
// object that parses whole within kMaxSaveDepth, and name the account (lower case) in every top-level
// "username".
SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName);

// The text the game reads from a hex text (engine::crypto::DecryptHexText's); none unless the text is
// even-length hex.
std::optional<std::string> DecipherSaveText(std::string_view dataKey, std::string_view hexText);
std::optional<std::string> DecipherSaveText(const engine::crypto::BlowfishKey& dataKey,
                                            std::string_view hexText);

// The parts of one check's decipher, taken in turn by the check's thread and by helpers started with it.
class SaveCheckParts {
 public:
  // On the check's thread: runs part(0) .. part(count - 1) with the helpers, once.
  void Run(std::size_t count, const std::function<void(std::size_t)>& part);
  // On a helper's thread.
  void Help();
  // The check is over: helpers still waiting go.
  void End();

 private:
  void TakeParts();

  std::atomic<const std::function<void(std::size_t)>*> part_{nullptr};
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> over_{false};
  std::size_t count_ = 0;
  std::mutex mutex_;
  std::condition_variable allDone_;
  std::size_t done_ = 0;
};

// A check running on a thread beside the caller, which meanwhile does its own work (an upload's statements
// and commit). It reads the caller's text, so it is waited for before it is dropped.
class SaveCheckInFlight {
 public:
  SaveCheckInFlight(SaveCheckInFlight&&) = default;
  SaveCheckInFlight& operator=(SaveCheckInFlight&&) = delete;
  SaveCheckInFlight(const SaveCheckInFlight&) = delete;
  SaveCheckInFlight& operator=(const SaveCheckInFlight&) = delete;
  ~SaveCheckInFlight();

  // Waits for the verdict; passes on what the check threw.
  SaveCheck Verdict();

 private:
  friend class SaveCheckThreads;
  struct State {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<SaveCheck> verdict;
    std::exception_ptr error;
    std::atomic<bool> over{false};  // the verdict or the error is set
    bool running = false;
    bool runHere = false;  // no thread took it: the caller runs it
    SaveCheckParts parts;
  };
  SaveCheckInFlight() : state_(std::make_shared<State>()) {}
  void Wait();
  // On the thread that took the check, unless the caller runs it itself.
  static void Run(State& state, std::string_view saveText, const engine::crypto::BlowfishKey& dataKey,
                  std::string_view accountName, SaveCheckParts* parts);

  std::shared_ptr<State> state_;
};

// The threads the upload checks run on, started when needed and ended after a quiet moment; a check
// deciphers its text in parts on those that are free.
class SaveCheckThreads {
 public:
  explicit SaveCheckThreads(std::size_t maxThreads) : pool_(maxThreads) {}

  // Starts CheckSaveText on the text, which must outlive the returned check.
  SaveCheckInFlight Start(std::string_view saveText, std::string_view dataKey, std::string_view accountName);

 private:
  std::shared_ptr<const engine::crypto::BlowfishKey> Schedule(std::string_view dataKey);
  void CallHelpers(const std::shared_ptr<SaveCheckInFlight::State>& state);

  WorkerPool pool_;
  std::mutex scheduleMutex_;
  std::string scheduledKey_;
  std::shared_ptr<const engine::crypto::BlowfishKey> schedule_;
};

}  // namespace server
