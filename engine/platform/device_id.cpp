// Device identifier file: written to a temporary file and renamed, so a crash never leaves half an id.
#include "engine/platform/device_id.h"

#include <fstream>
#include <random>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::size_t kDigits = 32;
constexpr const char* kFileName = "device_id";

// Upper-case digits fail too, since NewId writes only lower-case ones.
bool IsWellFormed(const std::string& id) {
  return id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewId() {
  std::random_device entropy;  // the kernel's random source on Linux
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Each 32-bit draw yields eight hex digits, lowest four bits first, so the 32 digits take four
  // draws.
  while (id.size() < kDigits) {
    auto bits = entropy();
    for (int i = 0; i < 8 && id.size() < kDigits; ++i, bits >>= 4) id.push_back(kHex[bits & 0x0F]);
  }
  return id;
}

std::string ReadId(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string id;
  std::getline(in, id);
  return id;
}

bool WriteId(const std::filesystem::path& folder, const std::string& id) {
  std::error_code error;
  // A failure here is not tested on its own: the file below then cannot be opened, and the flush
  // reports it.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path temporary = folder / (std::string(kFileName) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << id << '\n';
    // Flushing brings a write error to light while the file under the final name is still
    // untouched. Leaving the block closes the stream before the rename.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporary, folder / kFileName, error);
  return !error;
}

}  // namespace

std::string LoadOrCreateDeviceId(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    std::string id = ReadId(file);
    // An unreadable file comes back as an empty string, so it fails this test and is replaced like
    // a damaged one.
    if (IsWellFormed(id)) return id;
    Log::Warning("device identifier file is damaged; making a new identifier");
  }
  std::string id = NewId();
  if (!WriteId(folder, id)) Log::Error("cannot keep the device identifier in " + folder.string());
  return id;
}

}  // namespace engine
