// The one error every cipher and digest raises, so callers can catch crypto failures as such.
#pragma once

#include <stdexcept>

namespace engine::crypto {

struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine::crypto
