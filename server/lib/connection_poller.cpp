// One epoll loop: reads what each waiting connection sends, checks the times of all of them a few times a
// second, and gives freed memory back to the system once a burst of requests is over.
#include "server/lib/connection_poller.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "server/lib/memory_return.h"

namespace server {
namespace {

// A head longer than this is refused; no client of the game sends more than a few hundred bytes.
constexpr std::size_t kMostHeadBytes = 64u << 10;
// After a reply sent early, the rest of the request is dropped for this long or this many bytes.
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr std::size_t kMostDrainedBytes = 1u << 20;
constexpr std::chrono::milliseconds kCheckEvery{100};
// A worker waits this long after its reply for the connection's next request.
constexpr std::chrono::milliseconds kNextRequestWait{2};
// Freed memory goes back once no request has been served this long.
constexpr std::chrono::milliseconds kQuietBeforeReturn{200};

void MakeNonBlocking(socket_t socket) {
  const int flags = fcntl(socket, F_GETFL, 0);
  fcntl(socket, F_SETFL, flags | O_NONBLOCK);
  // A reply goes out as head and body in two sends; waiting to merge them cost each reply the client's
  // delayed acknowledgement (40 ms).
  const int noDelay = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
}

bool EndsChunkedBody(std::string_view body) {
  return body == "0\r\n\r\n" || body.ends_with("\r\n0\r\n\r\n");
}

}  // namespace

ConnectionPoller::ConnectionPoller(ConnectionLimits limits, BodyCapOf bodyCapOf, Serve serve)
    : limits_(limits), bodyCapOf_(std::move(bodyCapOf)), serve_(std::move(serve)) {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_ < 0 || wake_ < 0) throw std::runtime_error("the connection poller could not be made");
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = wake_;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
}

ConnectionPoller::~ConnectionPoller() {
  Stop();
  close(wake_);
  close(epoll_);
}

void ConnectionPoller::Start() {
  lastReturn_ = Clock::now();
  thread_ = std::thread([this] { Loop(); });
}

void ConnectionPoller::Stop() {
  stopping_ = true;
  const std::uint64_t one = 1;
  while (write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
  }
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  stopped_ = true;
  for (const auto& [socket, waiting] : waiting_) close(socket);
  held_ -= waiting_.size();
  waiting_.clear();
}

void ConnectionPoller::Adopt(socket_t socket) {
  MakeNonBlocking(socket);
  std::lock_guard lock(mutex_);
  if (stopped_ || held_ >= limits_.maxConnections) {
    close(socket);
    return;
  }
  ++held_;
  const Clock::time_point now = Clock::now();
  Waiting waiting;
  waiting.since = now;
  Watch(socket, std::move(waiting), now, true);
}

void ConnectionPoller::Return(socket_t socket, AfterReply after, std::string unread, std::size_t served) {
  std::lock_guard lock(mutex_);
  if (stopped_) {
    close(socket);
    return;
  }
  const Clock::time_point now = Clock::now();
  --serving_;
  servedSinceTrim_ = true;
  lastReturn_ = now;
  if (after == AfterReply::kClose) {
    close(socket);
    --held_;
    return;
  }
  Waiting waiting;
  waiting.served = served;
  waiting.since = now;
  if (after == AfterReply::kDrain) {
    shutdown(socket, SHUT_WR);
    waiting.draining = true;
  } else {
    waiting.received = std::move(unread);
  }
  Watch(socket, std::move(waiting), now, false);
}

