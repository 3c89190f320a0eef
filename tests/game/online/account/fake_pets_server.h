// A stand-in for the game's web server on a free loopback port: it keeps every request it gets and
// answers each path from a script (the handshake with a new token each time unless told otherwise).
#pragma once

#include <httplib.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace game::testing {

struct SeenRequest {
  std::string path;                 // "/pets/<name>"
  std::vector<std::string> fields;  // the form's field names in the order sent
  std::map<std::string, std::string> values;
};

class FakePetsServer {
 public:
  explicit FakePetsServer(std::string passPhrase);
  ~FakePetsServer();

  std::string Url() const;
  // The next answers of a path, in turn; the last one repeats.
  void Answer(const std::string& path, int status, std::string body);
  void Answer(const std::string& path, std::string body) { Answer(path, 200, std::move(body)); }
  // The token the n-th handshake (from 1) answers by default.
  static std::string TokenNumber(int n) { return "token" + std::to_string(n); }

  // Forgets what was seen and scripted.
  void Reset();
  std::vector<SeenRequest> Seen() const;
  std::vector<std::string> Paths() const;
  int Count(std::string_view path) const;

 private:
  std::pair<int, std::string> Next(const std::string& path);

  std::string passPhrase_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
  std::map<std::string, std::deque<std::pair<int, std::string>>> answers_;
  int handshakes_ = 0;
};

}  // namespace game::testing
