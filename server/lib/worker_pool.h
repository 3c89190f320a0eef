// The threads that serve connections: one per connection being served, started when needed up to a cap.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// The library's own pool has a fixed handful of threads, so a few slow connections kept everyone waiting.
class WorkerPool final : public httplib::TaskQueue {
 public:
  explicit WorkerPool(std::size_t maxWorkers) : maxWorkers_(maxWorkers) {}
  ~WorkerPool() override;

  void enqueue(std::function<void()> job) override;
  // Runs what is queued, then joins every worker.
  void shutdown() override;

 private:
  void Work();

  const std::size_t maxWorkers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace server
