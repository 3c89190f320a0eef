// HTTP on libcurl's multi interface, driven by the frame loop: no threads, replies delivered in Poll().
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"

namespace engine {

template <class T>
class Completion;  // engine/time/task.h; include engine/net/http_await.h to await replies

using RequestId = std::uint64_t;  // 0 is never a request

struct HttpClientSettings {
  std::string caFile;               // an extra CA bundle for verifying peers; empty: the system's
  std::filesystem::path cookieJar;  // kept across runs; empty: cookies live as long as the client
  std::chrono::milliseconds connectTimeout{10000};
  std::string userAgent;  // the caller's name for itself; empty: no User-Agent header
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpReply&)>;

  explicit HttpClient(HttpClientSettings settings = {});
  ~HttpClient();  // requests still in flight are dropped without calling back
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; `onReply` runs once, inside a later Poll(), unless the request is cancelled.
  RequestId Send(HttpRequest request, Callback onReply);
  // Drops a request: its callback never runs. Unknown or finished ids are ignored; safe in callbacks.
  void Cancel(RequestId id);
  // Moves every transfer on without blocking and delivers what finished. Call once per frame.
  void Poll();
  std::size_t InFlight() const;
  // Blocks until every request in flight has its answer, or `timeout`; the next Poll() delivers them,
  // in the order they were sent. A scripted run that calls it after each frame no longer depends on
  // how fast the network answers.
  void AwaitReplies(std::chrono::milliseconds timeout);

  // Blocks until the reply or `timeout`, whichever comes first; sends no cookies.
  HttpReply GetBlocking(const std::string& url, std::chrono::milliseconds timeout);

  // Forgets every cookie, in memory and in the jar file.
  void ClearCookies();

  // Awaitable forms for tasks (engine/net/http_await.h): stopping the waiting task cancels the request.
  Completion<HttpReply> SendAsync(HttpRequest request);
  Completion<HttpReply> GetAsync(std::string url);
  Completion<HttpReply> PostAsync(std::string url, FormFields fields);

 private:
  class Multi;
  static void CancelIfAlive(const std::weak_ptr<Multi>& multi, RequestId id);

  std::shared_ptr<Multi> multi_;  // shared only so awaiting tasks can tell whether it outlived them
};

}  // namespace engine
