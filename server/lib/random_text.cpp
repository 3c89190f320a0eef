// Random texts by rejection sampling, so every character of the alphabet is equally likely.
#include "server/lib/random_text.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace server {

// RandomBytes fills a string from OpenSSL's generator and throws when that fails; RandomText maps
// such bytes onto an alphabet, drawing more until the text is full.
std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the random source failed");
  }
  return bytes;
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
  if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("bad alphabet size");
  // The largest multiple of the alphabet size within 256. For 62 characters it is 248: bytes 248
  // to 255 are skipped, since the remainder would favour the first eight characters.
  const unsigned limit = 256 - 256 % static_cast<unsigned>(alphabet.size());
  std::string text;
  text.reserve(length);
  while (text.size() < length) {
    for (unsigned char byte : RandomBytes(length)) {
      if (byte >= limit || text.size() == length) continue;
      text.push_back(alphabet[byte % alphabet.size()]);
    }
  }
  return text;
}

}  // namespace server
