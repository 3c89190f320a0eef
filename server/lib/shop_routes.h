// The shop's paths: the VIP ticket's confirmation.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddShopRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
