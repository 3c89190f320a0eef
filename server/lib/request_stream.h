// One request's socket as the HTTP library reads and writes it, with a deadline, a byte budget and a pace
// its body must keep, so a trickling or endless client gives up its worker.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

struct StreamTimeouts {
  std::chrono::milliseconds read{5000};   // the longest wait for the next byte
  std::chrono::milliseconds write{5000};  // the longest wait to send
};

// After `grace`, a body's bytes must have come at least `bytesPerSecond` on average.
struct BodyPace {
  std::chrono::milliseconds grace{2000};
  std::size_t bytesPerSecond = 16u << 10;
};

class RequestStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  // `received` is what the connection layer read of the request already, starting with its head of
  // `headBytes`. `listener` turns invalid when the server stops; waits for input end then.
  RequestStream(socket_t socket, const std::atomic<socket_t>& listener, StreamTimeouts timeouts,
                std::string received, std::size_t headBytes, BodyPace pace);

  // The request's deadline and its byte budget (its head and body together).
  void BeginRequest(Clock::time_point deadline, std::size_t budget);
  void BeginRequest(std::chrono::milliseconds deadline, std::size_t budget) {
    BeginRequest(Clock::now() + deadline, budget);
  }
  // The body's pace starts again from now, after the request waited for its turn to read it.
  void RestartBodyPace();
  // True once the request tried to read past its budget.
  bool OverBudget() const { return overBudget_; }
  Clock::time_point Deadline() const { return deadline_; }
  // What was read from the socket past this request: the start of the next one.
  std::string TakeUnread();
  // Sends what the reply has written so far; false when it could not be sent.
  bool Flush();
  // Writes of bytes inside `mapped` (the whole file `descriptor`, mapped) are sent from the file.
  void SendMappedBytesFromFile(int descriptor, std::string_view mapped) {
    fileDescriptor_ = descriptor;
    fileBytes_ = mapped;
  }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  bool Wait(short events, Clock::time_point end, bool endsWithServer) const;
  Clock::time_point ReadEnd() const;
  bool Fill();
  bool SendAll(const char* bytes, std::size_t size);
  bool SendFromFile(std::size_t offset, std::size_t size);

  socket_t socket_;
  const std::atomic<socket_t>& listener_;
  StreamTimeouts timeouts_;
  BodyPace pace_;
  std::size_t headBytes_;
  Clock::time_point deadline_ = Clock::time_point::max();
  Clock::time_point paceStart_;
  std::size_t paceBase_ = 0;
  std::size_t budget_ = 0;
  std::size_t consumed_ = 0;
  bool overBudget_ = false;
  std::string buffer_;
  std::size_t bufferStart_ = 0;
  std::string unsent_;  // a reply's head and small body go out in one send
  bool sendFailed_ = false;
  int fileDescriptor_ = -1;
  std::string_view fileBytes_;
};

}  // namespace server
