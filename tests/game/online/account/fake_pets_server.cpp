// The fake reads form bodies itself, so the test sees the field order the game sent.
#include "tests/game/online/account/fake_pets_server.h"

#include "engine/crypto/reply_cipher.h"
#include "tests/support/serve_in_background.h"

namespace game::testing {
namespace {

// Answers HTTP requests on a loopback port from a background thread and records each one. Both
// routes share one lambda: Read splits the body, the result joins seen_, and Next picks a scripted
// or default answer. Tests script and inspect from their own thread, so mutex_ guards seen_,
// answers_ and handshakes_.
SeenRequest Read(const std::string& path, std::string_view body) {
  SeenRequest seen;
  seen.path = path;
  while (!body.empty()) {
    // The min calls turn "not found" into the end of the text. For "a=1&b" the first pass takes
    // "a=1" and drops four characters; the second takes "b" with an empty value and empties the
    // body.
    const std::size_t amp = std::min(body.find('&'), body.size());
    const std::string_view pair = body.substr(0, amp);
    const std::size_t eq = std::min(pair.find('='), pair.size());
    std::string name(pair.substr(0, eq));
    seen.fields.push_back(name);
    // A repeated name keeps its last value here, while fields lists it twice.
    seen.values[name] =
        httplib::detail::decode_url(std::string(pair.substr(std::min(eq + 1, pair.size()))), true);
    body.remove_prefix(std::min(amp + 1, body.size()));
  }
  return seen;
}

}  // namespace

FakePetsServer::FakePetsServer(std::string passPhrase) : passPhrase_(std::move(passPhrase)) {
  auto answer = [this](const std::string& path, std::string_view body, httplib::Response& response) {
    {
      // The lock ends with this block because Next takes the same mutex, which one thread cannot
      // lock twice.
      std::lock_guard lock(mutex_);
      seen_.push_back(Read(path, body));
    }
    const auto [status, text] = Next(path);
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
  };
  // Read through the content reader: the library caps plain form bodies far below a save's size.
  server_.Post(R"(/pets/.*)", [answer](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& reader) {
    std::string body;
    // The body may come in several pieces; returning true asks for the next.
    reader([&body](const char* data, std::size_t length) {
      body.append(data, length);
      return true;
    });
    answer(request.path, body, response);
  });
  server_.Get(R"(/.*)", [answer](const httplib::Request& request, httplib::Response& response) {
    answer(request.path, {}, response);
  });
  // The port is known before serving starts, so Url is valid once the constructor returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = test_support::ServeInBackground(server_);
}

FakePetsServer::~FakePetsServer() {
  // Stopping first lets the join finish, and the join must come before the members the handlers
  // use are destroyed.
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakePetsServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void FakePetsServer::Answer(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  answers_[path].emplace_back(status, std::move(body));
}

std::pair<int, std::string> FakePetsServer::Next(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto& queue = answers_[path];
  if (!queue.empty()) {
    auto answer = queue.front();
    // Scripting 500 and then 200 gives 500, 200, 200 and so on.
    if (queue.size() > 1) queue.pop_front();
    return answer;
  }
  // Only default handshakes advance the counter; the first gives token1.
  if (path == "/pets/preconfg")
    return {200, engine::crypto::EncryptReply(passPhrase_, TokenNumber(++handshakes_))};
  return {200, "OK"};
}

void FakePetsServer::Reset() {
  std::lock_guard lock(mutex_);
  seen_.clear();
  answers_.clear();
  handshakes_ = 0;
}

std::vector<SeenRequest> FakePetsServer::Seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

std::vector<std::string> FakePetsServer::Paths() const {
  std::vector<std::string> paths;
  for (const SeenRequest& request : Seen()) paths.push_back(request.path);
  return paths;
}

int FakePetsServer::Count(std::string_view path) const {
  int count = 0;
  for (const SeenRequest& request : Seen()) count += request.path == path;
  return count;
}

}  // namespace game::testing
