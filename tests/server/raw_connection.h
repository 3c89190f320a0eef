// A bare TCP client for hostile-client tests: sends exactly the bytes given, as slowly as wanted, from a
// chosen loopback address (header only, so the load tests can use it too).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::testing {

class RawConnection {
 public:
  // Connects to 127.0.0.1:port from `from` (any address of the loopback range); check Connected().
  explicit RawConnection(int port, const std::string& from = "127.0.0.1") {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
      Close();
    }
  }
  ~RawConnection() { Close(); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // False once the peer has closed or reset the connection.
  bool Send(std::string_view bytes) {
    while (!bytes.empty() && fd_ >= 0) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return fd_ >= 0;
  }

  // Everything the server sends until it closes the connection or `wait` passes without a byte.
  std::string ReadAll(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    std::string received;
    char buffer[4096];
    while (fd_ >= 0) {
      pollfd readable{fd_, POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0) break;
      const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
  }

  // True when the server has sent something (or closed) by now.
  bool Readable() {
    pollfd readable{fd_, POLLIN, 0};
    return fd_ >= 0 && poll(&readable, 1, 0) > 0;
  }

  // True when the server closes the connection within `wait` (whatever it sent before is dropped).
  bool ClosedWithin(std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    while (fd_ >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd readable{fd_, POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) return false;
      if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return true;
  }

  // Reads until the end of one reply's headers and returns its status, or nullopt without one.
  std::optional<int> ReadStatus(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    std::string head;
    char byte = 0;
    while (fd_ >= 0 && head.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{fd_, POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0) break;
      if (recv(fd_, &byte, 1, 0) != 1) break;
      head += byte;
    }
    return StatusOf(head);
  }

  // "HTTP/1.1 413 ..." gives 413.
  static std::optional<int> StatusOf(std::string_view reply) {
    if (reply.size() < 12 || reply.substr(0, 5) != "HTTP/") return std::nullopt;
    const std::size_t blank = reply.find(' ');
    if (blank == std::string_view::npos || blank + 4 > reply.size()) return std::nullopt;
    return std::stoi(std::string(reply.substr(blank + 1, 3)));
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// "POST <path> HTTP/1.1" with a URL-encoded body of that length.
inline std::string FormRequestHead(std::string_view path, std::string_view lengthText) {
  return "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::string(lengthText) +
         "\r\n\r\n";
}

// A URL-encoded form body.
inline std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name + '=';
    for (unsigned char c : value) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (plain) {
        body += static_cast<char>(c);
      } else {
        static const char kHex[] = "0123456789ABCDEF";
        body += '%';
        body += kHex[c >> 4];
        body += kHex[c & 15];
      }
    }
  }
  return body;
}

// One form post on its own connection from `from`; the reply body, or "" without a reply.
inline std::string PostFrom(int port, const std::string& from, std::string_view path,
                            const std::vector<std::pair<std::string, std::string>>& fields,
                            const std::string& cookie = {}) {
  const std::string body = FormBody(fields);
  RawConnection connection(port, from);
  std::string head = FormRequestHead(path, std::to_string(body.size()));
  head.insert(head.size() - 2, "Connection: close\r\n");
  if (!cookie.empty()) head.insert(head.size() - 2, "Cookie: " + cookie + "\r\n");
  if (!connection.Send(head + body)) return "";
  const std::string reply = connection.ReadAll();
  const std::size_t end = reply.find("\r\n\r\n");
  return end == std::string::npos ? "" : reply.substr(end + 4);
}

}  // namespace server::testing
