// The pet creator's paths (the creation report, the creator's pet upload) and the pet-creation road's
// (has the account a pet, the stored save's version, the download of the own save).
#pragma once

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddPetRoutes(GuardedHttpServer& http, ServerContext& context);

}  // namespace server
