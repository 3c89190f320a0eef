// Hex spelling of test vectors, shared by the crypto tests.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto::testing {

inline std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

}  // namespace engine::crypto::testing
