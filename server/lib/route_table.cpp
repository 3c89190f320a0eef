// Every path answers 405 to the other method; a form post's fields are read before its handler runs.
#include "server/lib/route_table.h"

#include <httplib.h>

#include "engine/crypto/reply_cipher.h"

namespace server {
namespace {

void RefuseMethod(const httplib::Request&, httplib::Response& response) {
  response.status = 405;
}

}  // namespace

std::string PetsPath(std::string_view name) {
  return "/pets/" + std::string(name);
}

void AddFormPath(httplib::Server& http, ServerContext& context, const std::string& path,
                 FormHandler handler) {
  http.Post(path, [&context, handler = std::move(handler)](const httplib::Request& request,
                                                           httplib::Response& response,
                                                           const httplib::ContentReader& reader) {
    const std::optional<FormFields> fields = FormFields::Read(request, reader);
    if (!fields) {
      if (response.status < 400) response.status = 400;  // the library has set 413 for an oversized body
      return;
    }
    handler(context, *fields, response);
  });
  http.Get(path, RefuseMethod);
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

void SendEncrypted(httplib::Response& response, std::string_view passPhrase, std::string_view plain) {
  SendWord(response, engine::crypto::EncryptReply(passPhrase, plain));
}

}  // namespace server
