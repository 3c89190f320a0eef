/*
 * Joins the uname fields with single spaces, skipping an empty release or machine, and needs at
 * least a system name to describe anything.
 */
#include "engine/platform/operating_system.h"

#include <sys/utsname.h>

namespace engine {

std::string OperatingSystemDescription() {
  utsname system{};
  if (uname(&system) != 0 || system.sysname[0] == '\0') return "Unknown";
  std::string description = system.sysname;
  if (system.release[0] != '\0') description += std::string(" ") + system.release;
  if (system.machine[0] != '\0') description += std::string(" ") + system.machine;
  return description;
}

}  // namespace engine
