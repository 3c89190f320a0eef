// The token handshakes, the two save uploads and the server log-out.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddSaveRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
