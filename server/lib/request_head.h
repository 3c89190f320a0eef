// What the connection layer needs of a request head before any worker reads it: where it ends, the
// path, and how its body is framed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The bytes of the head, its blank line included; none while the blank line has not arrived.
std::optional<std::size_t> HeadLength(std::string_view received);

struct RequestHead {
  std::string path;                            // percent escapes decoded, without the query
  std::size_t contentLengths = 0;              // "Content-Length" headers
  std::optional<std::uint64_t> contentLength;  // the first one's value when it is a plain number
  bool transferEncoding = false;
  bool expectsContinue = false;

  // Two lengths, a length beside a transfer encoding, or a length that is not a number.
  bool HasBadFraming() const;
};

RequestHead ReadRequestHead(std::string_view head);

// Digits only; a longer number than any cap reads as a huge one.
std::optional<std::uint64_t> ParseLength(std::string_view text);

}  // namespace server
