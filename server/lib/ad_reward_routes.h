// The daily ad reward's paths: whether the account's reward of the day is still open, and its report.
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddAdRewardRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
