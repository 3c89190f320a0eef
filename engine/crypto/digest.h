// SHA-256 and MD5 digests.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

std::string Sha256(std::string_view data);     // 32 raw bytes
std::string Sha256Hex(std::string_view data);  // 64 lower-case hex digits
std::string Md5Hex(std::string_view data);     // 32 lower-case hex digits of the bytes given (UTF-8 text)

// Two lower-case hex digits per byte, leading zeros kept.
std::string ToLowerHex(std::string_view bytes);

}  // namespace engine::crypto
