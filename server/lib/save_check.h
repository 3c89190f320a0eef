// Validation of an uploaded save text before it may replace the stored one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kMaxSaveTextBytes = 8u << 20;
// Containers nested deeper than this are refused: far above any real save, and the game reads no deeper.
inline constexpr std::size_t kMaxSaveDepth = 512;

enum class SaveCheck { kValid, kEmpty, kTooLarge, kNotHex, kNotJson, kTooDeep, kWrongOwner };

// The text must be even-length hex of at most kMaxSaveTextBytes, decrypt under the data key to a JSON
// object that parses whole within kMaxSaveDepth, and name the account (lower case) in every top-level
// "username".
SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName);

// The text the game reads from a hex text (engine::crypto::DecryptHexText's); none unless the text is
// even-length hex.
std::optional<std::string> DecipherSaveText(std::string_view dataKey, std::string_view hexText);

}  // namespace server
