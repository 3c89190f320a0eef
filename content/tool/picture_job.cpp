// Draws pictures in parallel: each job owns its cairo surface, so threads share nothing but the index.
#include "content/tool/picture_job.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace content {

// Returns one PNG string per job, in job order. The calling thread works beside the pool, so
// `threads` of 0 or 1 starts no extra thread.
std::vector<std::string> RenderAll(const std::vector<PictureJob>& jobs, unsigned threads) {
  // Sized up front, so workers fill separate slots and the vector never reallocates.
  std::vector<std::string> pictures(jobs.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        pictures[i] = art::RenderPng(jobs[i].width, jobs[i].height, jobs[i].unit, jobs[i].draw);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        // Keeps the first failure only; the other jobs still run, and the throw waits until every
        // thread is joined.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return pictures;
}

}  // namespace content
