// The library accepts connections; they go to our poller, and each request that has arrived is served on
// a worker through the library's request handling, over a stream we control.
#include "server/lib/guarded_http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "server/lib/request_head.h"
#include "server/lib/request_stream.h"

namespace server {
namespace {

// A chunked body's size lines, on top of its cap.
constexpr std::size_t kFramingBytes = 16u << 10;
// A keep-alive connection serves this many requests, then closes; waiting costs no worker.
constexpr std::size_t kRequestsPerConnection = 1000;

// The request the calling worker serves, so a handler can end its connection after the reply.
struct ConnectionState {
  RequestStream* stream = nullptr;
  std::size_t bodyCap = 0;
  bool closeAfterReply = false;
};
thread_local ConnectionState current;

// The library's accept loop hands each connection to this queue, which passes it straight to the poller.
class HandOverQueue final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override { job(); }
  void shutdown() override {}
};

// Two lengths or a length beside a transfer encoding is 400 (the two could frame the body differently), a
// length that is not a plain number 400, one past the path's cap 413; the body is never read.
httplib::Server::HandlerResponse CheckFraming(const httplib::Request& request, httplib::Response& response) {
  const std::size_t lengths = request.get_header_value_count("Content-Length");
  if (lengths == 0) return httplib::Server::HandlerResponse::Unhandled;
  const std::optional<std::uint64_t> length = ParseLength(request.get_header_value("Content-Length"));
  const bool framed = lengths == 1 && !request.has_header("Transfer-Encoding") && length;
  if (framed && *length <= current.bodyCap) return httplib::Server::HandlerResponse::Unhandled;
  response.status = framed ? 413 : 400;
  CloseAfterReply(response);
  return httplib::Server::HandlerResponse::Handled;
}

// A request that read past its budget (a chunked body, or an endless header) is 413.
httplib::Server::HandlerResponse MarkOverBudget(const httplib::Request&, httplib::Response& response) {
  if (current.stream && current.stream->OverBudget()) {
    response.status = 413;
    CloseAfterReply(response);
  }
  return httplib::Server::HandlerResponse::Unhandled;
}

std::chrono::milliseconds Milliseconds(time_t seconds, time_t microseconds) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(seconds) +
                                                               std::chrono::microseconds(microseconds));
}

}  // namespace

void CloseAfterReply(httplib::Response& response) {
  response.set_header("Connection", "close");
  current.closeAfterReply = true;
}

void SendMappedBytesFromFile(int descriptor, std::string_view mapped) {
  if (current.stream) current.stream->SendMappedBytesFromFile(descriptor, mapped);
}

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits)
    : limits_(limits),
      bodyMemory_(limits.bodyMemoryBytes),
      workers_(limits.maxWorkers),
      poller_(
          limits, [this](std::string_view path) { return BodyCapOf(path); },
          [this](ArrivedRequest arrived) {
            workers_.enqueue(
                [this, request = std::move(arrived)]() mutable { ServeArrived(std::move(request)); });
          }) {
  new_task_queue = [] { return new HandOverQueue; };
  set_payload_max_length(kMaxRequestBodyBytes);
  set_keep_alive_max_count(kRequestsPerConnection);
  set_pre_routing_handler(CheckFraming);
  set_error_handler(HandlerWithResponse(MarkOverBudget));
}

GuardedHttpServer::~GuardedHttpServer() {
  poller_.Stop();
  workers_.shutdown();
}

void GuardedHttpServer::SetBodyCap(const std::string& path, std::size_t bytes) {
  bodyCaps_[path] = bytes;
}

std::size_t GuardedHttpServer::BodyCapOf(std::string_view path) const {
  const auto found = bodyCaps_.find(path);
  return found == bodyCaps_.end() ? kFormBodyBytes : found->second;
}

void GuardedHttpServer::DeepenListenQueue() {
  if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

void GuardedHttpServer::CloseUnservedListener() {
  const socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
  if (listener != INVALID_SOCKET) close(listener);
}

void GuardedHttpServer::Serve() {
  poller_.Start();
  listen_after_bind();
  poller_.Stop();
  workers_.shutdown();
}

MemoryBudget::Hold GuardedHttpServer::HoldBodyMemory(const httplib::Request& request) {
  const std::optional<std::uint64_t> length = ParseLength(request.get_header_value("Content-Length"));
  const std::size_t bytes =
      length ? static_cast<std::size_t>(std::min<std::uint64_t>(*length, current.bodyCap)) : current.bodyCap;
  if (bytes <= kPolledBodyBytes || !current.stream) return bodyMemory_.Take(0, RequestStream::Clock::now());
  MemoryBudget::Hold hold = bodyMemory_.Take(bytes, current.stream->Deadline());
  current.stream->RestartBodyPace();
  return hold;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  poller_.Adopt(sock);
  return true;
}

// A connection whose next request follows at once keeps its worker for it.
void GuardedHttpServer::ServeArrived(ArrivedRequest arrived) {
  for (;;) {
    std::string unread;
    const AfterReply after = ServeOne(arrived, unread);
    const std::size_t served = arrived.served + 1;
    if (after != AfterReply::kKeepAlive) return poller_.Return(arrived.socket, after, std::string(), served);
    std::optional<ArrivedRequest> next =
        poller_.ReturnUnlessNextArrives(arrived.socket, std::move(unread), served);
    if (!next) return;
    arrived = std::move(*next);
  }
}

AfterReply GuardedHttpServer::ServeOne(ArrivedRequest& arrived, std::string& unread) {
  const std::size_t headBytes = arrived.headBytes;
  RequestStream stream(arrived.socket, svr_sock_,
                       {Milliseconds(read_timeout_sec_, read_timeout_usec_),
                        Milliseconds(write_timeout_sec_, write_timeout_usec_)},
                       std::move(arrived.received), headBytes,
                       {limits_.bodyGrace, limits_.minBodyBytesPerSecond});
  stream.BeginRequest(arrived.firstByte + limits_.requestDeadline,
                      headBytes + arrived.bodyCap + kFramingBytes);
  current = {&stream, arrived.bodyCap, false};
  const bool last = arrived.served + 1 >= keep_alive_max_count_;
  bool closedByClient = false;
  const bool served = process_request(stream, last, closedByClient, nullptr) && stream.Flush();
  AfterReply after = AfterReply::kKeepAlive;
  if (current.closeAfterReply) {
    after = AfterReply::kDrain;
  } else if (!served || closedByClient || last) {
    after = AfterReply::kClose;
  }
  current = {};
  if (after == AfterReply::kKeepAlive) unread = stream.TakeUnread();
  return after;
}

}  // namespace server
