// Password digest.
#include "game/core/state/md5_sum.h"

#include "engine/crypto/digest.h"

namespace game {

// Hands the text's bytes on as they are, with nothing added.
std::string Md5Sum(std::string_view strToEncrypt) {
  return engine::crypto::Md5Hex(strToEncrypt);
}

}  // namespace game
