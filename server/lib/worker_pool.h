// The threads that serve requests: started when needed up to a cap, and ended again after a quiet
// moment, so a burst does not leave hundreds of threads (and their stacks) behind.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

class WorkerPool final : public httplib::TaskQueue {
 public:
  explicit WorkerPool(std::size_t maxWorkers) : maxWorkers_(maxWorkers) {}
  ~WorkerPool() override;

  void enqueue(std::function<void()> job) override;
  // Runs what is queued, then joins every worker.
  void shutdown() override;

  // Workers alive, busy or idle.
  std::size_t Workers();

 private:
  void Work();
  void JoinFinished();

  const std::size_t maxWorkers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::unordered_map<std::thread::id, std::thread> workers_;
  std::vector<std::thread> finished_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace server
