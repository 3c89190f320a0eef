// A network-time page on a free loopback port for scene tests: its Date header tells the device clock's
// time moved on by an offset, or it fails with a 500 and no Date while a test wants the failure road.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/local_clock.h"
#include "engine/text/date_time_text.h"
#include "tests/support/serve_in_background.h"

namespace test_support {

class TimePage {
 public:
  TimePage() {
    server_.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
      ++reads_;
      std::this_thread::sleep_for(std::chrono::milliseconds(silence_.load()));
      if (failing_) {
        response.status = 500;
        return;
      }
      const auto now = engine::LocalClock::UtcNow() + std::chrono::seconds(offset_.load());
      response.status = status_;
      response.set_header("Date", engine::text::FormatHttpDate(now));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = ServeInBackground(server_);
  }
  ~TimePage() {
    server_.stop();
    thread_.join();
  }
  TimePage(const TimePage&) = delete;
  TimePage& operator=(const TimePage&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }
  void SetOffset(std::chrono::seconds offset) { offset_ = offset.count(); }
  void SetFailing(bool failing) { failing_ = failing; }
  // The status of an answer that still carries its Date (200 unless set).
  void SetStatus(int status) { status_ = status; }
  // Each answer comes only after this long (a page that hangs).
  void SetSilence(std::chrono::milliseconds silence) { silence_ = silence.count(); }
  int Reads() const { return reads_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<long long> offset_{0};
  std::atomic<bool> failing_{false};
  std::atomic<int> reads_{0};
  std::atomic<long long> silence_{0};
  std::atomic<int> status_{200};
};

}  // namespace test_support
