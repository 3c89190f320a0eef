// A few workers stay for the next request; the rest end after a moment without work.
#include "server/lib/worker_pool.h"

namespace server {
namespace {

// Runs queued jobs on threads that are started on demand. enqueue adds a job and perhaps a worker,
// Work takes jobs in order, and a worker that ends moves its thread object to finished_ for
// JoinFinished. The mutex guards the queue, both thread lists and the counts, and is released
// while a job runs or a thread is joined.
constexpr std::size_t kKeptWorkers = 8;
constexpr std::chrono::milliseconds kIdleBeforeEnd{300};

}  // namespace

WorkerPool::~WorkerPool() {
  shutdown();
}

void WorkerPool::enqueue(std::function<void()> job) {
  JoinFinished();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A woken worker counts as idle until it takes its job, so the two balance: 3 jobs with 2 idle
    // start one more.
    if (jobs_.size() > idle_ && workers_.size() < maxWorkers_) {
      std::thread worker([this] { Work(); });
      const std::thread::id id = worker.get_id();
      workers_.emplace(id, std::move(worker));
    }
  }
  wake_.notify_one();
}

void WorkerPool::shutdown() {
  std::vector<std::thread> all;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  {
    std::unique_lock lock(mutex_);
    for (auto& [id, worker] : workers_) all.push_back(std::move(worker));
    workers_.clear();
  }
  for (std::thread& worker : all) worker.join();
  // A worker may have retired before the list was taken.
  JoinFinished();
}

std::size_t WorkerPool::Workers() {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

void WorkerPool::JoinFinished() {
  std::vector<std::thread> finished;
  {
    std::lock_guard lock(mutex_);
    finished.swap(finished_);
  }
  for (std::thread& worker : finished) worker.join();
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      ++idle_;
      const bool woken = wake_.wait_for(lock, kIdleBeforeEnd, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (jobs_.empty()) {
        // Checked only with the queue empty, so queued jobs still run.
        if (stopping_) return;
        if (woken || workers_.size() <= kKeptWorkers) continue;
        // Ends itself: its thread object waits to be joined by the next caller.
        const auto self = workers_.find(std::this_thread::get_id());
        if (self != workers_.end()) {
          finished_.push_back(std::move(self->second));
          workers_.erase(self);
        }
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace server
