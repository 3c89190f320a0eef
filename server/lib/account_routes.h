// The title screen's account paths: log-in, sign-up (also for guests) and the guest name.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddAccountRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
