// Registration of the server's paths: form posts, plain GETs, and the wrong-method answers for both.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/lib/connection_limits.h"
#include "server/lib/form_fields.h"
#include "server/lib/guarded_http_server.h"
#include "server/lib/server_context.h"

namespace server {

using FormHandler = std::function<void(ServerContext&, const FormFields&, httplib::Response&)>;
// Who sent a request: its address (for the per-client limits) and its log-in session cookie.
struct Caller {
  std::string_view address;
  std::string session;  // empty without the cookie
};
// For paths that need to know the caller.
using CallerFormHandler =
    std::function<void(ServerContext&, const Caller&, const FormFields&, httplib::Response&)>;
using GetHandler = std::function<void(ServerContext&, httplib::Response&)>;

// Whether the caller's log-in cookie is that of the account named (an empty name is no one's).
bool IsOwnLogIn(ServerContext& context, const Caller& caller, std::string_view name);

// "/pets/<name>"
std::string PetsPath(std::string_view name);

// A form path takes bodies up to `bodyCap`; a larger one is refused with 413.
void AddFormPath(GuardedHttpServer& http, ServerContext& context, const std::string& path,
                 FormHandler handler, std::size_t bodyCap = kFormBodyBytes);
void AddCallerFormPath(GuardedHttpServer& http, ServerContext& context, const std::string& path,
                       CallerFormHandler handler, std::size_t bodyCap = kFormBodyBytes);
void AddGetPath(GuardedHttpServer& http, ServerContext& context, const std::string& path, GetHandler handler);

// 200, text/plain in UTF-8, the body exactly as given (no newline added).
void SendWord(httplib::Response& response, std::string_view word);
// The same for a long text (a save), which becomes the body without a copy.
void SendText(httplib::Response& response, std::string text);
// Hands a new log-in session to the client as its cookie.
void SendSessionCookie(httplib::Response& response, std::string_view sessionId);
// 200 with the EncryptedReply of the plain text under the pass phrase.
void SendEncrypted(httplib::Response& response, std::string_view passPhrase, std::string_view plain);

}  // namespace server
