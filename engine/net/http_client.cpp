// The HTTP client: one curl multi handle, a shared cookie store flushed to the jar, polled transfers.
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/base/log.h"

namespace engine {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TransportError Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return TransportError::kNone;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return TransportError::kNameLookup;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return TransportError::kNoConnection;
    case CURLE_OPERATION_TIMEDOUT:
      return TransportError::kTimeOut;
    case CURLE_FILESIZE_EXCEEDED:
      return TransportError::kTooLarge;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
      return TransportError::kTls;
    default:
      return TransportError::kOther;
  }
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https:";
  if (url.size() < kScheme.size()) return false;
  return std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

const char* MethodName(HttpRequest::Method method) {
  return method == HttpRequest::Method::kPost ? "POST" : "GET";
}

// Makes the jar file private before curl first writes to it; curl keeps the mode of an existing file.
void PrepareJar(const std::filesystem::path& jar) {
  std::error_code ignored;
  if (jar.has_parent_path()) std::filesystem::create_directories(jar.parent_path(), ignored);
  int fd = ::open(jar.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

// One request on its way: the easy handle and everything it points into.
struct Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  HttpClient::Callback onReply;
  std::string method;
  std::string path;  // for the log: never the query, the fields or the body
  std::string requestBody;
  curl_slist* requestHeaders = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpReply reply;
  std::size_t maxBodyBytes = HttpRequest::kDefaultMaxBodyBytes;
  bool tooLarge = false;
  bool finished = false;

  Transfer() : easy(curl_easy_init()) {}
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(requestHeaders);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // curl hands the body over decompressed, a piece at a time: past the cap the transfer stops, so a
  // small reply that inflates enormously never takes more than the cap.
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    if (bytes > transfer.maxBodyBytes - transfer.reply.body.size()) {
      transfer.tooLarge = true;
      return 0;  // anything but the size given aborts the transfer
    }
    transfer.reply.body.append(data, bytes);
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    std::string_view line(data, size * count);
    auto& headers = static_cast<Transfer*>(self)->reply.headers;
    // A new status line starts the headers of a later response (after a redirect or "100 Continue").
    if (line.starts_with("HTTP/")) headers.clear();
    std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      auto trim = [](std::string_view s) {
        std::size_t first = s.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return std::string_view();
        return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
      };
      headers.emplace_back(std::string(trim(line.substr(0, colon))),
                           std::string(trim(line.substr(colon + 1))));
    }
    return size * count;
  }

  // Sets every option the request needs; the settings decide TLS trust and the connection time-out.
  void Configure(const HttpRequest& request, const HttpClientSettings& settings) {
    method = MethodName(request.method);
    path = PathForLog(request.url);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never lowers the protocol: what was asked over TLS stays on TLS.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    if (!settings.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    maxBodyBytes = request.maxBodyBytes;
    // A declared length past the cap is refused before any of the body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    long total = std::max(1L, static_cast<long>(request.timeout.count()));  // curl reads 0 as "never"
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     std::min(total, static_cast<long>(settings.connectTimeout.count())));
    if (request.method == HttpRequest::Method::kPost) {
      requestBody = EncodeForm(request.fields);
      requestHeaders = curl_slist_append(requestHeaders, "Content-Type: application/x-www-form-urlencoded");
      requestHeaders = curl_slist_append(requestHeaders, "Expect:");  // no wait for "100 Continue"
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
    } else {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
  }

  // Fills in the outcome once curl is done with the handle.
  void Finish(CURLcode code) {
    finished = true;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    reply.error = tooLarge ? TransportError::kTooLarge : Classify(code);
    if (reply.error == TransportError::kTooLarge) {
      reply.body.clear();
      reply.body.shrink_to_fit();
      reply.errorText =
          "the body is larger than the request's cap of " + std::to_string(maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
      reply.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
      reply.error = TransportError::kHttpStatus;
      reply.errorText = "HTTP status " + std::to_string(status);
    }
    if (reply.Ok()) {
      Log::Info("HTTP " + method + " " + path + ": " + std::to_string(status));
    } else {
      Log::Warning("HTTP " + method + " " + path + ": " + std::string(TransportErrorName(reply.error)) +
                   " (" + reply.errorText + ")");
    }
  }
};

}  // namespace

class HttpClient::Multi {
 public:
  explicit Multi(HttpClientSettings settings) : settings_(std::move(settings)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    // This handle never transfers: it writes the shared cookies to the jar and clears them.
    jarHandle_ = curl_easy_init();
    curl_easy_setopt(jarHandle_, CURLOPT_SHARE, share_);
    curl_easy_setopt(jarHandle_, CURLOPT_COOKIEFILE, "");
    if (!settings_.cookieJar.empty()) {
      PrepareJar(settings_.cookieJar);
      LoadJar();
      curl_easy_setopt(jarHandle_, CURLOPT_COOKIEJAR, settings_.cookieJar.c_str());
    }
  }

  ~Multi() {
    for (auto& [id, transfer] : transfers_) {
      if (!transfer->finished) curl_multi_remove_handle(multi_, transfer->easy);
    }
    transfers_.clear();
    FlushCookies();
    curl_easy_cleanup(jarHandle_);
    curl_share_cleanup(share_);
    curl_multi_cleanup(multi_);
  }

