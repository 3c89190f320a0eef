// The storage endpoint (<prefix>/Android33/<name>) and the network-time page.
#pragma once

#include <string>

namespace server {

class GuardedHttpServer;
struct ServerContext;

// An empty prefix serves the packages at "/Android33/<name>".
void AddStorageRoutes(GuardedHttpServer& http, ServerContext& context, const std::string& storagePrefix,
                      const std::string& timePath);

}  // namespace server
