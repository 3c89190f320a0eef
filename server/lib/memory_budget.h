// Bytes that requests may hold together at once: a large body waits for its turn before it is read, so
// a burst of uploads cannot take the server's memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace server {

class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t bytes) : total_(bytes) {}

  // Gives its bytes back when destroyed; false when none could be taken.
  class Hold {
   public:
    Hold() = default;
    Hold(MemoryBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
    Hold(Hold&& other) noexcept : budget_(other.budget_), bytes_(other.bytes_) { other.budget_ = nullptr; }
    Hold& operator=(Hold&&) = delete;
    Hold(const Hold&) = delete;
    ~Hold();
    explicit operator bool() const { return budget_ != nullptr; }

   private:
    MemoryBudget* budget_ = nullptr;
    std::size_t bytes_ = 0;
  };

  // Waits until the bytes fit beside what others hold (more than the whole budget waits to be alone),
  // up to `deadline`.
  Hold Take(std::size_t bytes, std::chrono::steady_clock::time_point deadline);
  std::size_t Held();

 private:
  void Give(std::size_t bytes);

  const std::size_t total_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::size_t held_ = 0;
};

}  // namespace server
