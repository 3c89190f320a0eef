// One connection's socket as the HTTP library reads and writes it, with a deadline and a byte budget for
// each request, so a trickling or endless client gives up its worker.
#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace server {

struct StreamTimeouts {
  std::chrono::milliseconds read{5000};   // the longest wait for the next byte
  std::chrono::milliseconds write{5000};  // the longest wait to send
};

class RequestStream final : public httplib::Stream {
 public:
  // `listener` turns invalid when the server stops; waits for input end then.
  RequestStream(socket_t socket, const std::atomic<socket_t>& listener, StreamTimeouts timeouts);

  // Waits up to `idle` for the first byte of the next request; false when the connection is done.
  bool AwaitRequest(std::chrono::milliseconds idle);
  // Starts the next request's deadline and byte budget (its head and body together).
  void BeginRequest(std::chrono::milliseconds deadline, std::size_t budget);
  // True once the request tried to read past its budget.
  bool OverBudget() const { return overBudget_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  using Clock = std::chrono::steady_clock;
  bool Wait(short events, std::chrono::milliseconds longest, bool endsWithServer) const;

  socket_t socket_;
  const std::atomic<socket_t>& listener_;
  StreamTimeouts timeouts_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::size_t budget_ = 0;
  std::size_t consumed_ = 0;
  bool overBudget_ = false;
  std::array<char, 16384> buffer_{};
  std::size_t bufferStart_ = 0;
  std::size_t bufferEnd_ = 0;
};

}  // namespace server
