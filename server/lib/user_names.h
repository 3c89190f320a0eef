// The rules for account names: lower case, a safe form, and the reserved mascot name.
#pragma once

#include <string>
#include <string_view>

namespace server {

// ASCII letters lowered; every other byte kept.
std::string LowerAscii(std::string_view text);

// The only names the server creates: [a-z0-9_]{3,20}, and never the mascot's.
bool IsAllowedNewName(std::string_view lowerName);

}  // namespace server
