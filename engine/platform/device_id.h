// The device identifier: made once per installation and kept in a file of the app data folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Reads "<folder>/device_id"; when it is missing or unreadable, makes a new 32-hex-digit identifier and
// keeps it there. Never throws: if the folder cannot be written, the new identifier serves this run and
// the failure is logged.
std::string LoadOrCreateDeviceId(const std::filesystem::path& folder);

}  // namespace engine
