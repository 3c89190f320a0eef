// Holds every connection between its requests on one thread, so idle and trickling connections hold no
// worker: a request goes to a worker only once its head (and a small body whole) has arrived, and a
// connection too slow to send its head or body is closed.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/lib/connection_limits.h"
#include "server/lib/request_head.h"

namespace server {

// A body up to this size arrives whole before a worker takes the request; a larger one this far.
inline constexpr std::size_t kPolledBodyBytes = 64u << 10;

// A request whose head has arrived, for a worker to serve.
struct ArrivedRequest {
  socket_t socket = INVALID_SOCKET;
  std::string received;  // its head, what came of its body, perhaps the start of the next request
  std::size_t headBytes = 0;
  std::size_t bodyCap = 0;  // the largest body its path takes
  std::chrono::steady_clock::time_point firstByte;
  std::size_t served = 0;  // requests the connection had served before this one
};

// How a worker hands a connection back after its reply.
enum class AfterReply {
  kKeepAlive,  // waits for the next request
  kDrain,      // the reply went out before the request was read whole: the rest is read and dropped a
               // moment, so closing does not reset the connection before the client has read the reply
  kClose,
};

class ConnectionPoller {
 public:
  using Clock = std::chrono::steady_clock;
  using BodyCapOf = std::function<std::size_t(std::string_view path)>;
  using Serve = std::function<void(ArrivedRequest)>;

  ConnectionPoller(ConnectionLimits limits, BodyCapOf bodyCapOf, Serve serve);
  ~ConnectionPoller();
  ConnectionPoller(const ConnectionPoller&) = delete;
  ConnectionPoller& operator=(const ConnectionPoller&) = delete;

  void Start();
  // Closes every connection it holds; connections handed to it later are closed at once.
  void Stop();

  // A new connection (from the accepting thread).
  void Adopt(socket_t socket);
  // A connection back from its worker, with what was read past the request.
  void Return(socket_t socket, AfterReply after, std::string unread, std::size_t served);
  // A kept-alive connection back from its worker, which waits a moment for the next request: a client
  // that sends it at once (a backup's upload after its handshake) is served on the same worker, without
  // the way through the poller. Otherwise the connection is returned as above, and none comes back.
  std::optional<ArrivedRequest> ReturnUnlessNextArrives(socket_t socket, std::string unread,
                                                        std::size_t served);

  // Connections held, waiting or being served.
  std::size_t Held() const { return held_; }

 private:
  struct Waiting {
    std::string received;
    std::size_t served = 0;
    Clock::time_point since;      // accepted, or its last reply sent
    Clock::time_point firstByte;  // of the request under way
    bool started = false;
    std::size_t headBytes = 0;  // 0 until its head has arrived
    Clock::time_point headEnd;
    RequestHead head;
    std::size_t bodyCap = 0;
    bool draining = false;
    std::size_t drained = 0;
  };

  void Loop();
  // Watch runs with mutex_ held; the rest take it for the map alone, since a reported socket's entry is
  // this thread's until the socket is armed again.
  void Watch(socket_t socket, Waiting waiting, Clock::time_point now, bool isNew);
  void Arm(socket_t socket, bool isNew);
  void OnReadable(socket_t socket, Clock::time_point now);
  bool Progress(socket_t socket, Waiting& waiting, Clock::time_point now);
  bool ReadyToServe(const Waiting& waiting) const;
  void HandToWorker(socket_t socket);
  void CheckTimes(Clock::time_point now);
  bool TooSlow(const Waiting& waiting, Clock::time_point now) const;
  void Refuse(socket_t socket, std::string_view statusLine);
  void Close(socket_t socket);
  void ReturnMemoryWhenQuiet(Clock::time_point now);

  const ConnectionLimits limits_;
  const BodyCapOf bodyCapOf_;
  const Serve serve_;
  int epoll_ = -1;
  int wake_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> held_{0};

  // A connection is either here, watched, or with a worker; workers give theirs back here directly.
  std::recursive_mutex mutex_;
  std::unordered_map<socket_t, Waiting> waiting_;
  bool stopped_ = false;
  std::size_t serving_ = 0;
  bool servedSinceTrim_ = false;
  Clock::time_point lastReturn_;
};

}  // namespace server