  RequestId Send(HttpRequest request, Callback onReply) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId_;
    transfer->onReply = std::move(onReply);
    transfer->Configure(request, settings_);
    curl_easy_setopt(transfer->easy, CURLOPT_SHARE, share_);
    curl_easy_setopt(transfer->easy, CURLOPT_COOKIEFILE, "");  // cookies on, from the shared store only
    CURLMcode added = curl_multi_add_handle(multi_, transfer->easy);
    if (added != CURLM_OK) {
      // Report it like any other failure, from the next Poll().
      transfer->reply.errorText = curl_multi_strerror(added);
      transfer->reply.error = TransportError::kOther;
      transfer->finished = true;
      finished_.push_back(transfer->id);
    }
    RequestId id = transfer->id;
    transfers_.emplace(id, std::move(transfer));
    return id;
  }

  void Cancel(RequestId id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    if (!found->second->finished) curl_multi_remove_handle(multi_, found->second->easy);
    transfers_.erase(found);
  }

  void Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    CollectFinished();
    Deliver();
  }

  std::size_t InFlight() const { return transfers_.size(); }

  void AwaitReplies(std::chrono::milliseconds timeout) {
    if (transfers_.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      CollectFinished();
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (running == 0 || left.count() <= 0) return;
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<std::int64_t>(left.count(), 100)),
                      nullptr);
    }
  }

  HttpReply GetBlocking(const std::string& url, std::chrono::milliseconds timeout) {
    HttpRequest request = HttpRequest::Get(url);
    request.timeout = timeout;
    Transfer transfer;
    transfer.Configure(request, settings_);
    transfer.Finish(curl_easy_perform(transfer.easy));
    return std::move(transfer.reply);
  }

  void ClearCookies() {
    curl_easy_setopt(jarHandle_, CURLOPT_COOKIELIST, "ALL");
    FlushCookies();
    if (!settings_.cookieJar.empty()) {
      std::error_code ignored;
      std::filesystem::remove(settings_.cookieJar, ignored);
      PrepareJar(settings_.cookieJar);
    }
    Log::Info("HTTP cookies cleared");
  }

 private:
  void CollectFinished() {
    bool any = false;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
      curl_multi_remove_handle(multi_, easy);
      transfer->Finish(code);
      finished_.push_back(transfer->id);
      any = true;
    }
    if (any) FlushCookies();
  }

  // One at a time from a queue, so a callback may send, cancel or throw without losing other replies.
  // Answers that came in together go in the order they were asked, whichever the network finished first.
  void Deliver() {
    std::sort(finished_.begin(), finished_.end());
    while (!finished_.empty()) {
      RequestId id = finished_.front();
      finished_.pop_front();
      auto found = transfers_.find(id);
      if (found == transfers_.end()) continue;  // cancelled by an earlier callback
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      transfers_.erase(found);
      if (transfer->onReply) transfer->onReply(transfer->reply);
    }
  }

  // Read once, by a handle of its own: a handle that names the jar as a cookie file would read it
  // again before every flush and so bring back cookies that were cleared.
  void LoadJar() {
    CURL* loader = curl_easy_init();
    curl_easy_setopt(loader, CURLOPT_SHARE, share_);
    curl_easy_setopt(loader, CURLOPT_COOKIEFILE, settings_.cookieJar.c_str());
    curl_easy_setopt(loader, CURLOPT_COOKIELIST, "RELOAD");
    curl_easy_cleanup(loader);
  }

  void FlushCookies() {
    if (!settings_.cookieJar.empty()) curl_easy_setopt(jarHandle_, CURLOPT_COOKIELIST, "FLUSH");
  }

  HttpClientSettings settings_;
  CURLM* multi_ = nullptr;
  CURLSH* share_ = nullptr;
  CURL* jarHandle_ = nullptr;
  RequestId lastId_ = 0;
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::deque<RequestId> finished_;
};

HttpClient::HttpClient(HttpClientSettings settings) : multi_(std::make_shared<Multi>(std::move(settings))) {}
HttpClient::~HttpClient() = default;

RequestId HttpClient::Send(HttpRequest request, Callback onReply) {
  return multi_->Send(std::move(request), std::move(onReply));
}
void HttpClient::Cancel(RequestId id) {
  multi_->Cancel(id);
}
void HttpClient::Poll() {
  multi_->Poll();
}
std::size_t HttpClient::InFlight() const {
  return multi_->InFlight();
}
void HttpClient::AwaitReplies(std::chrono::milliseconds timeout) {
  multi_->AwaitReplies(timeout);
}
HttpReply HttpClient::GetBlocking(const std::string& url, std::chrono::milliseconds timeout) {
  return multi_->GetBlocking(url, timeout);
}
void HttpClient::ClearCookies() {
  multi_->ClearCookies();
}

void HttpClient::CancelIfAlive(const std::weak_ptr<Multi>& multi, RequestId id) {
  if (auto alive = multi.lock()) alive->Cancel(id);
}

}  // namespace engine
