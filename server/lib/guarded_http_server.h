// The HTTP server with its connection handling made safe against slow, lying and greedy clients: idle
// and trickling connections wait on one poller thread, not on workers; each request has a deadline and
// its path's body cap; large bodies share a memory budget; a deep listen queue; bad framing is answered
// at once.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "server/lib/connection_limits.h"
#include "server/lib/connection_poller.h"
#include "server/lib/memory_budget.h"
#include "server/lib/worker_pool.h"

namespace server {

class GuardedHttpServer : public httplib::Server {
 public:
  explicit GuardedHttpServer(ConnectionLimits limits);
  ~GuardedHttpServer() override;

  // The largest body the path accepts; any other path takes kFormBodyBytes. Set before Serve().
  void SetBodyCap(const std::string& path, std::size_t bytes);
  std::size_t BodyCapOf(std::string_view path) const;

  // After binding: the library listens with a queue of 5, so a burst of new connections waited for SYN
  // retries (a second each).
  void DeepenListenQueue();
  // Serves until stop(), then closes every connection.
  void Serve();
  // Closes a bound socket that was never served (the library closes it only from a running accept loop).
  void CloseUnservedListener();

  // Waits, up to the request's deadline, until its body may be read beside the other large ones; an
  // empty hold when the time ran out. Small bodies pass at once.
  MemoryBudget::Hold HoldBodyMemory(const httplib::Request& request);

  std::size_t ConnectionsHeld() const { return poller_.Held(); }

 private:
  bool process_and_close_socket(socket_t sock) override;
  void ServeArrived(ArrivedRequest arrived);
  // Serves one request; what was read past it when the connection stays open.
  AfterReply ServeOne(ArrivedRequest& arrived, std::string& unread);

  ConnectionLimits limits_;
  std::map<std::string, std::size_t, std::less<>> bodyCaps_;
  MemoryBudget bodyMemory_;
  WorkerPool workers_;
  ConnectionPoller poller_;
};

// Ends the connection after this reply: for replies sent before the request's body was read whole.
void CloseAfterReply(httplib::Response& response);

// Bytes of this reply that lie in `mapped` (the whole file `descriptor`, mapped) go out from the file by
// the system's own copy, without reading the mapping: a burst of downloads takes none of the file's pages
// into this process.
void SendMappedBytesFromFile(int descriptor, std::string_view mapped);

}  // namespace server
