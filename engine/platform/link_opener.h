// Opens a web link in the user's browser (xdg-open); a headless run only logs it.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// False when the link is refused (empty, or starting with '-', which a launcher would take as an option)
// or the browser cannot be started.
bool OpenLink(std::string_view url);

// Tests (and the headless app) replace the launcher; nullptr restores xdg-open.
using LinkLauncher = std::function<bool(std::string_view url)>;
void SetLinkLauncher(LinkLauncher launcher);

}  // namespace engine
