// Waits poll in short slices so a stopping server is never held by a connection that sends nothing. The
// socket is non-blocking (the connection layer reads it between requests), so a wait that ends without
// data simply waits again.
#include "server/lib/request_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace server {
namespace {

constexpr std::chrono::milliseconds kSlice{50};
constexpr std::size_t kReadBytes = 16u << 10;
// Writes are gathered up to this size before they are sent.
constexpr std::size_t kGatheredBytes = 16u << 10;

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

bool WouldBlock() {
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

RequestStream::RequestStream(socket_t socket, const std::atomic<socket_t>& listener, StreamTimeouts timeouts,
                             std::string received, std::size_t headBytes, BodyPace pace)
    : socket_(socket),
      listener_(listener),
      timeouts_(timeouts),
      pace_(pace),
      headBytes_(headBytes),
      paceStart_(Clock::now()),
      paceBase_(headBytes),
      buffer_(std::move(received)) {}

void RequestStream::BeginRequest(Clock::time_point deadline, std::size_t budget) {
  deadline_ = deadline;
  budget_ = budget;
  consumed_ = 0;
  overBudget_ = false;
}

void RequestStream::RestartBodyPace() {
  paceStart_ = Clock::now();
  paceBase_ = std::max(consumed_, headBytes_);
}

std::string RequestStream::TakeUnread() {
  std::string unread = buffer_.substr(bufferStart_);
  buffer_.clear();
  bufferStart_ = 0;
  return unread;
}

// A body's next byte is due by the pace: the grace, then the bytes so far at the slowest allowed rate.
RequestStream::Clock::time_point RequestStream::ReadEnd() const {
  Clock::time_point end = std::min(deadline_, Clock::now() + timeouts_.read);
  if (consumed_ < headBytes_ || pace_.bytesPerSecond == 0) return end;
  const auto paced = std::chrono::milliseconds((consumed_ + 1 - paceBase_) * 1000 / pace_.bytesPerSecond);
  return std::min(end, paceStart_ + pace_.grace + paced);
}

bool RequestStream::Wait(short events, Clock::time_point end, bool endsWithServer) const {
  for (;;) {
    if (endsWithServer && listener_ == INVALID_SOCKET) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd wanted{socket_, events, 0};
    const int ready =
        poll(&wanted, 1, static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), kSlice).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
    if (left.count() <= 0) return false;
  }
}

bool RequestStream::is_readable() const {
  return bufferStart_ < buffer_.size() || Wait(POLLIN, ReadEnd(), true);
}

bool RequestStream::is_writable() const {
  return Wait(POLLOUT, std::min(deadline_, Clock::now() + timeouts_.write), false);
}

// Reads what the socket has into an empty buffer; false at its end, on an error or past the wait. Bytes
// already there are taken without a wait (a poll would only say they are).
bool RequestStream::Fill() {
  if (buffer_.capacity() > 4 * kReadBytes) buffer_ = std::string();
  buffer_.resize(kReadBytes);
  bufferStart_ = 0;
  while (listener_ != INVALID_SOCKET) {
    const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got > 0) {
      buffer_.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0 || !WouldBlock() || !Wait(POLLIN, ReadEnd(), true)) break;
  }
  buffer_.clear();
  return false;
}

ssize_t RequestStream::read(char* ptr, size_t size) {
  // A reply part sent before more of the request is read (the interim "100 Continue") must not wait.
  if (!unsent_.empty() && !Flush()) return -1;
  if (consumed_ >= budget_) {
    overBudget_ = true;
    return -1;
  }
  size = std::min(size, budget_ - consumed_);
  if (bufferStart_ == buffer_.size() && !Fill()) return -1;
  const std::size_t taken = std::min(size, buffer_.size() - bufferStart_);
  std::memcpy(ptr, buffer_.data() + bufferStart_, taken);
  bufferStart_ += taken;
  consumed_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
  if (sendFailed_) return -1;
  const auto at = reinterpret_cast<std::uintptr_t>(ptr);
  const auto file = reinterpret_cast<std::uintptr_t>(fileBytes_.data());
  if (fileDescriptor_ >= 0 && at >= file && size <= fileBytes_.size() &&
      at - file <= fileBytes_.size() - size) {
    if (!Flush() || !SendFromFile(at - file, size)) return -1;
    return static_cast<ssize_t>(size);
  }
  if (unsent_.size() + size <= kGatheredBytes) {
    unsent_.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  if (!Flush() || !SendAll(ptr, size)) return -1;
  return static_cast<ssize_t>(size);
}

bool RequestStream::Flush() {
  if (sendFailed_) return false;
  const bool sent = SendAll(unsent_.data(), unsent_.size());
  unsent_.clear();
  return sent;
}

// Sends first and waits only when the socket's buffer is full.
bool RequestStream::SendAll(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && WouldBlock()) {
      if (is_writable()) continue;
      sendFailed_ = true;
      return false;
    }
    if (sent <= 0) {
      sendFailed_ = true;
      return false;
    }
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// The system copies the bytes from its cache of the file; none pass through this process.
bool RequestStream::SendFromFile(std::size_t offset, std::size_t size) {
  auto at = static_cast<off_t>(offset);
  while (size > 0) {
    const ssize_t sent = sendfile(socket_, fileDescriptor_, &at, size);
    if (sent < 0 && WouldBlock()) {
      if (is_writable()) continue;
      sendFailed_ = true;
      return false;
    }
    if (sent <= 0) {  // an error, or the file shrank under the reply
      sendFailed_ = true;
      return false;
    }
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ReadAddress(socket_, getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  ReadAddress(socket_, getsockname, ip, port);
}

}  // namespace server
