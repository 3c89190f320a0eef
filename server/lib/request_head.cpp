// A light read of the head only: the HTTP library parses it in full once a worker serves the request.
#include "server/lib/request_head.h"

#include <algorithm>

#include "engine/base/hex_digit.h"

namespace server {
namespace {

// Folds only A to Z, so comparing header names never depends on the locale and other bytes must
// match exactly.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Decodes in a single pass: "%41" becomes 4 * 16 + 1 = 65, "A", while "%2541" becomes "%41" and is
// not decoded again. A "%" without two hex digits after it stays as it is.
std::string DecodedPath(std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && engine::HexDigitValue(target[i + 1]) >= 0 &&
        engine::HexDigitValue(target[i + 2]) >= 0) {
      path +=
          static_cast<char>(engine::HexDigitValue(target[i + 1]) * 16 + engine::HexDigitValue(target[i + 2]));
      // The loop's own step passes the "%", this one its two digits.
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

}  // namespace

std::optional<std::size_t> HeadLength(std::string_view received) {
  const std::size_t blank = received.find("\r\n\r\n");
  if (blank == std::string_view::npos) return std::nullopt;
  return blank + 4;
}

bool RequestHead::HasBadFraming() const {
  // No length at all is fine, with or without a transfer encoding; two equal lengths still count
  // as bad.
  return contentLengths > 1 || (contentLengths == 1 && (transferEncoding || !contentLength));
}

std::optional<std::uint64_t> ParseLength(std::string_view text) {
  constexpr std::uint64_t kHuge = 100'000'000'000'000'000;
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each digit keeps the next step in range: 10^17 * 10 + 9 fits 64 bits, so no run
    // of digits can wrap round to a small length.
    value = std::min(value * 10 + static_cast<std::uint64_t>(c - '0'), kHuge);
  }
  return value;
}

RequestHead ReadRequestHead(std::string_view head) {
  RequestHead read;
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const std::size_t targetStart = requestLine.find(' ');
  if (targetStart != std::string_view::npos) {
    const std::size_t targetEnd = requestLine.find(' ', targetStart + 1);
    // Without a second space targetEnd is npos; the count is then still huge, and substr stops at
    // the line's end.
    read.path = DecodedPath(requestLine.substr(targetStart + 1, targetEnd - targetStart - 1));
  }
  // The blank line is read as an empty line without a colon; after it lineEnd + 2 equals the
  // head's size and the loop ends.
  while (lineEnd != std::string_view::npos && lineEnd + 2 < head.size()) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string_view line = head.substr(start, lineEnd - start);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) {
      // Only the first length is parsed, but each one is counted, which is how HasBadFraming sees
      // a repeat.
      if (read.contentLengths++ == 0) read.contentLength = ParseLength(value);
    } else if (SameName(name, "Transfer-Encoding")) {
      read.transferEncoding = true;
    } else if (SameName(name, "Expect")) {
      read.expectsContinue = SameName(value, "100-continue");
    }
  }
  return read;
}

}  // namespace server
