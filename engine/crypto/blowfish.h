// Raw Blowfish in ECB mode over whole 8-byte blocks (no padding).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::crypto {

// Both throw CryptoError when data.size() is not a multiple of 8 or the key is empty or over 72 bytes.
std::string BlowfishEcbEncrypt(std::string_view key, std::string_view data);
std::string BlowfishEcbDecrypt(std::string_view key, std::string_view data);

// Keeps one key schedule for many calls (the hex text form and the benchmarks use it).
class BlowfishKey {
 public:
  explicit BlowfishKey(std::string_view key);
  ~BlowfishKey();
  BlowfishKey(const BlowfishKey&) = delete;
  BlowfishKey& operator=(const BlowfishKey&) = delete;

  // One block as two 32-bit words (the first word holds the block's first four bytes, most significant
  // byte first).
  void EncryptBlock(std::uint32_t words[2]) const;
  void DecryptBlock(std::uint32_t words[2]) const;

  // Works in place on size bytes; size must be a multiple of 8.
  void EncryptBlocks(unsigned char* bytes, std::size_t size) const;
  void DecryptBlocks(unsigned char* bytes, std::size_t size) const;

 private:
  struct Schedule;
  Schedule* schedule_;
};

}  // namespace engine::crypto
