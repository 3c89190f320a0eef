// The token handshakes, the two save uploads and the server log-out.
#pragma once

namespace httplib {
class Server;
}

namespace server {

struct ServerContext;

void AddSaveRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server
