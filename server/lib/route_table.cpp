// Every path answers 405 to the other method; a form post's fields are read before its handler runs.
#include "server/lib/route_table.h"

#include <httplib.h>

#include "engine/crypto/reply_cipher.h"
#include "server/lib/connection_limits.h"
#include "server/lib/guarded_http_server.h"

namespace server {
namespace {

void RefuseMethod(const httplib::Request&, httplib::Response& response) {
  response.status = 405;
}

// The library has set 400 or 413 when the body itself failed; the rest of it is never read.
void RefuseBody(httplib::Response& response, FormRefusal refusal) {
  if (refusal == FormRefusal::kTooLarge) response.status = 413;
  if (response.status < 400) response.status = 400;
  CloseAfterReply(response);
}

}  // namespace

std::string PetsPath(std::string_view name) {
  return "/pets/" + std::string(name);
}

void AddCallerFormPath(httplib::Server& http, ServerContext& context, const std::string& path,
                       CallerFormHandler handler) {
  http.Post(path, [&context, handler = std::move(handler)](const httplib::Request& request,
                                                           httplib::Response& response,
                                                           const httplib::ContentReader& reader) {
    const std::variant<FormFields, FormRefusal> read =
        FormFields::Read(request, reader, kMaxRequestBodyBytes);
    if (const FormRefusal* refusal = std::get_if<FormRefusal>(&read)) return RefuseBody(response, *refusal);
    const Caller caller{request.remote_addr, SessionIdFromCookies(request.get_header_value("Cookie"))};
    handler(context, caller, std::get<FormFields>(read), response);
  });
  http.Get(path, RefuseMethod);
}

void AddFormPath(httplib::Server& http, ServerContext& context, const std::string& path,
                 FormHandler handler) {
  AddCallerFormPath(
      http, context, path,
      [handler = std::move(handler)](ServerContext& shared, const Caller&, const FormFields& fields,
                                     httplib::Response& response) { handler(shared, fields, response); });
}

void AddGetPath(httplib::Server& http, ServerContext& context, const std::string& path, GetHandler handler) {
  http.Get(path, [&context, handler = std::move(handler)](
                     const httplib::Request&, httplib::Response& response) { handler(context, response); });
  http.Post(path, [](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader&) { RefuseMethod(request, response); });
}

void SendWord(httplib::Response& response, std::string_view word) {
  response.status = 200;
  response.set_content(std::string(word), "text/plain; charset=utf-8");
}

void SendSessionCookie(httplib::Response& response, std::string_view sessionId) {
  response.set_header("Set-Cookie", SessionCookie(sessionId));
}

void SendEncrypted(httplib::Response& response, std::string_view passPhrase, std::string_view plain) {
  SendWord(response, engine::crypto::EncryptReply(passPhrase, plain));
}

}  // namespace server
