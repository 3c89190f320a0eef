// Game-side Blowfish hex text: the engine's cipher, held to the 16-byte keys of the game's data.
#include "game/core/state/blowfish_hex_text.h"

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/hex_text.h"

namespace game {
namespace {

constexpr std::size_t kKeyBytes = 16;

std::string_view CheckKey(std::string_view key) {
  if (key.size() != kKeyBytes) throw engine::crypto::CryptoError("data key must be 16 bytes");
  return key;
}

}  // namespace

std::string EncryptToHexText(std::string_view plainText, std::string_view key) {
  CheckKey(key);
  return engine::crypto::EncryptHexText(key, plainText);
}

std::string DecryptFromHexText(std::string_view hexText, std::string_view key) {
  CheckKey(key);
  return engine::crypto::DecryptHexText(key, hexText);
}

HexTextKey::HexTextKey(std::string_view key) : schedule_(CheckKey(key)) {}

std::string HexTextKey::Decrypt(std::string_view hexText) const {
  return engine::crypto::DecryptHexText(schedule_, hexText);
}

}  // namespace game
