// The shop's paths: the VIP ticket's confirmation and the seasonal letter.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddShopRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
