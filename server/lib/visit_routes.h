// The visit's paths: can a player be visited, a random home to visit, and the download of the visited
// save. They read the saves table.
#pragma once

namespace httplib {
class Server;
}

namespace server {

struct ServerContext;

void AddVisitRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server
