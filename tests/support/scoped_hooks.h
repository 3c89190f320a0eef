// Process-wide hooks a test replaces, put back when the test's scope ends, also when an assertion
// returns early (a launcher left behind would call into a finished test's captures).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/link_opener.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/system_locale.h"

namespace engine::testing {

class ScopedLinkLauncher {
 public:
  explicit ScopedLinkLauncher(LinkLauncher launcher) { SetLinkLauncher(std::move(launcher)); }
  ~ScopedLinkLauncher() { SetLinkLauncher(nullptr); }
  ScopedLinkLauncher(const ScopedLinkLauncher&) = delete;
  ScopedLinkLauncher& operator=(const ScopedLinkLauncher&) = delete;
};

// Replaces what takes share requests (a failing share sheet) and forgets the stand-in's last request on
// both ends.
class ScopedShareHandler {
 public:
  explicit ScopedShareHandler(ShareHandler handler) {
    ForgetShareRequests();
    SetShareHandler(std::move(handler));
  }
  ~ScopedShareHandler() {
    SetShareHandler(nullptr);
    ForgetShareRequests();
  }
  ScopedShareHandler(const ScopedShareHandler&) = delete;
  ScopedShareHandler& operator=(const ScopedShareHandler&) = delete;
};

// Fixes the device's language (and culture) until the end of the scope; Set changes it meanwhile.
class ScopedSystemLanguage {
 public:
  explicit ScopedSystemLanguage(SystemLanguage language, std::optional<std::string> culture = std::nullopt) {
    Set(language, std::move(culture));
  }
  ~ScopedSystemLanguage() {
    OverrideSystemLanguage(std::nullopt);
    OverrideCultureName(std::nullopt);
  }
  ScopedSystemLanguage(const ScopedSystemLanguage&) = delete;
  ScopedSystemLanguage& operator=(const ScopedSystemLanguage&) = delete;

  void Set(SystemLanguage language, std::optional<std::string> culture = std::nullopt) {
    OverrideSystemLanguage(language);
    OverrideCultureName(std::move(culture));
  }
};

}  // namespace engine::testing
