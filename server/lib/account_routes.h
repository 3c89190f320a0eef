// The title screen's account paths: log-in, sign-up (also for guests) and the guest name.
#pragma once

namespace httplib {
class Server;
}

namespace server {

struct ServerContext;

void AddAccountRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server
