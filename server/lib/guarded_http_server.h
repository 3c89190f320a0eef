// The HTTP server with its connection handling made safe against slow and lying clients: each request
// has a deadline and a byte budget, a worker per connection, a deep listen queue, and a Content-Length
// that is not a number or passes the cap is answered at once.
#pragma once

#include <httplib.h>

#include <cstddef>

#include "server/lib/connection_limits.h"

namespace server {

class GuardedHttpServer : public httplib::Server {
 public:
  // Bodies past `maxBodyBytes` are refused with 413.
  GuardedHttpServer(ConnectionLimits limits, std::size_t maxBodyBytes);

  // After binding: the library listens with a queue of 5, so a burst of new connections waited for SYN
  // retries (a second each).
  void DeepenListenQueue();
  // Closes a bound socket that was never served (the library closes it only from a running accept loop).
  void CloseUnservedListener();

 private:
  bool process_and_close_socket(socket_t sock) override;

  ConnectionLimits limits_;
  std::size_t maxBodyBytes_;
};

// Ends the connection after this reply: for replies sent before the request's body was read whole.
void CloseAfterReply(httplib::Response& response);

}  // namespace server
