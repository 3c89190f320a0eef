// Bytes from 0x80 up are kept: they cannot break a line, and UTF-8 names stay readable.
#include "server/lib/log_text.h"

namespace server {
namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (c < 0x20 || c == 0x7f) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
    return;
  }
  out += static_cast<char>(c);
}

}  // namespace

std::string LogText(std::string_view value, std::size_t maxBytes) {
  std::string out;
  const std::string_view kept = value.substr(0, maxBytes);
  out.reserve(kept.size() + 16);
  for (unsigned char c : kept) AppendEscaped(out, c);
  if (kept.size() < value.size()) out += "...(" + std::to_string(value.size()) + " bytes)";
  return out;
}

}  // namespace server
