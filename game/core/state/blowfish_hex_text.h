// The save text, preference file, version record and data tables as Blowfish hex text under a 16-byte key.
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/blowfish.h"

namespace game {

// Both throw engine::crypto::CryptoError when the key is not 16 bytes (a wrong setting must not pass
// as a readable save). Decryption of any text never fails otherwise; see engine/crypto/hex_text.h.
std::string EncryptToHexText(std::string_view plainText, std::string_view key);
std::string DecryptFromHexText(std::string_view hexText, std::string_view key);

// One key's schedule kept for reading many texts under it (the data tables).
class HexTextKey {
 public:
  explicit HexTextKey(std::string_view key);  // throws as above
  std::string Decrypt(std::string_view hexText) const;

 private:
  engine::crypto::BlowfishKey schedule_;
};

}  // namespace game
