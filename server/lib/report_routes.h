// Player reports and code redemptions: both are recorded; a report needs the reporter's log-in, and no
// code pays anything (the protocol has no road for a payout).
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddReportRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
