// Fills the server's options from the deployment settings the game and the content tool share.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/settings.h"
#include "server/lib/pethouse_server.h"

namespace server {

// Secrets, the storage prefix (path of "storageEndpoint") and the time page (path of "networkTimePage").
// Throws std::runtime_error naming a missing key (never a value).
void ApplySettings(const engine::Settings& settings, ServerOptions& options);

// The path part of an address without a trailing "/": "http://h:1/storage/" -> "/storage"; "" for none.
std::string UrlPath(std::string_view url);

}  // namespace server
