// Safe names keep record separators and key texts out of every record the server writes.
#include "server/lib/user_names.h"

namespace server {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsAllowedNewName(std::string_view lowerName) {
  if (lowerName.size() < 3 || lowerName.size() > 20 || lowerName == "tobble") return false;
  for (char c : lowerName) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace server
