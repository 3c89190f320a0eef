// Our own keep-alive loop around the library's request handling, over a stream we control.
#include "server/lib/guarded_http_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/lib/request_stream.h"
#include "server/lib/worker_pool.h"

namespace server {
namespace {

// Room for the request line and the headers on top of the body.
constexpr std::size_t kHeadBytes = 64u << 10;

// The connection the calling worker serves, so a handler can end it after its reply.
struct ConnectionState {
  RequestStream* stream = nullptr;
  bool closeAfterReply = false;
};
thread_local ConnectionState current;

// Digits only; a longer number than any cap reads as a huge one.
std::optional<std::uint64_t> ParseLength(std::string_view text) {
  constexpr std::uint64_t kHuge = 100'000'000'000'000'000;
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + static_cast<std::uint64_t>(c - '0'), kHuge);
  }
  return value;
}

// A length that is not a plain number is 400, one past the cap 413; the body is never read.
httplib::Server::HandlerResponse CheckLength(const httplib::Request& request, httplib::Response& response,
                                             std::size_t maxBodyBytes) {
  if (!request.has_header("Content-Length")) return httplib::Server::HandlerResponse::Unhandled;
  const std::optional<std::uint64_t> length = ParseLength(request.get_header_value("Content-Length"));
  if (length && *length <= maxBodyBytes) return httplib::Server::HandlerResponse::Unhandled;
  response.status = length ? 413 : 400;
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

// After a reply sent before its request was read whole: the rest of the request is read and dropped for a
// moment, so closing does not reset the connection before the client has read the reply.
void CloseReadingTheRest(socket_t sock, RequestStream& stream) {
  constexpr std::size_t kMostDropped = 1u << 20;
  shutdown(sock, SHUT_WR);
  stream.BeginRequest(std::chrono::seconds(1), kMostDropped);
  char dropped[4096];
  while (stream.read(dropped, sizeof dropped) > 0) {
  }
}

}  // namespace

void CloseAfterReply(httplib::Response& response) {
  response.set_header("Connection", "close");
  current.closeAfterReply = true;
}

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits, std::size_t maxBodyBytes)
    : limits_(limits), maxBodyBytes_(maxBodyBytes) {
  new_task_queue = [workers = limits_.maxWorkers] { return new WorkerPool(workers); };
  set_payload_max_length(maxBodyBytes);
  set_pre_routing_handler([maxBodyBytes](const httplib::Request& request, httplib::Response& response) {
    return CheckLength(request, response, maxBodyBytes);
  });
  set_error_handler(HandlerWithResponse(MarkOverBudget));
}

void GuardedHttpServer::DeepenListenQueue() {
  if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

void GuardedHttpServer::CloseUnservedListener() {
  const socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
  if (listener != INVALID_SOCKET) close(listener);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  // A reply goes out as head and body in two sends; waiting to merge them cost each reply the
  // client's delayed acknowledgement (40 ms).
  const int noDelay = 1;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  RequestStream stream(sock, svr_sock_,
                       {Milliseconds(read_timeout_sec_, read_timeout_usec_),
                        Milliseconds(write_timeout_sec_, write_timeout_usec_)});
  current = {&stream, false};
  bool served = false;
  for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
    if (!stream.AwaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
    stream.BeginRequest(limits_.requestDeadline, maxBodyBytes_ + kHeadBytes);
    bool closedByClient = false;
    served = process_request(stream, left == 1, closedByClient, nullptr);
    if (!served || closedByClient || current.closeAfterReply) break;
  }
  if (current.closeAfterReply) CloseReadingTheRest(sock, stream);
  current = {};
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return served;
}

}  // namespace server
