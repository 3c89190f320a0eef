// Decrypted bytes back to text through the shared strict UTF-8 check.
#include "engine/crypto/utf8_bytes.h"

#include "engine/base/utf8_check.h"

namespace engine::crypto {

std::string Utf8OrQuestionMarks(std::string_view bytes) {
  return ReplaceInvalidUtf8(bytes, "?");
}

}  // namespace engine::crypto