// Only a request whose head and small body come at once, within the moment, is taken; anything slower
// or odd goes to the poller, whose rules it then meets.
std::optional<ArrivedRequest> ConnectionPoller::ReturnUnlessNextArrives(socket_t socket, std::string unread,
                                                                        std::size_t served) {
  Waiting waiting;
  waiting.received = std::move(unread);
  waiting.served = served;
  const Clock::time_point start = Clock::now();
  waiting.since = start;
  const Clock::time_point end = start + kNextRequestWait;
  char buffer[16384];
  while (!stopping_ && waiting.received.size() <= kPolledBodyBytes + kMostHeadBytes) {
    if (waiting.headBytes == 0) {
      if (const std::optional<std::size_t> length = HeadLength(waiting.received)) {
        waiting.headBytes = *length;
        waiting.head = ReadRequestHead(std::string_view(waiting.received).substr(0, *length));
        waiting.bodyCap = bodyCapOf_(waiting.head.path);
      }
    }
    if (waiting.headBytes > 0 && ReadyToServe(waiting)) {
      return ArrivedRequest{socket, std::move(waiting.received), waiting.headBytes, waiting.bodyCap, start,
                            served};
    }
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    pollfd readable{socket, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>((left.count() + 999) / 1000)) <= 0) break;
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;  // the poller sees the end or the error again
    waiting.received.append(buffer, static_cast<std::size_t>(got));
  }
  Return(socket, AfterReply::kKeepAlive, std::move(waiting.received), served);
  return std::nullopt;
}

// The socket reports once, then waits to be armed again, so a connection handed to a worker is never
// read by the poller meanwhile.
void ConnectionPoller::Arm(socket_t socket, bool isNew) {
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  event.data.fd = socket;
  if (epoll_ctl(epoll_, isNew ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &event) == 0) return;
  if (!isNew && errno == ENOENT && epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) == 0) return;
  Close(socket);
}

void ConnectionPoller::Watch(socket_t socket, Waiting waiting, Clock::time_point now, bool isNew) {
  Waiting& watched = waiting_[socket] = std::move(waiting);
  if (!watched.received.empty() && !Progress(socket, watched, now)) return;
  Arm(socket, isNew);
}

void ConnectionPoller::Loop() {
  std::vector<epoll_event> events(256);
  Clock::time_point nextCheck = Clock::now() + kCheckEvery;
  while (!stopping_) {
    const int ready = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kCheckEvery.count()));
    const Clock::time_point now = Clock::now();
    for (int i = 0; i < ready; ++i) {
      const int fd = events[static_cast<std::size_t>(i)].data.fd;
      if (fd != wake_) OnReadable(fd, now);
    }
    if (now >= nextCheck) {
      std::lock_guard lock(mutex_);
      CheckTimes(now);
      ReturnMemoryWhenQuiet(now);
      nextCheck = now + kCheckEvery;
    }
  }
}

// The socket reported itself and is not armed: only this thread touches its entry until it is armed
// again or handed over, so only the map itself needs the lock (workers add to it meanwhile).
void ConnectionPoller::OnReadable(socket_t socket, Clock::time_point now) {
  Waiting* entry = nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto found = waiting_.find(socket);
    if (found == waiting_.end()) return;
    entry = &found->second;
  }
  Waiting& waiting = *entry;
  char buffer[16384];
  for (;;) {
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got > 0) {
      if (waiting.draining) {
        waiting.drained += static_cast<std::size_t>(got);
        if (waiting.drained > kMostDrainedBytes) return Close(socket);
        continue;
      }
      waiting.received.append(buffer, static_cast<std::size_t>(got));
      if (!Progress(socket, waiting, now)) return;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Arm(socket, false);
    return Close(socket);
  }
}

// Called as bytes arrive: finds the head, then hands the request over once enough of it is here; false
// once the connection left the poller (to a worker, or closed).
bool ConnectionPoller::Progress(socket_t socket, Waiting& waiting, Clock::time_point now) {
  if (!waiting.started) {
    waiting.started = true;
    waiting.firstByte = now;
  }
  if (waiting.headBytes == 0) {
    const std::optional<std::size_t> length = HeadLength(waiting.received);
    if (!length) {
      if (waiting.received.size() > kMostHeadBytes) Refuse(socket, "431 Request Header Fields Too Large");
      return true;
    }
    waiting.headBytes = *length;
    waiting.headEnd = now;
    waiting.head = ReadRequestHead(std::string_view(waiting.received).substr(0, *length));
    waiting.bodyCap = bodyCapOf_(waiting.head.path);
  }
  if (!ReadyToServe(waiting)) return true;
  HandToWorker(socket);
  return false;
}

