// What came back from an HTTP request: the transport outcome kept apart from the server's words.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class TransportError {
  kNone,
  kNoConnection,  // refused, unreachable or dropped
  kNameLookup,
  kTls,  // handshake failed or the peer could not be verified
  kTimeOut,
  kHttpStatus,  // the server answered, with a status outside 2xx; its body is still readable
  kTooLarge,    // the body, once decompressed, passed the request's cap; nothing of it is kept
  kOther,       // a malformed address, an unsupported scheme, ...
};

std::string_view TransportErrorName(TransportError error);

struct HttpReply {
  TransportError error = TransportError::kNone;
  std::string errorText;  // the transport's own explanation, for the log
  int status = 0;         // 0 when no answer came
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // as received, names as sent

  bool Ok() const { return error == TransportError::kNone; }
  // The first header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  // The "Date" header as a time point; nothing when missing or unreadable.
  std::optional<std::chrono::system_clock::time_point> Date() const;
};

// Reads an HTTP date (RFC 1123 "Sun, 06 Nov 1994 08:49:37 GMT", and the two older forms).
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

}  // namespace engine
