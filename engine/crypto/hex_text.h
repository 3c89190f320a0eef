// The "Blowfish hex text" form of stored and downloaded data: Blowfish ECB, written as lower-case hex.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

class BlowfishKey;

// The UTF-8 bytes of the text (ASCII texts give the same bytes as the old ASCII-only form), zero-filled
// to a multiple of 8, Blowfish ECB, two lower-case hex digits per byte. Throws CryptoError on a bad key.
std::string EncryptHexText(std::string_view key, std::string_view text);

// Reads hex leniently (either case; any other character counts as 0; an odd last character is
// ignored), zero-fills, decrypts, keeps valid UTF-8 (other bytes become '?') and removes every NUL.
// Never fails on the text: a wrong text decrypts to unreadable text. Throws CryptoError on a bad key.
std::string DecryptHexText(std::string_view key, std::string_view hex);
// The same under a key schedule made once for many texts (making one costs as much as 4 KB of cipher).
std::string DecryptHexText(const BlowfishKey& key, std::string_view hex);
// As DecryptHexText, in the same single pass, but none unless the text is even-length hex (either case).
std::optional<std::string> DecryptStrictHexText(const BlowfishKey& key, std::string_view hex);

// Runs part(0) .. part(count - 1), each once, on any threads, and returns when every one is done. The parts
// never throw.
using PartsRunner = std::function<void(std::size_t count, const std::function<void(std::size_t)>& part)>;
// As DecryptStrictHexText, the same text, with the hex reading and the cipher cut into parts of whole
// blocks that `runParts` may run side by side.
std::optional<std::string> DecryptStrictHexText(const BlowfishKey& key, std::string_view hex,
                                                const PartsRunner& runParts);

}  // namespace engine::crypto
