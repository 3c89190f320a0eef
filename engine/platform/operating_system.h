// The operating system the game runs on, described as the device reports it ("Linux 6.1.0 x86_64"):
// what a server request that names the device's system sends.
#pragma once

#include <string>

namespace engine {

// The system's name, release and machine; "Unknown" when the system does not say.
std::string OperatingSystemDescription();

}  // namespace engine
