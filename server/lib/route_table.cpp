// Every path answers 405 to the other method; a form post's fields are read before its handler runs.
#include "server/lib/route_table.h"

#include <httplib.h>

#include "engine/crypto/reply_cipher.h"

namespace server {
namespace {

void RefuseMethod(const httplib::Request&, httplib::Response& response) {
  response.status = 405;
}

// The library has set 400 or 413 when the body itself failed; the rest of it is never read.
void RefuseBody(httplib::Response& response, FormRefusal refusal) {
  // Too large is 413 whatever status was set before; for other refusals an error status already
  // there is kept, and anything below 400 becomes 400.
  if (refusal == FormRefusal::kTooLarge) response.status = 413;
  if (response.status < 400) response.status = 400;
  CloseAfterReply(response);
}

// The large bodies read at once already hold the memory they may; this one did not get its turn in time.
void RefuseBusy(httplib::Response& response) {
  response.status = 503;
  CloseAfterReply(response);
}

}  // namespace

// The empty name is ruled out before the lookup, so it cannot match even if the session yields an
// empty account.
bool IsOwnLogIn(ServerContext& context, const Caller& caller, std::string_view name) {
  return !name.empty() && context.sessions.AccountOf(caller.session, context.Now()) == name;
}

std::string PetsPath(std::string_view name) {
  return "/pets/" + std::string(name);
}

// The handler runs only once the memory is held and the fields are read; either failure answers
// and returns early. The route keeps references to http and context, so both must outlive its use.
void AddCallerFormPath(GuardedHttpServer& http, ServerContext& context, const std::string& path,
                       CallerFormHandler handler, std::size_t bodyCap) {
  http.SetBodyCap(path, bodyCap);
  http.Post(path, [&http, &context, handler = std::move(handler), bodyCap](
                      const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) {
    // Taken before the body is read and held until the lambda returns, so the memory stays counted
    // while the handler uses the fields.
    const MemoryBudget::Hold memory = http.HoldBodyMemory(request);
    if (!memory) return RefuseBusy(response);
    const std::variant<FormFields, FormRefusal> read = FormFields::Read(request, reader, bodyCap);
    if (const FormRefusal* refusal = std::get_if<FormRefusal>(&read)) return RefuseBody(response, *refusal);
    // The address is a view into the request: a handler that needs it after returning must copy
    // it.
    const Caller caller{request.remote_addr, SessionIdFromCookies(request.get_header_value("Cookie"))};
    handler(context, caller, std::get<FormFields>(read), response);
  });
  http.Get(path, RefuseMethod);
}

// Wraps the handler in one that drops the caller, so both kinds of form path share the same
// memory, cap and refusal steps.
void AddFormPath(GuardedHttpServer& http, ServerContext& context, const std::string& path,
                 FormHandler handler, std::size_t bodyCap) {
  AddCallerFormPath(
      http, context, path,
      [handler = std::move(handler)](ServerContext& shared, const Caller&, const FormFields& fields,
                                     httplib::Response& response) { handler(shared, fields, response); },
      bodyCap);
}

void AddGetPath(GuardedHttpServer& http, ServerContext& context, const std::string& path,
                GetHandler handler) {
  http.Get(path, [&context, handler = std::move(handler)](
                     const httplib::Request&, httplib::Response& response) { handler(context, response); });
  // Taking a content reader leaves the body to the handler, and this one answers 405 without
  // reading it.
  http.Post(path, [](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader&) { RefuseMethod(request, response); });
}

void SendWord(httplib::Response& response, std::string_view word) {
  SendText(response, std::string(word));
}

// Takes the text by value and moves it into the body; a caller avoids the copy only by passing a
// temporary or moving its string in.
void SendText(httplib::Response& response, std::string text) {
  response.status = 200;
  response.body = std::move(text);
  response.set_header("Content-Type", "text/plain; charset=utf-8");
}

// Adds only the header; status and body are left alone, so it can come before or after SendWord or
// SendText.
void SendSessionCookie(httplib::Response& response, std::string_view sessionId) {
  response.set_header("Set-Cookie", SessionCookie(sessionId));
}

void SendEncrypted(httplib::Response& response, std::string_view passPhrase, std::string_view plain) {
  SendText(response, engine::crypto::EncryptReply(passPhrase, plain));
}

}  // namespace server
