// The visit's paths: can a player be visited, a random home to visit, and the download of the visited
// save. They read the saves table.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddVisitRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
