// Validation of an uploaded save text before it may replace the stored one.
#pragma once

#include <cstddef>
#include <string_view>

namespace server {

inline constexpr std::size_t kMaxSaveTextBytes = 8u << 20;

enum class SaveCheck { kValid, kEmpty, kTooLarge, kNotHex, kNotJson, kWrongOwner };

// The text must be even-length hex of at most kMaxSaveTextBytes, decrypt under the data key to a JSON
// object that parses whole, and name the account (lower case) in its "username".
SaveCheck CheckSaveText(std::string_view saveText, std::string_view dataKey, std::string_view accountName);

}  // namespace server
