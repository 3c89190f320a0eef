// The pet creator's paths: the creation report, the has-a-pet check and the creator's pet upload.
#pragma once

namespace httplib {
class Server;
}

namespace server {

struct ServerContext;

void AddPetRoutes(httplib::Server& http, ServerContext& context);

}  // namespace server
