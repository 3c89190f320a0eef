// Reply look-ups: headers without regard to case, and the server's date.
#include "engine/net/http_reply.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

// Turns the outcome of a request into values a caller can use: a text for a transport error, a
// header found by name, a server date as a time point. Date() chains the others, taking its text
// from Header() and passing it to ParseHttpDate(), so a missing header and an unreadable date both
// come out as nullopt.
std::string_view TransportErrorName(TransportError error) {
  switch (error) {
    case TransportError::kNone:
      return "none";
    case TransportError::kNoConnection:
      return "no connection";
    case TransportError::kNameLookup:
      return "name lookup failed";
    case TransportError::kTls:
      return "TLS failure";
    case TransportError::kTimeOut:
      return "time-out";
    case TransportError::kHttpStatus:
      return "error status";
    case TransportError::kTooLarge:
      return "reply too large";
    case TransportError::kOther:
      return "request failed";
  }
  return "request failed";
}

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // Passing both ends makes lengths count, so "Date" does not match "Dates"; the unsigned char
  // parameters keep tolower defined for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> HttpReply::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameLetters(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::chrono::system_clock::time_point> HttpReply::Date() const {
  auto text = Header("Date");
  if (!text) return std::nullopt;
  return ParseHttpDate(*text);
}

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text) {
  std::string terminated(text);
  // curl_getdate reads up to the first NUL, so text with one inside would be judged by its front
  // part alone.
  if (terminated.find('\0') != std::string::npos) return std::nullopt;
  time_t seconds = curl_getdate(terminated.c_str(), nullptr);
  if (seconds == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace engine