// A small body whole, or the first part of a large one; at once when the worker refuses or asks for it.
bool ConnectionPoller::ReadyToServe(const Waiting& waiting) const {
  const RequestHead& head = waiting.head;
  const std::size_t body = waiting.received.size() - waiting.headBytes;
  if (head.HasBadFraming() || head.expectsContinue) return true;
  if (head.transferEncoding) {
    return body >= kPolledBodyBytes ||
           EndsChunkedBody(std::string_view(waiting.received).substr(waiting.headBytes));
  }
  if (!head.contentLength || *head.contentLength > waiting.bodyCap) return true;
  return body >= std::min<std::uint64_t>(*head.contentLength, kPolledBodyBytes);
}

void ConnectionPoller::HandToWorker(socket_t socket) {
  Waiting waiting;
  {
    std::lock_guard lock(mutex_);
    const auto found = waiting_.find(socket);
    waiting = std::move(found->second);
    waiting_.erase(found);
    ++serving_;
  }
  serve_({socket, std::move(waiting.received), waiting.headBytes, waiting.bodyCap, waiting.firstByte,
          waiting.served});
}

bool ConnectionPoller::TooSlow(const Waiting& waiting, Clock::time_point now) const {
  if (!waiting.started) return now - waiting.since > limits_.idleTimeout;
  if (now - waiting.firstByte > limits_.requestDeadline) return true;
  if (waiting.headBytes == 0) return now - waiting.firstByte > limits_.headDeadline;
  const auto paced = now - waiting.headEnd - limits_.bodyGrace;
  if (paced.count() <= 0) return false;
  const auto due =
      static_cast<std::size_t>(std::chrono::duration_cast<std::chrono::milliseconds>(paced).count()) *
      limits_.minBodyBytesPerSecond / 1000;
  return waiting.received.size() - waiting.headBytes < due;
}

void ConnectionPoller::CheckTimes(Clock::time_point now) {
  std::vector<socket_t> late;
  for (const auto& [socket, waiting] : waiting_) {
    const bool over = waiting.draining ? now - waiting.since > kDrainTime : TooSlow(waiting, now);
    if (over) late.push_back(socket);
  }
  for (socket_t socket : late) {
    const Waiting& waiting = waiting_.at(socket);
    if (waiting.started && !waiting.draining) {
      Refuse(socket, "408 Request Timeout");
    } else {
      Close(socket);
    }
  }
}

// A short answer the library never sees, for requests refused before any worker takes them.
void ConnectionPoller::Refuse(socket_t socket, std::string_view statusLine) {
  const std::string reply =
      "HTTP/1.1 " + std::string(statusLine) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  // Best effort: a client that reads nothing loses only the status line.
  static_cast<void>(send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT));
  std::lock_guard lock(mutex_);
  Waiting& waiting = waiting_.at(socket);
  if (waiting.draining) return Close(socket);
  shutdown(socket, SHUT_WR);
  waiting.draining = true;
  waiting.since = Clock::now();
  waiting.received.clear();
  waiting.received.shrink_to_fit();
}

void ConnectionPoller::Close(socket_t socket) {
  {
    std::lock_guard lock(mutex_);
    waiting_.erase(socket);
  }
  close(socket);
  --held_;
}

void ConnectionPoller::ReturnMemoryWhenQuiet(Clock::time_point now) {
  if (serving_ > 0 || !servedSinceTrim_ || now - lastReturn_ < kQuietBeforeReturn) return;
  servedSinceTrim_ = false;
  ReturnFreedMemory();
}

}  // namespace server
