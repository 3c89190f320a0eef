// First come is not first served: a small body may pass a large one that waits for room.
#include "server/lib/memory_budget.h"

#include <algorithm>

namespace server {

MemoryBudget::Hold::~Hold() {
  if (budget_) budget_->Give(bytes_);
}

MemoryBudget::Hold MemoryBudget::Take(std::size_t bytes, std::chrono::steady_clock::time_point deadline) {
  if (bytes == 0) return {this, 0};
  bytes = std::min(bytes, total_);
  std::unique_lock lock(mutex_);
  if (!freed_.wait_until(lock, deadline, [&] { return held_ + bytes <= total_; })) return {};
  held_ += bytes;
  return {this, bytes};
}

void MemoryBudget::Give(std::size_t bytes) {
  if (bytes == 0) return;
  {
    std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  freed_.notify_all();
}

std::size_t MemoryBudget::Held() {
  std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace server
