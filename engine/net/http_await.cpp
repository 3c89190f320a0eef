// The awaitable HTTP requests: a completion filled by the reply callback, cancelled when abandoned.
#include "engine/net/http_await.h"

namespace engine {

Completion<HttpReply> HttpClient::SendAsync(HttpRequest request) {
  Completion<HttpReply> reply;
  RequestId id =
      Send(std::move(request), [reply](const HttpReply& received) mutable { reply.Complete(received); });
  reply.SetAbandonHook([multi = std::weak_ptr<Multi>(multi_), id] { CancelIfAlive(multi, id); });
  return reply;
}

Completion<HttpReply> HttpClient::GetAsync(std::string url) {
  return SendAsync(HttpRequest::Get(std::move(url)));
}

Completion<HttpReply> HttpClient::PostAsync(std::string url, FormFields fields) {
  return SendAsync(HttpRequest::Post(std::move(url), std::move(fields)));
}

}  // namespace engine
