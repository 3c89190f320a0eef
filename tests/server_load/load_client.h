// Load on a server at 127.0.0.1:port, bounded in count and time: trickling connections that never finish
// their request, and keep-alive clients timing ordinary requests.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/raw_connection.h"

namespace server::testing {

using LoadClock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

struct Latencies {
  std::vector<double> millis;  // one per answered request
  int failures = 0;            // requests without a 200

  double Percentile(double fraction) const {
    if (millis.empty()) return 0;
    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * sorted.size()))];
  }
  double Worst() const { return millis.empty() ? 0 : *std::max_element(millis.begin(), millis.end()); }
};

// Connections that each send `start` at once, then one byte of a request head every `gap`, for as long
// as they live (with a whole head as `start`, the bytes trickle into its body).
class TricklingClients {
 public:
  TricklingClients(int port, int count, std::chrono::milliseconds gap, std::string start = {}) {
    for (int i = 0; i < count; ++i) {
      connections_.push_back(std::make_unique<RawConnection>(port));
      if (!start.empty()) connections_.back()->Send(start);
    }
    driver_ = std::thread([this, gap] { Drive(gap); });
  }
  ~TricklingClients() {
    stop_ = true;
    driver_.join();
  }
  int Open() const { return open_; }
  // Connections the server has closed (or answered, which it does only to close them).
  int Closed() const { return closed_; }

 private:
  void Drive(std::chrono::milliseconds gap) {
    const std::string head =
        "POST /pets/loginv2 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(4000, 'a');
    std::vector<bool> closed(connections_.size(), false);
    for (std::size_t sent = 0; !stop_ && sent < head.size(); ++sent) {
      int open = 0;
      for (auto& connection : connections_) open += connection->Send(head.substr(sent, 1)) ? 1 : 0;
      open_ = open;
      const auto until = LoadClock::now() + gap;
      while (!stop_ && LoadClock::now() < until) {
        for (std::size_t i = 0; i < connections_.size(); ++i) {
          if (!closed[i] && connections_[i]->Readable()) {
            closed[i] = true;
            ++closed_;
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
  }

  std::vector<std::unique_ptr<RawConnection>> connections_;
  std::atomic<bool> stop_{false};
  std::atomic<int> open_{0};
  std::atomic<int> closed_{0};
  std::thread driver_;
};

// A GET on a new connection each `gap` for `span`; times each answer.
inline Latencies TimeFreshRequests(int port, const std::string& path, std::chrono::milliseconds gap,
                                   std::chrono::milliseconds span) {
  Latencies latencies;
  const auto end = LoadClock::now() + span;
  while (LoadClock::now() < end) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5, 0);
    const auto start = LoadClock::now();
    const httplib::Result reply = client.Get(path);
    if (reply && reply->status == 200) {
      latencies.millis.push_back(Millis(LoadClock::now() - start).count());
    } else {
      ++latencies.failures;
    }
    std::this_thread::sleep_for(gap);
  }
  return latencies;
}

// `clients` keep-alive clients at once, each sending `requests` GETs one after another.
inline Latencies TimeConcurrentClients(int port, const std::string& path, int clients, int requests) {
  std::vector<Latencies> each(static_cast<std::size_t>(clients));
  std::vector<std::thread> threads;
  std::atomic<int> ready{0};
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_read_timeout(5, 0);
      ++ready;
      while (ready < clients) std::this_thread::yield();
      for (int r = 0; r < requests; ++r) {
        const auto start = LoadClock::now();
        const httplib::Result reply = client.Get(path);
        if (reply && reply->status == 200) {
          each[c].millis.push_back(Millis(LoadClock::now() - start).count());
        } else {
          ++each[c].failures;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  Latencies all;
  for (const Latencies& one : each) {
    all.millis.insert(all.millis.end(), one.millis.begin(), one.millis.end());
    all.failures += one.failures;
  }
  return all;
}

}  // namespace server::testing
