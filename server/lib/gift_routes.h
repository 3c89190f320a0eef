// The gift and note sending path: a pending mail row for the recipient, stored only for the sender's own
// log-in with an unspent token, and the sender's save that came with it.
#pragma once

#include "server/lib/guarded_http_server.h"
#include "server/lib/server_context.h"

namespace server {

void AddGiftRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
