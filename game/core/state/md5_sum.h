// The password digest sent with log-ins and save uploads (DataInicialization.Md5Sum).
#pragma once

#include <string>
#include <string_view>

namespace game {

// MD5 of the UTF-8 bytes, 32 lower-case hex digits.
std::string Md5Sum(std::string_view strToEncrypt);

}  // namespace game
