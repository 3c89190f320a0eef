// The version test, the two device checks, the account ban test and the new-mail test.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddStatusRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
