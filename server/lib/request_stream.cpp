// Waits poll in short slices so a stopping server is never held by a connection that sends nothing.
#include "server/lib/request_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace server {
namespace {

constexpr std::chrono::milliseconds kSlice{50};

using AddressReader = int (*)(int, sockaddr*, socklen_t*);

void ReadAddress(socket_t socket, AddressReader reader, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  ip.clear();
  port = 0;
  if (reader(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}

}  // namespace

RequestStream::RequestStream(socket_t socket, const std::atomic<socket_t>& listener, StreamTimeouts timeouts)
    : socket_(socket), listener_(listener), timeouts_(timeouts) {}

bool RequestStream::AwaitRequest(std::chrono::milliseconds idle) {
  deadline_ = Clock::time_point::max();
  return bufferStart_ < bufferEnd_ || Wait(POLLIN, idle, true);
}

void RequestStream::BeginRequest(std::chrono::milliseconds deadline, std::size_t budget) {
  deadline_ = Clock::now() + deadline;
  budget_ = budget;
  consumed_ = 0;
  overBudget_ = false;
}

bool RequestStream::Wait(short events, std::chrono::milliseconds longest, bool endsWithServer) const {
  const Clock::time_point end = std::min(deadline_, Clock::now() + longest);
  for (;;) {
    if (endsWithServer && listener_ == INVALID_SOCKET) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd wanted{socket_, events, 0};
    const int ready = poll(&wanted, 1, static_cast<int>(std::min(left, kSlice).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool RequestStream::is_readable() const {
  return bufferStart_ < bufferEnd_ || Wait(POLLIN, timeouts_.read, true);
}

bool RequestStream::is_writable() const {
  return Wait(POLLOUT, timeouts_.write, false);
}

ssize_t RequestStream::read(char* ptr, size_t size) {
  if (consumed_ >= budget_) {
    overBudget_ = true;
    return -1;
  }
  size = std::min(size, budget_ - consumed_);
  if (bufferStart_ == bufferEnd_) {
    if (!is_readable()) return -1;
    const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got <= 0) return got;
    bufferStart_ = 0;
    bufferEnd_ = static_cast<std::size_t>(got);
  }
  const std::size_t taken = std::min(size, bufferEnd_ - bufferStart_);
  std::memcpy(ptr, buffer_.data() + bufferStart_, taken);
  bufferStart_ += taken;
  consumed_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  return send(socket_, ptr, size, MSG_NOSIGNAL);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ReadAddress(socket_, getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  ReadAddress(socket_, getsockname, ip, port);
}

}  // namespace server
