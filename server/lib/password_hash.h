// Stored form of the password digest the game sends: a salted, slow hash, never the digest itself.
#pragma once

#include <string>
#include <string_view>

namespace server {

// "pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>" of the received digest text.
std::string HashPasswordDigest(std::string_view digest);

// Constant-time comparison against a stored form; false for a malformed stored form.
bool VerifyPasswordDigest(std::string_view digest, std::string_view stored);

// The game sends MD5 as 32 lower-case hex digits.
bool IsPasswordDigestForm(std::string_view digest);

}  // namespace server
