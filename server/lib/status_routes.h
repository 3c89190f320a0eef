// The version test, the two device checks, the account ban test and the new-mail test.
#pragma once

namespace httplib {
class Server;
}

namespace server {

struct ServerContext;

void AddStatusRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server
