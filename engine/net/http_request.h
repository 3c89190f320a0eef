// What an HTTP request carries: method, address, form fields in the caller's order, time-out.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Named text fields of a form post, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { kGet, kPost };
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
  // Far above any reply of the game's server (a save is a few megabytes); a larger body, counted after
  // the transfer's decompression, fails the request as kTooLarge.
  static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{32} << 20;

  Method method = Method::kGet;
  std::string url;
  FormFields fields;                                    // posts only
  std::chrono::milliseconds timeout = kDefaultTimeout;  // the whole request, connection included
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;      // the body after decompression

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, FormFields fields);
};

// application/x-www-form-urlencoded: UTF-8 bytes percent-encoded, spaces as '+', pairs joined by '&'.
std::string EncodeForm(const FormFields& fields);

// The address's path without host, query or fragment: what the log may show of a request.
std::string PathForLog(const std::string& url);

}  // namespace engine
